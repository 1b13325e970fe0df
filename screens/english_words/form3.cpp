#include "screens/english_words/form3.h"

#include "app/forms.h"
#include "assets/artwork.h"
#include "screens/screens.h"
#include "screens/word_games/lessons.h"
#include "ui/play/play.h"
#include "ui/voice.h"

using app::FormId;

namespace {

// An English word as it is said: in small letters, which no voice takes for letters to spell.
ui::Speech spokenWord(const QString& word)
{
    return {word.toLower(), ui::Language::English};
}

// The check's answers, said in English followed by the word as built.
const ui::Voiced veryGood{"Very Good . The word is:   ", {"Very good. The word is: ", ui::Language::English}};
// "rong" is the screen's own spelling, kept as the children have always read it.
const ui::Voiced wrong{" The word is rong . Try Again ",
                       {"The word is wrong. Try again. You built: ", ui::Language::English}};
const ui::Speech rightWord{". The right word is: ", ui::Language::English};

} // namespace

Form3::Form3()
    : ui::Form(screens::sized(FormId::Form3, {.caption = "كَوِّن كلمات  E...سلسلة برامج Marzun",
                                              .minimizeBox = false,
                                              .icon = &clipart::sheetWithA,
                                              .drawAhead = {artwork::mainMenu}}))
{
    connect(this, &ui::Form::Load, this, &Form3::Form_Load);
    connect(&List1, &ui::ListBox::Click, this, &Form3::List1_Click);
    connect(&Command1, &ui::CommandButton::Click, this, &Form3::Command1_Click);
    connect(&Command2, &ui::CommandButton::Click, this, &Form3::Command2_Click);
    screens::nameWordPictures<Form3>(*this, words);
    play().setSpellingOrder(dropBoxes());
    connect(&List1, &ui::ListBox::Click, &play(), &ui::Play::restart);
    screens::followLessons(this, packs::Game::English, [this] { lessonChosen(); });
    takeLesson();
}

// The capital letters, each of which has a tile.
packs::Rules Form3::lessonRules()
{
    QString letters;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        letters += QChar(letter);
    return {.longestWord = letterCount, .tiles = letters};
}

// The words of the lesson chosen, or the program's own: the list's and the pictures'.
void Form3::takeLesson()
{
    const packs::Lesson* lesson = screens::lessons().of(packs::Game::English);
    table.play(lesson, letterCount, *this, &Form3::Image18);
}

// Another lesson brings the screen back to its first sight, with the new words in the list.
void Form3::lessonChosen()
{
    takeLesson();
    List1.Clear();
    Form_Load();
    screens::showFirstSight(dropBoxes(), firstSightBoxes, Text3, Label11, everyPicture());
    coach.forget();
    play().restart();
}

std::array<ui::Image*, 17> Form3::pictures()
{
    return {&Image1,  &Image2,  &Image3,  &Image4,  &Image5,  &Image6,  &Image7,  &Image8, &Image9,
            &Image10, &Image11, &Image12, &Image13, &Image14, &Image15, &Image16, &Image17};
}

std::array<ui::Image*, 18> Form3::everyPicture()
{
    return screens::withLessonPicture(pictures(), Image18);
}

ui::Speech Form3::spoken(const QString& word) const
{
    return spokenWord(table.said(word));
}

void Form3::Form_Load()
{
    for (const Word& word : table.listed())
        List1.AddItem(word.text);
}

void Form3::List1_Click()
{
    const Word* word = screens::find(table.listed(), List1.List(List1.ListIndex()));
    if (!word)
        return;
    const auto boxes = dropBoxes();
    for (int letter = table.alwaysShownBoxes(firstSightBoxes); letter < int(boxes.size()); ++letter)
        boxes[letter]->setVisible(letter < word->boxes);
    for (ui::TextBox* box : boxes)
        box->setText({});
    Label11.setCaption({});
    ui::voice().say(spoken(word->text));
    coach.forget();
}

void Form3::Command1_Click()
{
    Text3.setText(screens::builtWord(dropBoxes()));
    const QString selected = List1.List(List1.ListIndex());
    const bool right = Text3.text() == selected;
    if (right)
        Label11.setCaption(veryGood.shown + Text3.text());
    else
        Label11.setCaption(wrong.shown);
    ui::voice().say(
        screens::answer(right ? veryGood : wrong, spoken(Text3.text()), rightWord, spoken(selected)));
    const Word* word = screens::find(table.words(), Text3.text());
    if (word)
        screens::showPictureOf(*this, everyPicture(), *word);
    coach.checked(selected, right, word ? &(this->*word->picture) : nullptr);
}

void Form3::Command2_Click()
{
    app::show(FormId::Form4);
    app::hide(FormId::Form3);
    Label11.setCaption({});
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7})
        box->setText({});
    for (ui::Image* picture : everyPicture())
        picture->hide();
    coach.forget();
}
