/*
 * Plays a teacher's lesson packs on the three word screens (Form2, Form3 and Form6) and checks
 * what the child sees and hears. initTestCase writes the picture files once into a temporary
 * directory. init starts the program before each test, and cleanup stops it and clears every
 * game's lesson, so no lesson carries from one test to the next. Each call to lessonOf makes a new
 * copy of the same lesson, so a test can compare the screen with what it chose. The helpers map a
 * screen to its boxes, hint, result and picture, and drive it as a child does: chooseWord, then
 * build, then check.
 */
#include "screens/arabic_words/form2.h"
#include "screens/english_words/form3.h"
#include "screens/picture_words/form6.h"
#include "screens/word_games/lessons.h"
#include "screens/word_games/pack_rules.h"
#include "tests/support/answers.h"
#include "tests/support/heard.h"
#include "tests/support/input.h"
#include "tests/support/main.h"

#include "ui/play/lettermark.h"
#include "ui/zoom.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using app::FormId;

// Lets FormId be a QTest data column, which addColumn<FormId> and QFETCH need.
Q_DECLARE_METATYPE(FormId)

namespace {

// The English screen's hint captions for a right and a wrong word; the trailing spaces are part of
// what buildsAWordOfTheLesson compares before it appends the word.
const QString englishPraise = QStringLiteral("Very Good . The word is:   ");
const QString englishTryAgain = QStringLiteral(" The word is rong . Try Again ");

// Form2 maps to Arabic and Form3 to English; every other screen, Form6 in these tests, maps to
// Pictures.
packs::Game gameOf(FormId screen)
{
    return screen == FormId::Form2   ? packs::Game::Arabic
           : screen == FormId::Form3 ? packs::Game::English
                                     : packs::Game::Pictures;
}

} // namespace

// A teacher's lessons played on the three word screens, through the child's own input: the words
// built by taps and by drags, the pack's pictures, the voice, the tiles a lesson adds, and the way
// back to the program's own words.
class TestLessons : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, then init before and cleanup after each test function and
    // each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void eachGameOffersALessonWhatItsScreenHas();
    void buildsAWordOfTheLesson_data();
    void buildsAWordOfTheLesson();
    void aWrongWordIsMarkedAndTheRightOneSaid_data();
    void aWrongWordIsMarkedAndTheRightOneSaid();
    void everyTilePlacesItsLetterAlone_data();
    void everyTilePlacesItsLetterAlone();
    void lettersNoTileCarriesGetTiles_data();
    void lettersNoTileCarriesGetTiles();
    void aLessonWordShowsAsManyBoxesAsItHasLetters_data();
    void aLessonWordShowsAsManyBoxesAsItHasLetters();
    void thePictureGameOffersTheLessonAsItsGroup();
    void theProgramsWordsComeBack_data();
    void theProgramsWordsComeBack();
    void aPictureKeepsItsProportions_data();
    void aPictureKeepsItsProportions();
    void aTinyPictureKeepsItsPixelsSharp();
    void aPictureThatDoesNotDecodeShowsNothing();

private:
    // The path inside the temporary directory; the file need not exist yet, which is how
    // initTestCase writes into it.
    QString picture(const QString& name) const { return pictures_.filePath(name); }
    std::shared_ptr<packs::Lesson> lessonOf(FormId screen) const;
    void chooseLessons();
    ui::Form& open(FormId screen) { return program::open(screen); }
    QList<ui::TextBox*> boxes(FormId screen);
    ui::Label& hint(FormId screen);
    ui::TextBox& result(FormId screen);
    // The word's picture on the lesson's screen, once its word is built.
    ui::Image& lessonPicture(FormId screen, int index);
    QList<ui::Image*> pictures(FormId screen);
    // Chooses the lesson's word at that index as a child does: in the list, or by its group, page
    // and picture.
    void chooseWord(FormId screen, int index);
    // Presses the control that checks the built word; on the pictures screen each picture word has
    // its own button, picked by the word's index.
    void check(FormId screen, int index);
    ui::Label& tileOf(ui::Form& form, const QString& letter);
    void build(FormId screen, const QString& word, bool taps);
    QStringList looks(ui::Form& form);

    // QTemporaryDir removes the directory and its pictures when the test object is destroyed.
    QTemporaryDir pictures_;
};

