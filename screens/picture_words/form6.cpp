#include "screens/picture_words/form6.h"

#include "app/forms.h"
#include "assets/artwork.h"
#include "screens/screens.h"
#include "screens/word_games/answers.h"
#include "screens/word_games/spoken_words.h"
#include "ui/play/play.h"
#include "ui/voice.h"

using app::FormId;

namespace {

const ui::Voiced chooseAGroup{"اختر أولاً مجموعة الصور ", {"اِخْتَرْ مَجْمُوعَةَ الصُّوَرِ أَوَّلًا"}};

} // namespace

const std::array<Form6::Page, 5> Form6::pages{{
    {&Form6::Option6, 1, 16},  // animal page 1
    {&Form6::Option5, 5, 16},  // animal page 2
    {&Form6::Option4, 9, 16},  // animal page 3
    {&Form6::Option7, 13, 20}, // fruit page 1
    {&Form6::Option8, 17, 20}, // fruit page 2
}};

Form6::Form6()
    : ui::Form(screens::sized(FormId::Form6, {.caption = "صورة وكلمة... سلسلة برامج Marzun",
                                              .minimizeBox = false,
                                              .icon = &clipart::picturesAndWords,
                                              .drawAhead = {artwork::mainMenu}}))
{
    connect(this, &ui::Form::Load, this, &Form6::Form_Load);
    connect(&Option1, &ui::OptionButton::Click, this, &Form6::Option1_Click);
    connect(&Option2, &ui::OptionButton::Click, this, &Form6::Option2_Click);
    for (const Page& page : pages)
        connect(&(this->*page.option), &ui::OptionButton::Click, this, [this, &page] { pageClick(page); });
    screens::nameWordPictures<Form6>(*this, pictureWords);
    for (const PictureWord& row : pictureWords) {
        connect(&(this->*row.picture), &ui::Image::Click, this, [this, &row] { pictureClick(row); });
        connect(&(this->*row.picture), &ui::Image::Click, &play(), &ui::Play::restart);
        connect(&(this->*row.button), &ui::CommandButton::Click, this,
                [this, &row] { wordButtonClick(row); });
    }
    connect(&Command21, &ui::CommandButton::Click, this, &Form6::Command21_Click);
    connect(&Label11, &ui::Label::MouseMove, this, &Form6::Label11_MouseMove);
    play().setSpellingOrder(letterBoxes());
}

void Form6::Form_Load()
{
    Label11.setCaption(chooseAGroup.shown);
    Option1.setValue(false);
    Option2.setValue(false);
}

// The opening instruction is said to a child who cannot read it yet.
void Form6::Label11_MouseMove()
{
    if (Label11.caption() == chooseAGroup.shown)
        ui::voice().sayOnArrival(Label11, chooseAGroup.spoken);
}

void Form6::Option1_Click()
{
    chooseGroup(Frame2, Frame3);
}

void Form6::Option2_Click()
{
    chooseGroup(Frame3, Frame2);
    Command22.setVisible(false);
}

// The word button and letter boxes of an earlier picture stay, so its word can still be checked.
void Form6::chooseGroup(ui::Frame& shown, ui::Frame& hidden)
{
    shown.setVisible(true);
    hidden.setVisible(false);
    for (ui::OptionButton* pageOption : shown.findChildren<ui::OptionButton*>())
        pageOption->setValue(false);
    Text3.setText({});
    for (int number = 1; number <= int(pictureWords.size()); ++number)
        picture(number).setVisible(false);
}

void Form6::pageClick(const Page& page)
{
    for (int number = 1; number <= page.lastHidden; ++number)
        picture(number).setVisible(number >= page.firstPicture && number < page.firstPicture + 4);
}

void Form6::pictureClick(const PictureWord& row)
{
    (this->*row.picture).setBorderStyle(ui::FixedSingle);
    for (const PictureWord& other : pictureWords)
        (this->*other.button).setVisible(&other == &row);
    const std::array<ui::TextBox*, 7> boxes = letterBoxes();
    for (int position = 0; position < int(boxes.size()); ++position)
        boxes[position]->setVisible(position < row.boxes);
    // No word takes the seventh box, so it is never shown and never needs emptying.
    for (int position = 0; position < int(boxes.size()) - 1; ++position)
        boxes[position]->setText({});
    if (row.emptiesResult)
        Text3.setText({});
    Label11.setCaption({});
    ui::voice().say(screens::spokenArabicWord(row.text));
    coach.forget();
}

void Form6::wordButtonClick(const PictureWord& row)
{
    Text3.setText(screens::builtWord(letterBoxes()));
    const bool right = Text3.text() == row.text;
    const ui::Voiced& answer = right ? screens::answers::praise : screens::answers::tryAgain;
    Label11.setCaption(answer.shown + Text3.text());
    if (Text3.text().isEmpty()) {
        Label11.setCaption(screens::answers::writeFirst.shown);
        ui::voice().say(screens::answers::writeFirst.spoken);
        coach.forget();
    } else {
        ui::voice().say(screens::answer(answer, screens::spokenArabicWord(Text3.text()),
                                        screens::answers::rightWord, screens::spokenArabicWord(row.text)));
        coach.checked(row.text, right, &(this->*row.picture));
    }
}

// Nothing is reset: the child comes back to the screen as it was left.
void Form6::Command21_Click()
{
    app::hide(FormId::Form6);
    app::show(FormId::Form4);
}
