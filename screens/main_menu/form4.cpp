/*
 * The main menu screen drives everything from the static hotspots table: moving onto a hotspot
 * label shows its activity's name in Label5 and has the voice say it, while clicking it opens that
 * activity's screen or ends the program. The view menu opens three screens directly, and the mute
 * item follows the voice's muted state both ways. The lessons menu is built the first time it
 * opens, and its items record a lesson before opening the game's screen. Every screen change goes
 * through open.
 */
#include "screens/main_menu/form4.h"

#include "app/forms.h"
#include "assets/artwork.h"
#include "screens/screens.h"
#include "screens/word_games/lessons.h"
#include "screens/word_games/library.h"
#include "ui/voice.h"

#include <algorithm>
#include <utility>

using app::FormId;

// Each hotspot with its activity's name and the screen it opens.
const std::array<Form4::Hotspot, 7> Form4::hotspots{{
    {&Form4::Label1, arabicWords, FormId::Form2},
    {&Form4::Label2, englishWords, FormId::Form3},
    {&Form4::Label3, arabicWords, FormId::Form2},
    {&Form4::Label4, calculator, FormId::Form1},
    {&Form4::Label6, farewell, std::nullopt},
    {&Form4::Label7, contactUs, FormId::Form5},
    {&Form4::Label8, picturesAndWords, FormId::Form6},
}};

Form4::Form4()
    : ui::Form(screens::sized(FormId::Form4, {.caption = "Tarsel... سلسلة برامج Marzun",
                                              .icon = &clipart::pencilOverNotepad,
                                              .picture = artwork::mainMenu,
                                              .drawAhead = {artwork::contact},
                                              .loadAhead = screens::everyFont(),
                                              .sortAhead = true}))
{
    connect(this, &ui::Form::MouseMove, this, &Form4::Form_MouseMove);
    connect(&Label1, &ui::Label::MouseMove, this, &Form4::Label1_MouseMove);
    connect(&Label2, &ui::Label::MouseMove, this, &Form4::Label2_MouseMove);
    connect(&Label3, &ui::Label::MouseMove, this, &Form4::Label3_MouseMove);
    connect(&Label4, &ui::Label::MouseMove, this, &Form4::Label4_MouseMove);
    connect(&Label6, &ui::Label::MouseMove, this, &Form4::Label6_MouseMove);
    connect(&Label7, &ui::Label::MouseMove, this, &Form4::Label7_MouseMove);
    connect(&Label8, &ui::Label::MouseMove, this, &Form4::Label8_MouseMove);
    connect(&Label1, &ui::Label::Click, this, &Form4::Label1_Click);
    connect(&Label2, &ui::Label::Click, this, &Form4::Label2_Click);
    connect(&Label3, &ui::Label::Click, this, &Form4::Label3_Click);
    connect(&Label4, &ui::Label::Click, this, &Form4::Label4_Click);
    connect(&Label6, &ui::Label::Click, this, &Form4::Label6_Click);
    connect(&Label7, &ui::Label::Click, this, &Form4::Label7_Click);
    connect(&Label8, &ui::Label::Click, this, &Form4::Label8_Click);
    connect(&f_mun, &ui::Menu::Click, this, &Form4::f_mun_Click);
    connect(&f1_mun, &ui::Menu::Click, this, &Form4::f1_mun_Click);
    connect(&f2_mun, &ui::Menu::Click, this, &Form4::f2_mun_Click);
    connect(&mute_mun, &ui::Menu::Click, this, &Form4::mute_mun_Click);
    connect(&lessons_com, &ui::Menu::Opening, this, &Form4::lessons_com_Opening);
    // The check mark starts from the voice's state before the connection is made, so a voice muted
    // before this screen was built shows as checked; after that, every mute change, from any
    // source, updates it.
    mute_mun.setChecked(ui::voice().muted());
    connect(&ui::voice(), &ui::Voice::mutedChanged, &mute_mun, &ui::Menu::setChecked);
    // Each hotspot is transparent and has no caption, so its accessible name comes from the hint
    // text shown for it.
    for (const Hotspot& spot : hotspots)
        (this->*spot.label).setAccessibleName(spot.hint.shown);
}

void Form4::Label1_MouseMove()
{
    hint(Label1);
}

void Form4::Label2_MouseMove()
{
    hint(Label2);
}

void Form4::Label3_MouseMove()
{
    hint(Label3);
}

void Form4::Label4_MouseMove()
{
    hint(Label4);
}

void Form4::Label6_MouseMove()
{
    hint(Label6);
}

void Form4::Label7_MouseMove()
{
    hint(Label7);
}

void Form4::Label8_MouseMove()
{
    hint(Label8);
}