void TestLessons::initTestCase()
{
    program::quietPlatformNoise();
    // Every picture path below lies in this directory, so the test case stops here if it could not
    // be made.
    QVERIFY(pictures_.isValid());
    // A QVERIFY inside the lambda returns only from the lambda, so a failed save marks the test
    // failed while the other files are still written.
    const auto save = [this](const QString& name, QSize size, QColor colour) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        QVERIFY(image.save(picture(name)));
    };
    // Each picture is one solid colour, so any pixel of the file gives its colour; the 20-to-1
    // wide and tall files and the 4-pixel one drive the proportion tests.
    save("rabbit.png", {60, 40}, Qt::darkGray);
    save("fox.png", {30, 30}, QColor(230, 120, 20));
    save("wide.png", {2000, 100}, Qt::blue);
    save("tall.png", {100, 2000}, Qt::darkGreen);
    save("tiny.png", {4, 4}, Qt::red);
    // Black where x + y is even and white where it is odd: (0,0) is black and (1,0) is white, the
    // two cells aTinyPictureKeepsItsPixelsSharp samples once enlarged.
    QImage chequered(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            chequered.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
    QVERIFY(chequered.save(picture("chequered.png")));
    // A vector picture of 200 by 100, also one grey colour, so its drawn shape can be checked like
    // the raster files.
    QFile svg(picture("elephant.svg"));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)"
              R"(<rect width="200" height="100" fill="#808080"/></svg>)");
    svg.close();
    // Bytes that no image reader decodes under a .png name; the QFile closes and flushes when it
    // leaves scope at the end of the function.
    QFile broken(picture("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
}

// The Arabic lessons' first word begins with a letter no tile carries, the second ends in a yeh,
// the third has a tile's letter with a line break in the caption.
std::shared_ptr<packs::Lesson> TestLessons::lessonOf(FormId screen) const
{
    // Each call builds a new lesson, so callers may copy it and replace its words without touching
    // another test's lesson.
    auto lesson = std::make_shared<packs::Lesson>();
    lesson->pack = "test";
    lesson->game = gameOf(screen);
    if (screen == FormId::Form3) {
        lesson->name = "Animals";
        // FOX has an empty spoken form, so the test data expects "fox", the text lowered, to be
        // heard; ZEBRA and OX give their own.
        lesson->words = {{"FOX", "", picture("fox.png"), 2},
                         {"ZEBRA", "zebra", picture("wide.png"), 3},
                         {"OX", "an ox", picture("tiny.png"), 4}};
        return lesson;
    }
    lesson->name = "حيوانات";
    // Five words, so the pictures screen, four a page, needs a second page for the fifth (index
    // 4); the order matches the file names thePictureGameOffersTheLessonAsItsGroup expects per
    // page.
    lesson->words = {{"أرنب", "أَرْنَبٌ", picture("rabbit.png"), 2},
                     {"فيل", "", picture("elephant.svg"), 3},
                     {"ذئب", "ذِئْبٌ", picture("tall.png"), 4},
                     {"دب", "دُبٌّ", picture("tiny.png"), 5},
                     {"نمر", "نَمِرٌ", picture("wide.png"), 6}};
    return lesson;
}

void TestLessons::chooseLessons()
{
    // Gives each game its lesson from lessonOf; tests call this before or after opening a screen
    // to cover both orders.
    for (FormId screen : {FormId::Form2, FormId::Form3, FormId::Form6})
        screens::lessons().choose(gameOf(screen), lessonOf(screen));
}

void TestLessons::init()
{
    // Each test starts from a newly started program with Form1 hidden.
    program::start();
    app::forms().hide(FormId::Form1);
}

void TestLessons::cleanup()
{
    // Choosing nullptr for every game returns each screen to the program's own words after the
    // program stops.
    program::stop();
    for (FormId screen : {FormId::Form2, FormId::Form3, FormId::Form6})
        screens::lessons().choose(gameOf(screen), nullptr);
}

// Copies the screen's boxes in screen order into one list type, so build can pair the letter at
// position at with box at; on Form3 the boxes are its drop boxes.
QList<ui::TextBox*> TestLessons::boxes(FormId screen)
{
    if (screen == FormId::Form2) {
        const auto all = program::screen<Form2>(screen).letterBoxes();
        return {all.begin(), all.end()};
    }
    if (screen == FormId::Form3) {
        const auto all = program::screen<Form3>(screen).dropBoxes();
        return {all.begin(), all.end()};
    }
    const auto all = program::screen<Form6>(screen).letterBoxes();
    return {all.begin(), all.end()};
}

ui::Label& TestLessons::hint(FormId screen)
{
    if (screen == FormId::Form2)
        return program::screen<Form2>(screen).Label11;
    if (screen == FormId::Form3)
        return program::screen<Form3>(screen).Label11;
    return program::screen<Form6>(screen).Label11;
}

ui::TextBox& TestLessons::result(FormId screen)
{
    if (screen == FormId::Form2)
        return program::screen<Form2>(screen).Text3;
    if (screen == FormId::Form3)
        return program::screen<Form3>(screen).Text3;
    return program::screen<Form6>(screen).Text3;
}

ui::Image& TestLessons::lessonPicture(FormId screen, int index)
{
    if (screen == FormId::Form2)
        return program::screen<Form2>(screen).Image20;
    if (screen == FormId::Form3)
        return program::screen<Form3>(screen).Image18;
    Form6& form = program::screen<Form6>(screen);
    // Form2 and Form3 show one picture whatever the index; Form6 has a picture per word, reached
    // through the member pointer in the row of pictureWords at that index.
    return form.*Form6::pictureWords[index].picture;
}

QList<ui::Image*> TestLessons::pictures(FormId screen)
{
    // Every Image on the opened screen, used to check that only the lesson's picture is shown.
    return open(screen).findChildren<ui::Image*>();
}

void TestLessons::chooseWord(FormId screen, int index)
{
    // Reads the word from the lesson now chosen, not from lessonOf, so tests that chose their own
    // words get those.
    const QString word = screens::lessons().of(gameOf(screen))->words[index].text;
    if (screen != FormId::Form6) {
        // The screen's first ListBox; after the choice the list's selected entry must be the word
        // itself.
        ui::ListBox& list = *open(screen).findChild<ui::ListBox*>();
        input::choose(list, word);
        QCOMPARE(list.List(list.ListIndex()), word);
        return;
    }
    Form6& form = program::screen<Form6>(screen);
    // Option1 opens the group, then the page option: four pictures a page, so index 4 gives
    // pages[1], the second page, before the picture is clicked.
    input::click(form.Option1);
    input::click(form.*Form6::pages[index / 4].option);
    input::click(lessonPicture(screen, index));
}

void TestLessons::check(FormId screen, int index)
{
    if (screen == FormId::Form2)
        input::click(program::screen<Form2>(screen).Command1);
    else if (screen == FormId::Form3)
        input::click(program::screen<Form3>(screen).Command1);
    else
        input::click(program::screen<Form6>(screen).*Form6::pictureWords[index].button);
}

ui::Label& TestLessons::tileOf(ui::Form& form, const QString& letter)
{
    // The first visible tile in findChildren order whose letter matches; hidden tiles are skipped,
    // and qFatal ends the whole run if none is found.
    for (ui::Label* label : form.findChildren<ui::Label*>())
        if (label->isTile() && label->letter() == letter && label->isVisible())
            return *label;
    qFatal("no tile places %s", qPrintable(letter));
}

// Taps place each tile in the box after the last one filled; drags put it in the box of its letter.
void TestLessons::build(FormId screen, const QString& word, bool taps)
{
    // mid(at, 1) takes one UTF-16 unit, one letter for every word these tests build; a drag
    // targets box at, while a tap leaves the choice of box to the screen.
    ui::Form& form = open(screen);
    const QList<ui::TextBox*> letterBoxes = boxes(screen);
    for (qsizetype at = 0; at < word.size(); ++at) {
        ui::Label& tile = tileOf(form, word.mid(at, 1));
        if (taps)
            input::click(tile);
        else
            input::drag(tile, *letterBoxes[at]);
    }
}

// What a pack is checked against: each screen's letter boxes, the letters of its tiles, the free
// places of its tile rows and the pictures of its pages.
void TestLessons::eachGameOffersALessonWhatItsScreenHas()
{
    // Each screen's rules must match these values, tiles compared as one string in this order; the
    // English tiles are the 26 capitals.
    const QString arabicTiles = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهةويئءؤ");
    const packs::RulesOfGames rules = screens::packRules();
    // One set of rules for each of the three games, no more.
    QCOMPARE(rules.size(), 3u);
    // Compares only these four fields of the rules.
    const auto same = [](const packs::Rules& rules, const packs::Rules& expected) {
        return rules.longestWord == expected.longestWord && rules.tiles == expected.tiles &&
               rules.freeTilePlaces == expected.freeTilePlaces && rules.mostWords == expected.mostWords;
    };
    QVERIFY(same(rules.at(packs::Game::Arabic), {8, arabicTiles, 10, 0}));
    QVERIFY(same(rules.at(packs::Game::English), {6, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, 0}));
    QVERIFY(same(rules.at(packs::Game::Pictures), {7, arabicTiles, 10, 12}));
}

void TestLessons::buildsAWordOfTheLesson_data()
{
    // chosenOnceShown picks whether the lessons are chosen before or after the screen opens; said
    // is what choosing the word speaks.
    QTest::addColumn<FormId>("screen");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("taps");
    QTest::addColumn<bool>("chosenOnceShown");
    QTest::addColumn<QString>("said");
    QTest::newRow("Arabic, alef with hamza above, taps") << FormId::Form2 << 0 << true << false << "أَرْنَبٌ";
    // فيل has no spoken form in the lesson, so its written text is what should be heard.
    QTest::newRow("Arabic, final yeh, drags") << FormId::Form2 << 1 << false << true << "فيل";
    QTest::newRow("Arabic, alef with hamza above, drags once shown")
        << FormId::Form2 << 0 << false << true << "أَرْنَبٌ";
    QTest::newRow("English, taps") << FormId::Form3 << 0 << true << false << "fox";
    QTest::newRow("English, drags") << FormId::Form3 << 1 << false << true << "zebra";
    QTest::newRow("pictures, alef with hamza above, drags") << FormId::Form6 << 0 << false << false << "أَرْنَبٌ";
    QTest::newRow("pictures, final yeh, taps") << FormId::Form6 << 1 << true << true << "فيل";
    // Index 4 sits on the pictures screen's second page.
    QTest::newRow("pictures, second page, taps") << FormId::Form6 << 4 << true << false << "نَمِرٌ";
}

// A word of the lesson chosen, built and checked is praised, said as the lesson says it, and shows
// the pack's picture; the lesson is chosen before the screen is made or once it is shown.
void TestLessons::buildsAWordOfTheLesson()
{
    QFETCH(FormId, screen);
    QFETCH(int, index);
    QFETCH(bool, taps);
    QFETCH(bool, chosenOnceShown);
    QFETCH(QString, said);
    // The lessons come either before the screen is made or after it is shown, and both must give
    // the same result.
    if (!chosenOnceShown)
        chooseLessons();
    open(screen);
    if (chosenOnceShown)
        chooseLessons();
    const packs::Word word = lessonOf(screen)->words[index];
    const bool english = screen == FormId::Form3;
    Heard heard;
    chooseWord(screen, index);
    // Choosing a word speaks it at once, before anything is built.
    QVERIFY(!heard.said.isEmpty());
    QCOMPARE(heard.said.last().text, said);
    build(screen, word.text, taps);
    check(screen, index);
    QCOMPARE(result(screen).text(), word.text);
    // The hint is the praise caption with the built word appended, English or Arabic by screen.
    QCOMPARE(hint(screen).caption(), (english ? englishPraise : praise) + word.text);
    // The praise speech may begin with other words, so only its end is compared with what was said
    // on choosing.
    QCOMPARE(heard.said.last().text.right(said.size()), said);
    QCOMPARE(heard.said.last().language, english ? ui::Language::English : ui::Language::Arabic);
    ui::Image& shown = lessonPicture(screen, index);
    QVERIFY(shown.isVisible());
    QVERIFY(shown.picture());
    QCOMPARE(shown.picture()->file, word.picture);
    QCOMPARE(shown.accessibleName(), word.text);
    // The single-picture screens must hide every other Image, leaving only the lesson's picture in
    // view.
    if (screen != FormId::Form6) {
        for (ui::Image* other : pictures(screen))
            QVERIFY(other == &shown || other->isHidden());
    }
    // The pack's picture is drawn in its place.
    const QImage drawn = shown.grab().toImage();
    // The pictures are solid colours, so the file's pixel (0,0) must equal the centre of what is
    // drawn; a rabbit word gives dark grey.
    QCOMPARE(drawn.pixelColor(drawn.rect().center()), QImage(word.picture).pixelColor(0, 0));
}

void TestLessons::aWrongWordIsMarkedAndTheRightOneSaid_data()
{
    QTest::addColumn<FormId>("screen");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QList<int>>("marked");
    // Each built word differs from the first lesson word in one letter, at index 2 in Arabic and
    // at index 1 in FOX to FAX, so exactly that box is marked.
    QTest::newRow("Arabic") << FormId::Form2 << "أرتب" << QList<int>{2};
    QTest::newRow("English") << FormId::Form3 << "FAX" << QList<int>{1};
    QTest::newRow("pictures") << FormId::Form6 << "أرتب" << QList<int>{2};
}

void TestLessons::aWrongWordIsMarkedAndTheRightOneSaid()
{
    QFETCH(FormId, screen);
    QFETCH(QString, built);
    QFETCH(QList<int>, marked);
    chooseLessons();
    ui::Form& form = open(screen);
    const packs::Word word = lessonOf(screen)->words[0];
    const bool english = screen == FormId::Form3;
    chooseWord(screen, 0);
    Heard heard;
    build(screen, built, false);
    check(screen, 0);
    QCOMPARE(result(screen).text(), built);
    QCOMPARE(hint(screen).caption(), english ? englishTryAgain : tryAgain + built);
    // The right word as spoken: the English text lowered, or the Arabic lesson's spoken form with
    // its marks.
    const QString right = english ? word.text.toLower() : word.say;
    QVERIFY2(heard.said.last().text.endsWith(right), qPrintable(heard.said.last().text));
    // The speech names the wrong word as well, lowered on the English screen.
    QVERIFY(heard.said.last().text.contains(english ? built.toLower() : built));
    QList<int> shownMarks;
    const QList<ui::TextBox*> letterBoxes = boxes(screen);
    // Each shown mark is reported by the index of its box among the screen's boxes, in
    // findChildren order.
    for (const ui::LetterMark* mark : form.findChildren<ui::LetterMark*>())
        if (mark->isVisible())
            shownMarks.append(int(letterBoxes.indexOf(&mark->box())));
    QCOMPARE(shownMarks, marked);
    if (screen != FormId::Form6) // the built word is none of the lesson's, so no picture shows
        QVERIFY(!lessonPicture(screen, 0).isVisible());
}

void TestLessons::everyTilePlacesItsLetterAlone_data()
{
    QTest::addColumn<FormId>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("alone");
    // The same rows for the Arabic and pictures screens; each tile caption wraps its letter in a
    // line break or a joining mark, and alone is the bare letter.
    for (FormId screen : {FormId::Form2, FormId::Form6}) {
        const char* name = screen == FormId::Form2 ? "Arabic" : "pictures";
        QTest::addRow("%s, yeh", name) << screen << "ي\r\n"
                                       << "ي";
        QTest::addRow("%s, joined yeh", name) << screen << "ـي"
                                              << "ي";
        QTest::addRow("%s, yeh with hamza", name) << screen << "ـئ\r\n"
                                                  << "ئ";
        QTest::addRow("%s, hamza", name) << screen << "ء\r\n"
                                         << "ء";
        QTest::addRow("%s, waw with hamza", name) << screen << "ؤ\r\n"
                                                  << "ؤ";
        QTest::addRow("%s, alef", name) << screen << "ا"
                                        << "ا";
    }
}

// With a lesson a tile places its letter alone; with the program's words, its whole caption.
void TestLessons::everyTilePlacesItsLetterAlone()
{
    QFETCH(FormId, screen);
    QFETCH(QString, caption);
    QFETCH(QString, alone);
    // The lesson is chosen after the screen opens; with it, dragging the tile of that caption into
    // the first box places the bare letter only.
    ui::Form& form = open(screen);
    screens::lessons().choose(gameOf(screen), lessonOf(screen));
    chooseWord(screen, 0);
    ui::TextBox& first = *boxes(screen).front();
    input::drag(program::tile(form, caption), first);
    QCOMPARE(first.text(), alone);
    // With the lesson cleared, the program's own word is chosen from the list on Form2, or by
    // group, page and first picture on Form6; the same drag then places the whole caption, line
    // break included.
    screens::lessons().choose(gameOf(screen), nullptr);
    if (screen == FormId::Form2) {
        input::choose(program::screen<Form2>(screen).List1, "ارنب");
    } else {
        Form6& pictures = program::screen<Form6>(screen);
        input::click(pictures.Option1);
        input::click(pictures.Option6);
        input::click(pictures.Image1);
    }
    input::drag(program::tile(form, caption), first);
    QCOMPARE(first.text(), caption);
}

void TestLessons::lettersNoTileCarriesGetTiles_data()
{
    QTest::addColumn<FormId>("screen");
    // right and down shift the expected tile places in twips; the pictures screen's tile row lies
    // 120 twips right of and 600 twips above the Arabic screen's.
    QTest::addColumn<double>("zoom");
    QTest::addColumn<ui::Twips>("right");
    QTest::addColumn<ui::Twips>("down");
    QTest::newRow("Arabic") << FormId::Form2 << 1.0 << 0 << 0;
    QTest::newRow("Arabic, zoom 2") << FormId::Form2 << 2.0 << 0 << 0;
    QTest::newRow("pictures") << FormId::Form6 << 1.0 << 120 << -600;
    QTest::newRow("pictures, zoom 2") << FormId::Form6 << 2.0 << 120 << -600;
}

// Each letter that the lesson needs and no tile carries has a tile of its own, in the free places
// of the third row, in the tiles' style and size; pressed, it says the letter's name.
void TestLessons::lettersNoTileCarriesGetTiles()
{
    QFETCH(FormId, screen);
    QFETCH(double, zoom);
    QFETCH(ui::Twips, right);
    QFETCH(ui::Twips, down);
    // The zoom is set before the program is started again, so its screens are made at that zoom;
    // the guard resets it to 1.0 even when a comparison ends the test early.
    ui::setZoom(zoom);
    const auto zoomOne = qScopeGuard([] { ui::setZoom(1.0); });
    program::start();
    app::forms().hide(FormId::Form1);
    // A copy of the lesson whose words need letters missing from the tile string checked in
    // eachGameOffersALessonWhatItsScreenHas: إ, آ, ى and أ.
    auto lesson = std::make_shared<packs::Lesson>(*lessonOf(screen));
    lesson->words = {{"إبرة", "", picture("tiny.png"), 2},
                     {"آمال", "", picture("tiny.png"), 3},
                     {"مستشفى", "", picture("tiny.png"), 4},
                     {"أرنب", "", picture("tiny.png"), 5}};
    ui::Form& form = open(screen);
    const int tilesBefore = int(form.findChildren<ui::Label*>().size());
    screens::lessons().choose(gameOf(screen), lesson);
    const QList<std::pair<QString, QString>> added{
        {"آ", "أَلِفٌ مَمْدُودَةٌ"}, {"أ", "هَمْزَةٌ عَلَى أَلِفٍ"}, {"إ", "هَمْزَةٌ تَحْتَ أَلِفٍ"}, {"ى", "أَلِفٌ مَقْصُورَةٌ"}};
    // The lesson adds exactly one Label for each of the four missing letters.
    QCOMPARE(form.findChildren<ui::Label*>().size(), tilesBefore + added.size());
    const ui::Label& alef = program::tile(form, "ا");
    // Places step 480 twips leftwards in the order of added; with the row top at 2160 and the
    // pictures offsets, the first pictures tile lands at 2640, 1560, 375 twips square, turned into
    // pixels at the current zoom.
    const QList<ui::Twips> places{2520, 2040, 1560, 1080};
    for (int i = 0; i < added.size(); ++i) {
        ui::Label& tile = program::tile(form, added[i].first);
        QVERIFY(tile.isVisible());
        QCOMPARE(tile.geometry(), (ui::Rect{places[i] + right, 2160 + down, 375, 375}.toPixels()));
        QCOMPARE(tile.font(), alef.font());
        Heard heard;
        input::click(tile);
        // A press speaks exactly one speech, the letter's name.
        QCOMPARE(heard.said, QList<ui::Speech>{{added[i].second}});
    }
    // A word with one of them, built by drags into its boxes.
    chooseWord(screen, 3);
    const QString word = lesson->words[3].text;
    build(screen, word, false);
    check(screen, 3);
    QCOMPARE(hint(screen).caption(), praise + word);
}

void TestLessons::aLessonWordShowsAsManyBoxesAsItHasLetters_data()
{
    QTest::addColumn<FormId>("screen");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("boxes");
    // The longest rows reach each game's word limit: 8 letters for Arabic, 6 for English and 7 for
    // pictures.
    QTest::newRow("Arabic, two letters") << FormId::Form2 << "دب" << 2;
    QTest::newRow("Arabic, eight letters") << FormId::Form2 << "مستشفيات" << 8;
    QTest::newRow("English, two letters") << FormId::Form3 << "OX" << 2;
    QTest::newRow("English, six letters") << FormId::Form3 << "TURTLE" << 6;
    QTest::newRow("pictures, seven letters") << FormId::Form6 << "مستشفيا" << 7;
}

void TestLessons::aLessonWordShowsAsManyBoxesAsItHasLetters()
{
    QFETCH(FormId, screen);
    QFETCH(QString, word);
    QFETCH(int, boxes);
    auto lesson = std::make_shared<packs::Lesson>(*lessonOf(screen));
    lesson->words = {{word, "", picture("tiny.png"), 2}};
    screens::lessons().choose(gameOf(screen), lesson);
    open(screen);
    chooseWord(screen, 0);
    QList<ui::TextBox*> shown;
    for (ui::TextBox* box : this->boxes(screen))
        if (box->isVisible())
            shown.append(box);
    // The shown boxes must be exactly the first n in screen order; this-> reaches the member boxes
    // past the fetched int of the same name.
    QCOMPARE(shown, this->boxes(screen).first(boxes));
    build(screen, word, true);
    check(screen, 0);
    QCOMPARE(result(screen).text(), word);
}

// The lesson's pictures take the places of the animal group's, four a page; the group's option
// shows the lesson's name and the fruit group is not offered.
void TestLessons::thePictureGameOffersTheLessonAsItsGroup()
{
    chooseLessons();
    Form6& form = static_cast<Form6&>(open(FormId::Form6));
    QCOMPARE(form.Option1.text(), QStringLiteral("حيوانات"));
    // The fruit group's option is hidden while a lesson is chosen.
    QVERIFY(form.Option2.isHidden());
    input::click(form.Option1);
    QVERIFY(form.Frame2.isVisible());
    QVERIFY(form.Option6.isVisible());
    QVERIFY(form.Option5.isVisible());
    // Five pictures fill two pages, so the Option6 and Option5 page options show and Option4 stays
    // hidden.
    QVERIFY(form.Option4.isHidden()); // five pictures fill two pages
    // The file names of the visible pictures in pictureWords order.
    const auto shownPictures = [&form] {
        QStringList shown;
        for (const Form6::PictureWord& row : Form6::pictureWords)
            if ((form.*row.picture).isVisible())
                shown.append(QFileInfo((form.*row.picture).picture()->file).fileName());
        return shown;
    };
    input::click(form.Option6);
    QCOMPARE(shownPictures(), QStringList({"rabbit.png", "elephant.svg", "tall.png", "tiny.png"}));
    input::click(form.Option5);
    QCOMPARE(shownPictures(), QStringList{"wide.png"});
}

void TestLessons::theProgramsWordsComeBack_data()
{
    QTest::addColumn<FormId>("screen");
    QTest::newRow("Arabic") << FormId::Form2;
    QTest::newRow("English") << FormId::Form3;
    QTest::newRow("pictures") << FormId::Form6;
}

// What the child can see of every control: shown or not, its text or caption and the letter a
// tile places, a choice, a picture and its border, the list's words.
QStringList TestLessons::looks(ui::Form& form)
{
    QStringList state;
    // Walks every widget under the screen's client area; widgets not of a ui:: class and the
    // overlays drawn by a check are left out.
    for (const QWidget* control : form.client()->findChildren<QWidget*>()) {
        QString look = control->isHidden() ? "hidden" : "shown";
        if (!QByteArray(control->metaObject()->className()).startsWith("ui::") ||
            control->inherits("ui::Celebration") || control->inherits("ui::LetterMark") ||
            control->inherits("ui::CurrentBoxFrame") || control->inherits("ui::TileHelp"))
            continue; // what a check draws over the screen goes by itself
        if (const auto* label = qobject_cast<const ui::Label*>(control))
            look += " " + label->caption() + " " + label->letter();
        else if (const auto* box = qobject_cast<const ui::TextBox*>(control))
            look += " " + box->text();
        else if (const auto* option = qobject_cast<const ui::OptionButton*>(control))
            look += option->text() + (option->value() ? " selected" : "");
        else if (const auto* picture = qobject_cast<const ui::Image*>(control))
            look += QString(" %1 %2 %3")
                        .arg(picture->borderStyle())
                        .arg(quintptr(picture->picture()))
                        .arg(picture->accessibleName());
        else if (const auto* list = qobject_cast<const ui::ListBox*>(control))
            for (int row = -1; row < list->count(); ++row)
                look += " " + (row < 0 ? QString::number(list->ListIndex()) : list->List(row));
        else if (const auto* button = qobject_cast<const ui::CommandButton*>(control))
            look += " " + button->text();
        state << look;
    }
    return state;
}

// A lesson played, then the program's words chosen again: the screen is as the program first
// shows it, its list, tiles, pictures and captions.
void TestLessons::theProgramsWordsComeBack()
{
    QFETCH(FormId, screen);
    ui::Form& form = open(screen);
    // The screen as the program first shows it, before any lesson.
    const QStringList firstSight = looks(form);
    chooseLessons();
    // The lesson must change something visible, or the final comparison would prove nothing.
    QVERIFY(looks(form) != firstSight);
    chooseWord(screen, 0);
    build(screen, lessonOf(screen)->words[0].text, true);
    check(screen, 0);
    // Clearing the lesson after a word has been played must bring back the first look exactly.
    screens::lessons().choose(gameOf(screen), nullptr);
    QCOMPARE(looks(form), firstSight);
}

void TestLessons::aPictureKeepsItsProportions_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRect>("drawn");
    // In a place of 145 x 129 pixels, centred.
    QTest::newRow("very wide") << "wide.png" << QRect(0, 61, 145, 7);
    QTest::newRow("very tall") << "tall.png" << QRect(69, 0, 6, 129);
    QTest::newRow("tiny") << "tiny.png" << QRect(8, 0, 129, 129);
    QTest::newRow("drawing") << "elephant.svg" << QRect(0, 28, 145, 72);
}

