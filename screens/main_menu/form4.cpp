#include "screens/main_menu/form4.h"

#include "app/forms.h"
#include "assets/artwork.h"
#include "screens/screens.h"
#include "ui/voice.h"

#include <algorithm>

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
    mute_mun.setChecked(ui::voice().muted());
    connect(&ui::voice(), &ui::Voice::mutedChanged, &mute_mun, &ui::Menu::setChecked);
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
