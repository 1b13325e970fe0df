// A long run of a child's random input over the whole program, checking after every event what
// must always hold. MARZUN_SOAK_SEED and MARZUN_SOAK_EVENTS choose another run, e.g.
//   MARZUN_SOAK_SEED=7 MARZUN_SOAK_EVENTS=1000000 QTEST_FUNCTION_TIMEOUT=3600000
//   QT_QPA_PLATFORM=offscreen QT_NO_GLIB=1 QT_SCALE_FACTOR=1 build/test/tests/tst_soak
// (all on one line; the timeout lifts Qt Test's five-minute limit on a test function, and the last
// two settings are those that CTest runs the tests with).
#include "app/start.h"
#include "screens/arabic_words/form2.h"
#include "screens/calculator/form1.h"
#include "screens/contact/form5.h"
#include "screens/english_words/form3.h"
#include "screens/main_menu/form4.h"
#include "screens/picture_words/form6.h"
#include "screens/screens.h"
#include "screens/word_games/lessons.h"
#include "tests/support/answers.h"
#include "tests/support/input.h"
#include "tests/support/main.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/numbers.h"
#include "ui/optionbutton.h"
#include "ui/play/celebration.h"
#include "ui/play/currentboxframe.h"
#include "ui/play/lettermark.h"
#include "ui/play/nearestbox.h"
#include "ui/play/play.h"
#include "ui/textbox.h"

#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>

using app::FormId;

