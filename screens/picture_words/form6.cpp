#include "screens/picture_words/form6.h"

#include "app/forms.h"
#include "assets/artwork.h"
#include "screens/screens.h"
#include "screens/word_games/answers.h"
#include "screens/word_games/lessons.h"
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
    // A picture and its word button run the handlers with the word in their place, the program's
    // or the lesson's.
    for (std::size_t place = 0; place < pictureWords.size(); ++place) {
        const PictureWord& row = pictureWords[place];
        connect(&(this->*row.picture), &ui::Image::Click, this, [this, place] {
            if (place < table.words().size())
                pictureClick(table.words()[place]);
        });
        connect(&(this->*row.picture), &ui::Image::Click, &play(), &ui::Play::restart);
        connect(&(this->*row.button), &ui::CommandButton::Click, this, [this, place] {
            if (place < table.words().size())
                wordButtonClick(table.words()[place]);
        });
    }
    connect(&Command21, &ui::CommandButton::Click, this, &Form6::Command21_Click);
    connect(&Label11, &ui::Label::MouseMove, this, &Form6::Label11_MouseMove);
    play().setSpellingOrder(letterBoxes());
    screens::followLessons(this, packs::Game::Pictures, [this] { lessonChosen(); });
    takeLesson();
}

packs::Rules Form6::lessonRules()
{
    return screens::ArabicLetterTiles::lessonRules(letterCount, int(lessonPictures));
}

// The words of the lesson chosen, or the program's own: the pictures', the group option's and the
// tiles'.
void Form6::takeLesson()
{
    const packs::Lesson* lesson = screens::lessons().of(packs::Game::Pictures);
    // The pictures let go of the last lesson's drawings before the table does.
    for (const PictureWord& row : pictureWords)
        (this->*row.picture).setPicture(nullptr);
    table.play(
        lesson, letterCount, [](std::size_t place) { return pictureWords[place]; }, lessonPictures);
    for (const PictureWord& row : table.words())
        (this->*row.picture).setPicture(row.drawing);
    screens::nameWordPictures<Form6>(*this, table.words());
    Tiles.play(lesson);
    Option1.setText(lesson ? lesson->name : animalGroup);
    Option2.setVisible(!lesson);
    Option5.setVisible(table.words().size() > 1 * picturesAPage);
    Option4.setVisible(table.words().size() > 2 * picturesAPage);
}

// Another lesson brings the screen back to its first sight.
void Form6::lessonChosen()
{
    takeLesson();
    Form_Load();
    for (const Page& page : pages)
        (this->*page.option).setValue(false);
    Frame2.setVisible(false);
    Frame3.setVisible(false);
    for (const PictureWord& row : pictureWords) {
        (this->*row.picture).setVisible(false);
        (this->*row.picture).setBorderStyle(ui::NoBorder);
        (this->*row.button).setVisible(false);
    }
    for (ui::TextBox* box : letterBoxes()) {
        box->setVisible(false);
        box->setText({});
    }
    Text3.setText({});
    coach.forget();
    play().restart();
}

// A word as the voice says it: vowelled as the lesson or the program's table writes it.
ui::Speech Form6::spoken(const QString& word) const
{
    return screens::spokenArabicWord(table.said(word));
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
        picture(number).setVisible(number >= page.firstPicture &&
                                   number < page.firstPicture + picturesAPage &&
                                   number <= int(table.words().size()));
}

void Form6::pictureClick(const PictureWord& row)
{
    (this->*row.picture).setBorderStyle(ui::FixedSingle);
    for (const PictureWord& other : pictureWords)
        (this->*other.button).setVisible(other.button == row.button);
    const std::array<ui::TextBox*, 7> boxes = letterBoxes();
    for (int position = 0; position < int(boxes.size()); ++position)
        boxes[position]->setVisible(position < row.boxes);
    for (ui::TextBox* box : boxes)
        box->setText({});
    if (row.emptiesResult)
        Text3.setText({});
    Label11.setCaption({});
    ui::voice().say(spoken(row.text));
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
        ui::voice().say(
            screens::answer(answer, spoken(Text3.text()), screens::answers::rightWord, spoken(row.text)));
        coach.checked(row.text, right, &(this->*row.picture));
    }
}

// Nothing is reset: the child comes back to the screen as it was left.
void Form6::Command21_Click()
{
    app::hide(FormId::Form6);
    app::show(FormId::Form4);
}
