/*
 * Runs the Arabic word-building screen. The constructor wires each control to its handler, and
 * takeLesson fills the word table and the letter tiles. Choosing a word in List1 sizes and empties
 * the drop boxes and says the word. The check button reads the boxes into Text3, compares it with
 * the selected word, shows and says the answer, and shows the picture of any table word built.
 * table and coach are shared by every handler, and lessonChosen resets the screen whenever another
 * lesson is picked.
 */
#include "screens/arabic_words/form2.h"

#include "app/forms.h"
#include "assets/artwork.h"
#include "screens/screens.h"
#include "screens/word_games/answers.h"
#include "screens/word_games/lessons.h"
#include "screens/word_games/spoken_words.h"
#include "ui/play/play.h"
#include "ui/voice.h"

#include <span>

using app::FormId;

namespace {

// Each Voiced pairs the text a label shows with the vowelled speech the voice says; the handlers
// use shown for captions and spoken for the voice.
const ui::Voiced saying{
    QStringLiteral("قال رسول الله صلى الله عليه وسلم : اطلبوا العلم من المهد إلى اللحد . "),
    {"قَالَ رَسُولُ اللَّهِ صَلَّى اللَّهُ عَلَيْهِ وَسَلَّمَ: اُطْلُبُوا العِلْمَ مِنَ المَهْدِ إِلَى اللَّحْدِ"}};
const ui::Voiced yehHint{QStringLiteral("ياء تكتب في وسط وآخر الكلمة"), {"يَاءٌ تُكْتَبُ فِي وَسَطِ الكَلِمَةِ وَآخِرِهَا"}};
const ui::Voiced instruction{
    QStringLiteral("من مربع الكلمات حدد الكلمة المطلوب تكوينها . ثم اضغط مع السحب على الحرف الذي تريده ثم "
                   "ألقه في المربع المخصص له كي تكون الكلمة المطلوبة . "),
    {"مِنْ مُرَبَّعِ الكَلِمَاتِ حَدِّدِ الكَلِمَةَ المَطْلُوبَ تَكْوِينُهَا، ثُمَّ اضْغَطْ مَعَ السَّحْبِ عَلَى الحَرْفِ "
     "الَّذِي تُرِيدُهُ، ثُمَّ أَلْقِهِ فِي المُرَبَّعِ المُخَصَّصِ لَهُ، كَيْ تُكَوِّنَ الكَلِمَةَ المَطْلُوبَةَ."}};

} // namespace

Form2::Form2()
    : ui::Form(screens::sized(FormId::Form2, {.caption = "كون كلمات عربي...سلسلة برامج Marzun",
                                              .minimizeBox = false,
                                              .icon = &clipart::sheetWithA,
                                              .drawAhead = {artwork::mainMenu}}))
{
    connect(this, &ui::Form::Load, this, &Form2::Form_Load);
    connect(this, &ui::Form::MouseMove, this, &Form2::Form_MouseMove);
    connect(&Tiles.Label32, &ui::Label::MouseMove, this, &Form2::Label32_MouseMove);
    connect(&Label30, &ui::Label::MouseMove, this, &Form2::Label30_MouseMove);
    connect(&List1, &ui::ListBox::GotFocus, this, &Form2::List1_GotFocus);
    connect(&List1, &ui::ListBox::Click, this, &Form2::List1_Click);
    connect(&Command1, &ui::CommandButton::Click, this, &Form2::Command1_Click);
    connect(&Command2, &ui::CommandButton::Click, this, &Form2::Command2_Click);
    screens::nameWordPictures<Form2>(*this, words);
    play().setSpellingOrder(letterBoxes());
    // This is connected after List1_Click, so Qt runs that handler first and the play restarts
    // only once the boxes are sized and emptied.
    connect(&List1, &ui::ListBox::Click, &play(), &ui::Play::restart);
    screens::followLessons(this, packs::Game::Arabic, [this] { lessonChosen(); });
    // This is taken last, after following lessons, so the lesson already chosen when the screen is
    // built is the one shown.
    takeLesson();
}

packs::Rules Form2::lessonRules()
{
    return screens::ArabicLetterTiles::lessonRules(letterCount);
}

// The words of the lesson chosen, or the program's own: the list's, the tiles' and the pictures'.
void Form2::takeLesson()
{
    const packs::Lesson* lesson = screens::lessons().of(packs::Game::Arabic);
    // Image20 is handed over as the member that shows a lesson word's picture.
    table.play(lesson, letterCount, *this, &Form2::Image20);
    Tiles.play(lesson);
}