void TestLessons::aPictureKeepsItsProportions()
{
    QFETCH(QString, file);
    QFETCH(QRect, drawn);
    const ui::Picture drawing{.file = picture(file)};
    const QImage shown = ui::render(drawing, {145, 129}, 1).toImage();
    // The bounding rectangle of the pixels with alpha above 128, which must be the centred, scaled
    // picture.
    QRect opaque;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y).alpha() > 128)
                opaque |= QRect(x, y, 1, 1);
    QCOMPARE(opaque, drawn);
}

// Enlarged many times, a tiny picture shows its pixels as squares rather than a blur.
void TestLessons::aTinyPictureKeepsItsPixelsSharp()
{
    const ui::Picture drawing{.file = picture("chequered.png")};
    // Each source pixel becomes a 32-by-32 block, so (16,16) is inside the black cell and (48,16)
    // inside the white one, and exactly two colours appear.
    const QImage shown = ui::render(drawing, {128, 128}, 1).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            colours.insert(shown.pixel(x, y));
    QCOMPARE(colours, (QSet<QRgb>{QColor(Qt::white).rgb(), QColor(Qt::black).rgb()}));
    QCOMPARE(shown.pixelColor(16, 16), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(48, 16), QColor(Qt::white));
}

// A file that is no picture is said once on standard error and leaves its place empty; the word
// is still praised.
void TestLessons::aPictureThatDoesNotDecodeShowsNothing()
{
    auto lesson = std::make_shared<packs::Lesson>(*lessonOf(FormId::Form2));
    lesson->words = {{"دب", "", picture("broken.png"), 2}};
    screens::lessons().choose(packs::Game::Arabic, lesson);
    Form2& form = static_cast<Form2&>(open(FormId::Form2));
    chooseWord(FormId::Form2, 0);
    build(FormId::Form2, "دب", true);
    // The warning must begin with the file's path and a colon; ignoreMessage also fails the test
    // if no such warning comes.
    const QRegularExpression reported("^" + QRegularExpression::escape(picture("broken.png")) + ": ");
    QTest::ignoreMessage(QtWarningMsg, reported);
    check(FormId::Form2, 0);
    // Grabbing paints the image, which is when the file is read.
    form.Image20.grab();
    QCOMPARE(form.Label11.caption(), praise + "دب");
    QVERIFY(form.Image20.isVisible());
    QVERIFY(form.Image20.picture());
    const QImage drawn = ui::render(*form.Image20.picture(), form.Image20.size(), 1).toImage();
    // The broken picture leaves its place fully transparent.
    QCOMPARE(drawn.pixelColor(drawn.rect().center()).alpha(), 0);
    // Drawn again at another size, it is neither read nor reported again.
    QTest::failOnWarning(reported);
    ui::render(*form.Image20.picture(), form.Image20.size() / 2, 1);
}

PROGRAM_TEST_MAIN(TestLessons)
#include "tst_lessons.moc"