namespace {

// A screen's hint label, and what it may show: whole texts, and prefixes that a built word follows.
struct Hints {
    // Reaches the screen's hint label from the plain form; each entry is an instance of hintOf, so
    // one function pointer type serves every screen.
    ui::Label& (*label)(ui::Form&);
    // Captions accepted only when they match one of these exactly.
    QStringList texts;
    // Captions accepted when they start with one of these; the rest of the caption may be
    // anything.
    QStringList prefixes;
};

// The pictures of one page of the picture-word game, by the words they show.
const QList<QStringList> pages = {{"كلب", "فراشة", "نحلة", "عصفور"},
                                  {"بقرة", "ضفدع", "سمكة", "قطة"},
                                  {"دب", "نملة", "اسد", "ارنب"},
                                  {"عنب", "موز", "فراولة", "لـيمون"},
                                  {"جزر", "بطـيخ", "تفاحة", "برتقال"}};

// Found, not asked for: asking a form for its menu bar makes one.
const QMenuBar* menuBarOf(const ui::Form& form)
{
    // Only a direct child counts, and a form without a bar yields nullptr, which the checks treat
    // as allowed.
    return form.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// findChildren searches the whole tree, and isVisible is false for a control whose ancestor is
// hidden, so only controls that are really shown remain.
template <class Control> QList<Control*> visible(ui::Form& form)
{
    QList<Control*> shown;
    for (Control* control : form.findChildren<Control*>())
        if (control->isVisible())
            shown.append(control);
    return shown;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

    QRandomGenerator random;
    // The last 25 event descriptions, printed with any failure so a run can be followed back.
    std::deque<QString> recent;
    // Replaced in initTestCase; printed in every report and summary so the run can be repeated.
    quint64 seed = 1;
    // Events per test function; both the unlocked and the locked run play this many.
    qsizetype events = 20000;
    // Events counted per screen, for the summary line at the end of play.
    std::map<FormId, int> eventsOn;

    // The one visible screen, found again by locateForm before and after each event; nullptr while
    // no screen is shown.
    ui::Form* form = nullptr;
    FormId formId = FormId::Form1;
    // In the locked mode: the program is never to end, nor its gate to be passed.
    std::optional<app::Started> locked;
    // QPointer turns null when the dialog is destroyed, so a gate opened later counts as new even
    // if it reuses the address.
    QPointer<QDialog> lastGate;
    // Counts distinct gates seen during one run, for the summary.
    int gatesOpened = 0;

    // The last event's drop of a tile on a visible drop box, which must have taken its letter.
    struct Drop {
        // Null when nothing was dropped, or when the box was destroyed by the event, and then the
        // check is skipped.
        QPointer<ui::TextBox> box;
        QString letter;
    } drop;

    // The last event's tap on a tile while a visible drop box was empty: the box that was current
    // must have taken its letter, and every other box kept its text.
    struct Tap {
        // The box play() reported as current before the tap; it alone may change.
        QPointer<ui::TextBox> current;
        QString letter;
        // Every visible drop box with its text before the tap; empty when no box was empty, which
        // turns the tap check off.
        QList<std::pair<QPointer<ui::TextBox>, QString>> before;
    } tap;
    // The next events of a word being spelled, one an event: the child spells the chosen word,
    // right or with a slip, and checks it, so that celebrations and marks come often.
    std::deque<std::function<void()>> plan;
    // The letters of the marked boxes before the event.
    std::map<const ui::LetterMark*, QString> marked;
    // Both counters are raised in failure after each event and only reported, never checked.
    int eventsCelebrating = 0;
    int eventsWithMarks = 0;

    // qMax keeps bounded from getting zero: below(0) and below(1) both return 0, so callers that
    // index a list still test it for emptiness first.
    int below(int n) { return int(random.bounded(quint32(qMax(n, 1)))); }
    // A point inside the client area, in its own coordinates.
    QPoint anywhere() { return {below(form->client()->width()), below(form->client()->height())}; }

    // Keeps a window of the 25 newest events, dropping the oldest.
    void note(const QString& event)
    {
        recent.push_back(event);
        if (recent.size() > 25)
            recent.pop_front();
    }

    // Joins random pieces until the length is reached, so it may overshoot: a length of 1 and the
    // piece "9999999999" gives ten characters. One call in a hundred aims at 2000 to 101999
    // characters.
    QString randomText()
    {
        static const QStringList pieces = {"7",   "٣",   "۹",  "-",  "+", ".",          " ",  "12",
                                           "abc", "كلب", "ـي", "\t", "0", "9999999999", "1e9"};
        QString text;
        const int length = below(100) == 0 ? 2000 + below(100000) : 1 + below(6);
        while (text.size() < length)
            text += pieces.at(below(pieces.size()));
        return text;
    }

    // A random visible control of the type on the current form, or nullptr when none is shown.
    template <class Control> Control* pick()
    {
        const QList<Control*> shown = visible<Control>(*form);
        return shown.isEmpty() ? nullptr : shown.at(below(shown.size()));
    }

    // Casts the form to its concrete screen and reads the label through the member pointer; each
    // instantiation is a plain function fitting Hints::label.
    template <class Screen, ui::Label Screen::*label> static ui::Label& hintOf(ui::Form& form)
    {
        return static_cast<Screen&>(form).*label;
    }
    // Keyed by screen; failure looks up the visible screen with at(), so every screen in the table
    // needs an entry.
    static const std::map<FormId, Hints>& hints();

    void act();
    QList<ui::Label*> visibleTiles();
    void tapATile();
    void releaseBesideABox();
    void planSpelling();
    QList<ui::TextBox*> letterBoxes();
    QList<ui::LetterMark*> visibleMarks();
    void play(const char* run);
    void actOnGate(QDialog& gate);
    QStringList calculatorState();
    QString failure(const QStringList& calculatorBefore);
    QString report(const QString& problem);
    void locateForm();

private slots:
    // The generator is seeded once for the whole test case, so the locked run continues the same
    // random sequence after the unlocked one.
    void initTestCase()
    {
        // An unparsable seed text turns into 0 through toULongLong; without the variable a fixed
        // seed makes every plain run the same.
        seed = qEnvironmentVariableIsSet("MARZUN_SOAK_SEED") ? qgetenv("MARZUN_SOAK_SEED").toULongLong()
                                                             : 20261210;
        if (qEnvironmentVariableIsSet("MARZUN_SOAK_EVENTS"))
            events = qgetenv("MARZUN_SOAK_EVENTS").toLongLong();
        random.seed(seed);
        program::quietPlatformNoise();
    }

    // Unlocked, closing the last screen may end the program; play then starts it again and counts
    // a fresh start.
    void aChildPlaysForALongTime()
    {
        program::start();
        play("unlocked");
        program::stop();
    }

    // Close requests and more keys come among the child's events; the chord that ends the program
    // at once does not, as a child does not find it.
    void aChildPlaysLockedForALongTime()
    {
        app::forms().setEndAction([] {});
        // std::get throws if the parse gave back anything other than Options, which ends this test
        // function.
        const auto commandLine = app::readCommandLine({"marzun", "--kiosk"}, screens::optionNames());
        // The kept result marks the locked mode for play, act and failure for as long as it is
        // set.
        locked = app::start(std::get<app::Options>(commandLine));
        // Events start only once the first screen is the active window, so keys and clicks reach
        // it.
        QVERIFY(QTest::qWaitForWindowActive(app::forms().instance(FormId::Form1)));
        play("locked");
        // Cleared before stopping, so the locked checks end with this run.
        locked.reset();
        program::stop();
    }
};

const std::map<FormId, Hints>& SoakTest::hints()
{
    // Built on first use and kept for the process; the Arabic screens accept the shared praise and
    // retry prefixes after a checked word.
    static const std::map<FormId, Hints> table = {
        {FormId::Form1, {hintOf<Form1, &Form1::Label11>, {""}, {"الناتج هو   :   "}}},
        {FormId::Form2,
         {hintOf<Form2, &Form2::Label11>,
          {"", "قال رسول الله صلى الله عليه وسلم : اطلبوا العلم من المهد إلى اللحد . ",
           "ياء تكتب في وسط وآخر الكلمة"},
          {praise, tryAgain}}},
        {FormId::Form3,
         {hintOf<Form3, &Form3::Label11>,
          {"", " The word is rong . Try Again "},
          {"Very Good . The word is:   "}}},
        {FormId::Form4,
         {hintOf<Form4, &Form4::Label5>,
          {"", "كوِّن كلمات عربي", "كوِّن كلمات English", "Jumvar", "صاحبتكم السلامة ", "اتصل بنا ",
           "صور وكلمات "},
          {}}},
        {FormId::Form5,
         {hintOf<Form5, &Form5::Label4>,
          {"\r\n\r\n", "", "موقعنا على الشبكة العنكبوتية", "البريد الالكتروني  YAHOO ",
           "البريد الالكتروني  HOTMAIL "},
          {}}},
        {FormId::Form6,
         {hintOf<Form6, &Form6::Label11>,
          {"", "اختر أولاً مجموعة الصور ", "فضلاً :أكتب أولاً الكلمة. ثم اضغط الزر :  "},
          {praise, tryAgain}}},
    };
    return table;
}

// One event per iteration: find the screen, record what the checks compare against, act, then
// check, stopping at the first broken rule with the recent events.
void SoakTest::play(const char* run)
{
    // Counters start at zero for each run, as both test functions call play.
    eventsOn.clear();
    gatesOpened = 0;
    eventsCelebrating = 0;
    eventsWithMarks = 0;
    int eventsInLessons = 0;
    plan.clear();
    // Counts only restarts after the program ended by itself in the unlocked run.
    int restarts = 0;
    for (qsizetype event = 0; event < events; ++event) {
        locateForm();
        // No visible screen: the locked program may never get here, and the unlocked one must
        // really have ended, so a start follows and the event is spent.
        if (!form) {
            QVERIFY2(!locked, qPrintable(report("the locked program ended")));
            QVERIFY2(program::ended(), qPrintable(report("no window is visible, yet the program runs")));
            program::start();
            ++restarts;
            continue;
        }
        ++eventsOn[formId];
        // Counts events on a screen whose game has a loaded lesson.
        if (const std::optional<packs::Game> game = screens::screen(formId).game;
            game && screens::lessons().of(*game))
            ++eventsInLessons;
        // Empty unless the calculator is shown, which tells failure to skip the operand
        // comparison.
        const QStringList before = calculatorState();
        // The per-event expectations are cleared so failure judges only what this event did.
        drop = {};
        tap = {};
        marked.clear();
        // The letters under each shown mark, so failure can tell if a mark stayed after its letter
        // changed.
        for (ui::LetterMark* mark : visibleMarks())
            marked[mark] = mark->box().text();
        // Only in the locked mode does a modal dialog get the gate's events; unlocked, act runs as
        // usual.
        if (auto* gate = qobject_cast<QDialog*>(QApplication::activeModalWidget()); gate && locked) {
            // A different dialog than last time counts as one more gate opened.
            if (gate != lastGate)
                ++gatesOpened;
            lastGate = gate;
            actOnGate(*gate);
        } else
            act();
        // Checked even when no screen remains, since locateForm in the lambda below returns no
        // problem then.
        QVERIFY2(!locked || !app::forms().ended(), qPrintable(report("the locked program ended")));
        // The event may have switched or closed screens, so the form is found again before
        // checking; with none visible the next loop turn handles it.
        const QString problem = [&] {
            locateForm();
            return form ? failure(before) : QString();
        }();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // The summary lists the events per screen in table order, then the other counters.
    QString perScreen;
    for (const screens::Screen& screen : screens::table())
        perScreen += QString(" %1 %2").arg(screen.name.data()).arg(eventsOn[screen.id]);
    qInfo("%s, seed %llu: %lld events, %d fresh starts, %d gates opened; events per screen:%s; %d events "
          "during "
          "a celebration, %d with marks, %d on a pack's lesson",
          run, seed, qlonglong(events), restarts, gatesOpened, qPrintable(perScreen), eventsCelebrating,
          eventsWithMarks, eventsInLessons);
}

// Walks every screen; if several are visible the last in table order is taken, and failure reports
// the count separately.
void SoakTest::locateForm()
{
    form = nullptr;
    for (const screens::Screen& screen : screens::table()) {
        ui::Form* candidate = app::forms().instance(screen.id);
        if (candidate && candidate->isVisible()) {
            form = candidate;
            formId = screen.id;
        }
    }
}

// Tiles are the visible labels that say they are tiles.
QList<ui::Label*> SoakTest::visibleTiles()
{
    QList<ui::Label*> tiles = visible<ui::Label>(*form);
    tiles.removeIf([](const ui::Label* label) { return !label->isTile(); });
    return tiles;
}

// The shown drop boxes in the order of a word's letters: the English screen's from the left.
QList<ui::TextBox*> SoakTest::letterBoxes()
{
    // Non-drop text boxes are dropped; the rest are ordered by x, so boxes at x 10, 50 and 90 come
    // as 90, 50, 10 on the Arabic screens and 10, 50, 90 on the English one.
    QList<ui::TextBox*> boxes = visible<ui::TextBox>(*form);
    boxes.removeIf([](const ui::TextBox* box) { return !box->isDropBox(); });
    const bool leftToRight = formId == FormId::Form3;
    std::sort(boxes.begin(), boxes.end(), [&](const ui::TextBox* a, const ui::TextBox* b) {
        return leftToRight ? a->x() < b->x() : a->x() > b->x();
    });
    return boxes;
}

QList<ui::LetterMark*> SoakTest::visibleMarks()
{
    // Returns nothing without a form, so marks are not looked for while no screen is shown.
    return form ? visible<ui::LetterMark>(*form) : QList<ui::LetterMark*>();
}

// The word chosen in the list, or the word of a shown picture, which is clicked first; at each
// place the tile with the longest caption that the rest of the word begins with.
void SoakTest::planSpelling()
{
    // The steps go onto plan and run one per later event, so the screen may have changed by the
    // time each runs.
    QString word;
    // A list takes precedence; a picture is only tried on the picture-word screen.
    if (ui::ListBox* list = pick<ui::ListBox>()) {
        word = list->List(list->ListIndex());
    } else if (ui::Image* picture = formId == FormId::Form6 ? pick<ui::Image>() : nullptr) {
        word = picture->accessibleName();
        // Captured as a QPointer, so a picture destroyed before the step runs is skipped.
        plan.push_back([this, picture = QPointer<ui::Image>(picture), word] {
            note("click picture " + word);
            if (picture)
                input::click(*picture);
        });
    }
    const QList<ui::Label*> tiles = visibleTiles();
    // Without a word or tiles nothing more is planned, though a picture click already queued
    // stays.
    if (word.isEmpty() || tiles.isEmpty())
        return;
    QList<QPointer<ui::Label>> letters;
    // Greedy longest match: for a word xyz with tiles x, xy and z, the plan takes xy then z.
    for (qsizetype at = 0; at < word.size();) {
        ui::Label* longest = nullptr;
        for (ui::Label* tile : tiles)
            if (QStringView(word).sliced(at).startsWith(tile->letter()) &&
                (!longest || tile->letter().size() > longest->letter().size()))
                longest = tile;
        // No tile starts the rest of the word: the letters found so far are not planned.
        if (!longest)
            return;
        letters.append(longest);
        at += longest->letter().size();
    }
    // Half the time one place slips: two times in three to a random tile, otherwise to nullptr,
    // which leaves that box unfilled.
    if (below(2))
        letters[below(letters.size())] = below(3) ? tiles.at(below(tiles.size())) : nullptr;
    for (int place = 0; place < letters.size(); ++place) {
        // Boxes are found again when the step runs; a missing tile or a place past the last box
        // does nothing.
        plan.push_back([this, tile = letters[place], place] {
            const QList<ui::TextBox*> boxes = letterBoxes();
            if (!tile || place >= boxes.size())
                return;
            note(QString("spell %1 in box %2").arg(tile->caption().trimmed()).arg(place));
            input::drag(*tile, *boxes[place]);
            // Expects the box at this place to hold the tile's letter after the drop.
            drop = {boxes[place], tile->letter()};
        });
    }
    // The last step presses the screen's check button, found by its text, if one is shown.
    plan.push_back([this] {
        for (QAbstractButton* button : visible<QAbstractButton>(*form)) {
            if (button->text() == "الكلمة هي" || button->text().startsWith("الصورة هي")) {
                note("check the word spelled");
                input::click(*button);
                return;
            }
        }
    });
}

// A planned spelling runs before any random event; otherwise one random kind of input is chosen.
void SoakTest::act()
{
    QWidget& client = *form->client();
    if (!plan.empty()) {
        const std::function<void()> step = std::move(plan.front());
        plan.pop_front();
        step();
        return;
    }
    // Out of 100: 3 plan a spelling, 27 move, 15 click, 10 press a control, 14 tap a tile, 6 drag,
    // 10 key, 7 type, 4 choose a row, 3 use a menu, 1 close.
    const int kind = below(100);
    // Locked on the main menu, one event in ten tries the road sign before the kinds below.
    if (locked && formId == FormId::Form4 && below(10) == 0) {
        // In the locked mode the road sign is the child's way out, and a child tries it often.
        for (ui::Label* label : form->findChildren<ui::Label*>()) {
            if (label->accessibleName() == "صاحبتكم السلامة ") {
                note("road sign");
                input::click(*label);
            }
        }
    } else if (kind < 3) {
        planSpelling();
    } else if (kind < 30) {
        const QPoint at = anywhere();
        note(QString("move %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseMove(&client, at);
    } else if (kind < 45) {
        const QPoint at = anywhere();
        note(QString("click %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseClick(&client, Qt::LeftButton, {}, at);
    } else if (kind < 55) {
        // Half a button, half a picture; either may be missing on this screen.
        QWidget* target = below(2) ? static_cast<QWidget*>(pick<QAbstractButton>()) : pick<ui::Image>();
        if (!target)
            return;
        note("click control " + target->accessibleName());
        input::click(*target);
    } else if (kind < 69) {
        tapATile();
    } else if (kind < 75) {
        const QList<ui::Label*> tiles = visibleTiles();
        if (tiles.isEmpty())
            return;
        ui::Label& tile = *tiles.at(below(tiles.size()));
        // Two times in three the tile is aimed at any text box, yet only a drop box is expected to
        // take the letter.
        ui::TextBox* box = below(3) ? pick<ui::TextBox>() : nullptr;
        // The box centre is mapped into client coordinates, as dragTo is given points in the
        // client.
        const QPoint to = box ? box->mapTo(&client, box->rect().center()) : anywhere();
        note(QString("drag %1 to %2,%3").arg(tile.caption().trimmed()).arg(to.x()).arg(to.y()));
        input::dragTo(tile, to);
        if (box && box->isDropBox())
            drop = {box, tile.letter()};
    } else if (kind < 85) {
        static const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Space, Qt::Key_Return,
                                       Qt::Key_Down, Qt::Key_Up,    Qt::Key_Backspace};
        // Locked, the child also reaches for the keys that close or leave, alone or with others.
        static const Qt::Key lockedKeys[] = {Qt::Key_Escape, Qt::Key_F4, Qt::Key_W, Qt::Key_Q, Qt::Key_F2};
        static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::AltModifier,
                                                          Qt::ControlModifier, Qt::ShiftModifier,
                                                          Qt::ControlModifier | Qt::AltModifier};
        // Locked, half the keys come from the closing set with a random modifier; otherwise plain
        // keys without modifiers.
        const bool lockedKey = locked && below(2);
        const Qt::Key key =
            lockedKey ? lockedKeys[below(std::size(lockedKeys))] : keys[below(std::size(keys))];
        const Qt::KeyboardModifiers modifier =
            lockedKey ? modifiers[below(std::size(modifiers))] : Qt::NoModifier;
        note(QString("key %1 with %2").arg(key).arg(modifier.toInt()));
        QTest::keyClick(form, key, modifier);
    } else if (kind < 92) {
        // Text is only typed when the focus lies in the shown form's window.
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused->window() != form)
            return;
        const QString text = randomText();
        if (text.size() > 100) {
            // Nobody types that much: a long text arrives by pasting.
            note(QString("paste %1 characters").arg(text.size()));
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        } else {
            note(QString("type %1 characters").arg(text.size()));
            input::type(*focused, text);
        }
    } else if (kind < 96) {
        // A random row of a shown, non-empty list, clicked through its viewport.
        ui::ListBox* list = pick<ui::ListBox>();
        if (!list || list->count() == 0)
            return;
        const int row = below(list->count());
        note(QString("choose row %1").arg(row));
        // Scrolled first so the row's rectangle lies inside the viewport when clicked.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    } else if (kind < 99) {
        const QMenuBar* bar = menuBarOf(*form);
        if (!bar || bar->actions().isEmpty())
            return;
        // Down a menu of the bar to one of its items, each menu opened on the way, as the lessons
        // menu fills itself when it opens.
        QMenu* menu = bar->actions().at(below(bar->actions().size()))->menu();
        for (;;) {
            // Shown then hidden at once, so the menu has its items without staying open over the
            // next events.
            menu->popup(form->mapToGlobal(QPoint()));
            menu->hide();
            const QList<QAction*> items = menu->actions();
            if (items.isEmpty())
                return;
            QAction* item = items.at(below(items.size()));
            note("menu " + item->text());
            // An item without a submenu is triggered and ends the walk; a submenu is opened next.
            if (!item->menu()) {
                item->trigger();
                return;
            }
            menu = item->menu();
        }
    } else if (locked || below(3) == 0) {
        note("close box");
        form->close();
    }
}

// Half the taps are drags released beside a box instead; the tiles list is known non-empty there.
void SoakTest::tapATile()
{
    const QList<ui::Label*> tiles = visibleTiles();
    if (tiles.isEmpty())
        return;
    if (below(2))
        return releaseBesideABox();
    ui::Label& tile = *tiles.at(below(tiles.size()));
    note("tap " + tile.caption().trimmed());
    // Texts of all visible drop boxes are recorded; only when one is empty does the tap carry the
    // expectation.
    bool anEmptyBox = false;
    for (ui::TextBox* box : visible<ui::TextBox>(*form)) {
        if (!box->isDropBox())
            continue;
        anEmptyBox = anEmptyBox || box->text().isEmpty();
        tap.before.append({box, box->text()});
    }
    if (anEmptyBox)
        tap = {form->play().currentBox(), tile.letter(), tap.before};
    else
        tap.before.clear();
    input::click(tile);
}

// A drag released on the free area within reach of a drop box goes into the nearest one.
void SoakTest::releaseBesideABox()
{
    // Called only from tapATile, after it found a visible tile.
    QList<ui::TextBox*> boxes;
    for (ui::TextBox* box : visible<ui::TextBox>(*form))
        if (box->isDropBox())
            boxes.append(box);
    const QList<ui::Label*> tiles = visibleTiles();
    if (boxes.isEmpty())
        return;
    ui::Label& tile = *tiles.at(below(tiles.size()));
    QWidget& client = *form->client();
    const QRect aimed = boxes.at(below(boxes.size()))->geometry();
    // Between 1 pixel and the reach in pixels off one of the aimed box's four sides.
    const int away = 1 + below(ui::pixels(ui::nearReach));
    // For a box at 100,40 sized 30 by 20 and away 5, the point above is 114,35.
    const QPoint to = std::array{QPoint(aimed.center().x(), aimed.top() - away),
                                 QPoint(aimed.center().x(), aimed.bottom() + away),
                                 QPoint(aimed.left() - away, aimed.center().y()),
                                 QPoint(aimed.right() + away, aimed.center().y())}[below(4)];
    note(QString("release %1 beside a box at %2,%3").arg(tile.caption().trimmed()).arg(to.x()).arg(to.y()));
    // A point outside the client or on another control has no expected box, so the drag is done
    // without a check.
    if (!client.rect().contains(to) || client.childAt(to))
        return input::dragTo(tile, to);
    // The nearest box's edge, measured as a child would see it.
    const auto distance = [&](ui::TextBox* box) {
        const QRect r = box->geometry();
        return std::hypot(std::max({r.left() - to.x(), 0, to.x() - r.right()}),
                          std::max({r.top() - to.y(), 0, to.y() - r.bottom()}));
    };
    // On equal distances the first box in the list wins.
    ui::TextBox* nearest = *std::min_element(boxes.begin(), boxes.end(),
                                             [&](auto* a, auto* b) { return distance(a) < distance(b); });
    input::dragTo(tile, to);
    drop = {nearest, tile.letter()};
}

// A child before the grown-up's gate: typing, keys, and presses on its buttons and anywhere on it.
void SoakTest::actOnGate(QDialog& gate)
{
    const int kind = below(100);
    if (kind < 35) {
        // At most 12 characters, typed into the gate's line edit.
        const QString text = randomText().left(12);
        note(QString("gate: type %1").arg(text));
        input::type(*gate.findChild<QLineEdit*>(), text);
    } else if (kind < 60) {
        static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace,
                                       Qt::Key_Tab,    Qt::Key_Space, Qt::Key_3};
        const Qt::Key key = keys[below(std::size(keys))];
        note(QString("gate: key %1").arg(key));
        // The key goes to whichever widget has the focus, which may be the line edit or a button.
        QTest::keyClick(QApplication::focusWidget(), key);
    } else if (kind < 85) {
        const QList<QAbstractButton*> buttons = gate.findChildren<QAbstractButton*>();
        QAbstractButton* button = buttons.at(below(buttons.size()));
        note("gate: press " + button->text());
        input::click(*button);
    } else if (kind < 95) {
        const QPoint at(below(gate.width()), below(gate.height()));
        note(QString("gate: click %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseClick(&gate, Qt::LeftButton, {}, at);
    } else {
        note("gate: close box");
        gate.close();
    }
}

// Gathers every broken rule after the event into one report, or returns an empty string when all
// hold.
QString SoakTest::failure(const QStringList& calculatorBefore)
{
    QStringList problems;
    const auto expect = [&](bool holds, const QString& what) {
        if (!holds)
            problems << what;
    };
    // Exactly one screen may be visible at a time.
    int shown = 0;
    for (const screens::Screen& screen : screens::table())
        shown += app::forms().instance(screen.id) && app::forms().instance(screen.id)->isVisible();
    expect(shown == 1, QString("%1 windows visible").arg(shown));

    // The hint caption must be one of the screen's known texts or start with one of its prefixes.
    const Hints& allowed = hints().at(formId);
    const QString caption = allowed.label(*form).caption();
    const bool known = allowed.texts.contains(caption) ||
                       std::any_of(allowed.prefixes.begin(), allowed.prefixes.end(),
                                   [&](const QString& prefix) { return caption.startsWith(prefix); });
    expect(known, "hint label shows " + caption.left(80));

    const QMenuBar* bar = menuBarOf(*form);
    expect(!bar || !bar->actions().isEmpty(), "an empty menu bar");

    // A drop recorded this event: the box must now hold that letter.
    if (drop.box)
        expect(drop.box->text() == drop.letter,
               "a tile dropped on a drop box left it holding " + drop.box->text());

    // The current box must hold the tapped letter; every other box keeps its earlier text.
    for (const auto& [box, text] : tap.before) {
        if (!box)
            continue;
        const bool current = box == tap.current;
        expect(box->text() == (current ? tap.letter : text),
               QString("a tap left %1 box holding %2").arg(current ? "the current" : "another", box->text()));
    }
    // An empty box existed, so a current box was required.
    if (!tap.before.isEmpty())
        expect(tap.current, "a tap found no current box while one was empty");

    // The current box is a visible drop box of this screen, and the frame shows it; without one, no frame.
    ui::TextBox* current = form->play().currentBox();
    expect(!current || (current->isVisible() && current->isDropBox() && current->window() == form),
           "the current box is no visible drop box of the screen");
    const auto* frame = form->client()->findChild<ui::CurrentBoxFrame*>();
    expect(frame->isVisible() == (current != nullptr) &&
               (!current || frame->geometry().center() == current->geometry().center()),
           "the frame does not show the current box");
    // A mark present before the event may not remain if its box's letter changed; a new mark has
    // no record and passes.
    const QList<ui::LetterMark*> marks = visibleMarks();
    for (ui::LetterMark* mark : marks) {
        const auto before = marked.find(mark);
        expect(before == marked.end() || before->second == mark->box().text(),
               "a mark stayed on a box whose letter changed to " + mark->box().text());
        expect(mark->box().isVisible(), "a mark around a hidden box");
    }
    // Counts events, not marks: one per event with any mark or celebration.
    eventsWithMarks += !marks.isEmpty();
    eventsCelebrating += !visible<ui::Celebration>(*form).isEmpty();

    // Hidden drop boxes must be empty, except on the picture screen.
    const QList<ui::TextBox*> boxes = form->findChildren<ui::TextBox*>();
    for (ui::TextBox* box : boxes)
        if (box->isDropBox() && box->isHidden() && formId != FormId::Form6)
            expect(box->text().isEmpty(), "a hidden drop box holds " + box->text());

    switch (formId) {
    case FormId::Form1: {
        // The sentence repeats the result as the conversion wrote it, and only an operation writes
        // it, never touching the operands.
        const QStringList now = calculatorState();
        // The only Form1 prefix; the result is what follows it in the sentence.
        const QString sentencePrefix = allowed.prefixes.front();
        const QString result = now[2].mid(sentencePrefix.size());
        // The result must survive a round trip through number and back unchanged; an empty
        // sentence passes.
        expect(now[2].isEmpty() || ui::toText(ui::toNumber(result).value) == result,
               "the result reads " + result.left(80));
        // calculatorBefore has three entries only if the calculator was shown before the event; a
        // changed sentence then requires unchanged operands.
        if (calculatorBefore.size() == 3 && now[2] != calculatorBefore[2])
            expect(now[0] == calculatorBefore[0] && now[1] == calculatorBefore[1],
                   "an operation changed an operand");
        break;
    }
    case FormId::Form2:
    case FormId::Form3: {
        // Checked only while the screen shows its word list.
        if (form->findChildren<ui::ListBox*>().isEmpty())
            break;
        expect(visible<ui::Image>(*form).size() <= 1, "several word pictures");
        const packs::Lesson* lesson = screens::lessons().of(*screens::screen(formId).game);
        // Without a lesson, the built-in lists hold 16 and 17 words.
        const int words = lesson ? int(lesson->words.size()) : formId == FormId::Form2 ? 16 : 17;
        expect(form->findChildren<ui::ListBox*>().front()->count() == words,
               "the word list lost or gained words");
        break;
    }
    case FormId::Form6: {
        int wordButtons = 0;
        for (ui::CommandButton* button : visible<ui::CommandButton>(*form))
            wordButtons += button->text().startsWith("الصورة هي");
        expect(wordButtons <= 1, "several word buttons");
        // A lesson's words take the pictures' places in pages of four, and may fill seven boxes.
        const packs::Lesson* lesson = screens::lessons().of(packs::Game::Pictures);
        expect(lesson || !static_cast<Form6*>(form)->Text8.isVisible(), "the seventh box shows");
        // With a lesson, pages are its words in fours: six words give a page of four and a page of
        // two.
        QList<QStringList> shownPages = pages;
        if (lesson) {
            shownPages.clear();
            for (std::size_t word = 0; word < lesson->words.size(); ++word) {
                if (word % 4 == 0)
                    shownPages.append(QStringList());
                shownPages.back() << lesson->words[word].text;
            }
        }
        QStringList pictures;
        for (ui::Image* image : visible<ui::Image>(*form))
            pictures << image->accessibleName();
        pictures.sort();
        // The shown pictures, sorted, must equal one whole page; no pictures passes.
        const bool onePage =
            pictures.isEmpty() || std::any_of(shownPages.begin(), shownPages.end(), [&](QStringList page) {
                page.sort();
                return page == pictures;
            });
        expect(onePage, "pictures shown: " + pictures.join(' '));
        break;
    }
    default:
        break;
    }
    return problems.isEmpty() ? QString() : report(problems.join("; "));
}

// The calculator's operands and sentence, while the calculator is the visible screen.
QStringList SoakTest::calculatorState()
{
    // Empty while the calculator is not the shown screen.
    if (!form || formId != FormId::Form1)
        return {};
    const auto& calculator = static_cast<const Form1&>(*form);
    return {calculator.Text1.text(), calculator.Text2.text(), calculator.Label11.caption()};
}

// The seed, the problem, then the recent events, one per line.
QString SoakTest::report(const QString& problem)
{
    QStringList lines = {QString("seed %1: %2").arg(seed).arg(problem), "last events:"};
    for (const QString& event : recent)
        lines << "  " + event;
    return lines.join('\n');
}

PROGRAM_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