// Another lesson brings the screen back to its first sight, with the new words in the list.
void Form2::lessonChosen()
{
    takeLesson();
    // The list is emptied first because Form_Load only appends; without this the old words would
    // stay beside the new ones.
    List1.Clear();
    Form_Load();
    screens::showFirstSight(letterBoxes(), firstSightBoxes, Text3, Label11, everyPicture());
    coach.forget();
    play().restart();
}

std::array<ui::TextBox*, Form2::letterCount> Form2::letterBoxes()
{
    // Text3 is the built-word box, so it is left out. The left edges fall by 720 twips each, from
    // 7560 and 6840 down to 2520, which puts the boxes in order from the right.
    return {&Text1, &Text2, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9};
}

std::array<ui::Image*, 19> Form2::pictures()
{
    return {&Image1,  &Image2,  &Image3,  &Image4,  &Image5,  &Image6,  &Image7,  &Image8,  &Image9, &Image10,
            &Image11, &Image12, &Image13, &Image14, &Image15, &Image16, &Image17, &Image18, &Image19};
}

std::array<ui::Image*, 20> Form2::everyPicture()
{
    return screens::withLessonPicture(pictures(), Image20);
}

// A word as the voice says it: vowelled as the lesson or the program's table writes it.
ui::Speech Form2::spoken(const QString& word) const
{
    return screens::spokenArabicWord(table.said(word));
}

void Form2::Form_MouseMove()
{
    Label11.setCaption(saying.shown);
    ui::voice().sayOnArrival(*client(), saying.spoken);
}

void Form2::Label32_MouseMove()
{
    Label11.setCaption(yehHint.shown);
    ui::voice().sayOnArrival(Tiles.Label32, yehHint.spoken);
}

// The instruction is said to a child who cannot read it yet.
void Form2::Label30_MouseMove()
{
    ui::voice().sayOnArrival(Label30, instruction.spoken);
}

void Form2::List1_GotFocus()
{
    Label11.setCaption({});
}

void Form2::Form_Load()
{
    Label30.setCaption(instruction.shown);
    // List1 is sorted, so its order need not follow the table's; entries of table.words() outside
    // table.listed() are never added.
    for (const Word& word : table.listed())
        List1.AddItem(word.text);
}

// Choosing a word of the program's shows or hides Text5 and Text6 and hides Text7; the other
// boxes it touches stay as they are, hidden and empty.
void Form2::List1_Click()
{
    const Word* word = screens::find(table.listed(), List1.List(List1.ListIndex()));
    if (!word)
        return;
    const auto boxes = letterBoxes();
    // Boxes before the start index keep their visibility, and each later box shows only when its
    // index is below the word's box count. With a start of 3 and a four-box word, Text4 at index 3
    // shows and indices 4 to 7 hide.
    for (int letter = table.alwaysShownBoxes(firstSightBoxes); letter < int(boxes.size()); ++letter)
        boxes[letter]->setVisible(letter < word->boxes);
    // Every drop box is emptied, the always-shown ones included.
    for (ui::TextBox* box : boxes)
        box->setText({});
    Label11.setCaption({});
    ui::voice().say(spoken(word->text));
    coach.forget();
}

void Form2::Command1_Click()
{
    Text3.setText(screens::builtWord(letterBoxes()));
    const QString selected = List1.List(List1.ListIndex());
    const bool right = Text3.text() == selected;
    const ui::Voiced& answer = right ? screens::answers::praise : screens::answers::tryAgain;
    Label11.setCaption(answer.shown + Text3.text());
    ui::voice().say(
        screens::answer(answer, spoken(Text3.text()), screens::answers::rightWord, spoken(selected)));
    // The lookup uses table.words(), not table.listed(), so a built picture-only word still shows
    // its picture even when it was not the word asked for.
    const Word* word = screens::find(table.words(), Text3.text());
    if (word)
        screens::showPictureOf(*this, everyPicture(), *word);
    // The coach gets the picture through the word's member pointer, or null when the built word is
    // in no table entry.
    coach.checked(selected, right, word ? &(this->*word->picture) : nullptr);
}

void Form2::Command2_Click()
{
    app::hide(FormId::Form2);
    app::show(FormId::Form4);
    Label11.setCaption({});
    // Text3 is emptied here along with the drop boxes, because letterBoxes leaves it out.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9})
        box->setText({});
    for (ui::Image* image : everyPicture())
        image->setVisible(false);
    coach.forget();
}