const Form4::Hotspot& Form4::hotspotOf(const ui::Label& label) const
{
    // Matches by the address of the member label. The label passed must be one of the seven in
    // hotspots; every caller passes one of its own hotspot labels.
    return *std::ranges::find_if(hotspots,
                                 [&](const Hotspot& spot) { return &(this->*spot.label) == &label; });
}

// The hint label names the activity, and the voice says it as the pointer comes onto its hotspot.
void Form4::hint(const ui::Label& hotspot)
{
    const ui::Voiced& text = hotspotOf(hotspot).hint;
    Label5.setCaption(text.shown);
    ui::voice().sayOnArrival(hotspot, text.spoken);
}

void Form4::Form_MouseMove()
{
    // Any move over the form's background, away from every hotspot, clears the hint label.
    Label5.setCaption("");
}

// Every way out of the menu shows its target first, then hides the menu.
void Form4::open(FormId target)
{
    app::show(target);
    app::hide(FormId::Form4);
}

// A hotspot opens its activity's screen; the farewell's ends the program.
void Form4::follow(const ui::Label& hotspot)
{
    // Only the farewell hotspot has no target, so only it reaches app::end.
    if (const std::optional<FormId> target = hotspotOf(hotspot).target)
        open(*target);
    else
        app::end();
}

void Form4::Label1_Click()
{
    follow(Label1);
}

void Form4::Label2_Click()
{
    follow(Label2);
}

void Form4::Label3_Click()
{
    follow(Label3);
}

void Form4::Label4_Click()
{
    follow(Label4);
}

void Form4::Label6_Click()
{
    follow(Label6);
}

void Form4::Label7_Click()
{
    follow(Label7);
}

void Form4::Label8_Click()
{
    follow(Label8);
}

void Form4::f_mun_Click()
{
    open(FormId::Form2);
}

void Form4::f1_mun_Click()
{
    open(FormId::Form3);
}

void Form4::f2_mun_Click()
{
    open(FormId::Form6);
}

void Form4::mute_mun_Click()
{
    ui::voice().setMuted(mute_mun.checked());
}

// Filled when it first opens, so that the start reads no pack.
void Form4::lessons_com_Opening()
{
    // std::exchange returns the old flag and sets it to true. The first opening sees false and
    // builds the items, and every later opening returns here, so items are never added twice.
    if (std::exchange(lessonsListed, true))
        return;
    // The program's own words come first, one item for each screen row that has a game. A null
    // lesson tells choose to use that screen's built-in table.
    auto* own = new ui::Menu(lessons_com, {.caption = "كلمات البرنامج", .submenu = true});
    for (const screens::Screen& row : screens::table()) {
        if (row.game)
            addLesson(*own, activityName(*row.game), *row.game, nullptr);
    }
    for (const QString& folder : screens::offeredPacks()) {
        const screens::PackLessons& pack = screens::packIn(folder);
        // A pack with no lessons gets no submenu.
        if (pack.lessons.empty())
            continue;
        auto* packItem = new ui::Menu(lessons_com, {.caption = pack.name, .submenu = true});
        // Lessons are grouped by game in the order of screens::table(), not in the pack's own
        // order. gameItem is made only when the first matching lesson appears, so a game with no
        // lessons in this pack gets no empty submenu.
        for (const screens::Screen& row : screens::table()) {
            ui::Menu* gameItem = nullptr;
            for (const std::shared_ptr<const packs::Lesson>& lesson : pack.lessons) {
                if (lesson->game != row.game)
                    continue;
                if (!gameItem)
                    gameItem =
                        new ui::Menu(*packItem, {.caption = activityName(lesson->game), .submenu = true});
                addLesson(*gameItem, lesson->name, lesson->game, lesson);
            }
        }
    }
}

// Choosing a lesson opens its game on its words; no lesson, on the program's own.
void Form4::addLesson(ui::Menu& under, const QString& caption, packs::Game game,
                      std::shared_ptr<const packs::Lesson> lesson)
{
    auto* item = new ui::Menu(under, {.caption = caption});
    // The lambda holds the lesson's shared_ptr by value, so the lesson lives as long as the
    // connection does. choose runs before open, so the lesson is recorded before the game's screen
    // is shown.
    connect(item, &ui::Menu::Click, this, [this, game, lesson] {
        screens::lessons().choose(game, lesson);
        open(screens::byGame(game).id);
    });
}

// A word game is called in the menu as its hotspot's hint calls it.
const QString& Form4::activityName(packs::Game game) const
{
    const app::FormId screen = screens::byGame(game).id;
    // Two hotspots target Form2, and find returns the first one; both share the arabicWords hint,
    // so the name is the same either way. The game's screen must be the target of some hotspot.
    return std::ranges::find(hotspots, std::optional(screen), &Hotspot::target)->hint.shown;
}
