/*
 * Tests the Arabic word-building screen through simulated input. Each test starts the program and
 * shows Form2 in place of Form1, then picks words from the list, drags letter tiles into the
 * letter boxes and presses the check button. It compares the result box, the hint label and the
 * shown pictures with fixed texts. tilesSpelling, build and spell turn a word into drags, so most
 * tests depend on the tiles' captions, and shownPictures numbers the pictures from 1 in the order
 * pictures() gives them. cleanup stops the program, so the next test sees a fresh screen.
 */
#include "screens/arabic_words/form2.h"
#include "tests/support/answers.h"
#include "tests/support/input.h"
#include "tests/support/main.h"

#include "screens/main_menu/form4.h"

#include <QApplication>
#include <QTest>

#include <functional>

using Tile = ui::Label screens::ArabicLetterTiles::*;
// Registers the pointer-to-member type, so that data rows can carry which tile to drag.
Q_DECLARE_METATYPE(Tile)

namespace {

// The hint shown while the pointer is over no control, as hoverHints expects for the free area and
// for a hidden picture's place.
const QString saying =
    QStringLiteral("قال رسول الله صلى الله عليه وسلم : اطلبوا العلم من المهد إلى اللحد . ");
// The hint that the tatweel-and-yeh tile shows in place of the last answer.
const QString yehHint = QStringLiteral("ياء تكتب في وسط وآخر الكلمة");
// The instruction label's caption, checked on first sight and again after coming back from the
// menu.
const QString instruction =
    QStringLiteral("من مربع الكلمات حدد الكلمة المطلوب تكوينها . ثم اضغط مع السحب على الحرف الذي تريده ثم "
                   "ألقه في المربع المخصص له كي تكون الكلمة المطلوبة . ");

// Runs a check at the moment the main menu appears.
class MenuShowWatch : public QObject {
public:
    explicit MenuShowWatch(std::function<void()> check)
        : check_(std::move(check))
    {
        // Filters the events of the whole application, because the menu form is made and shown by
        // the program, not by the test.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The check runs when the menu's Show event arrives, so it sees the screen as it is at
        // that moment; the event is never consumed.
        if (event->type() == QEvent::Show && qobject_cast<Form4*>(watched))
            check_();
        return false;
    }

private:
    std::function<void()> check_;
};

} // namespace

class TestArabicWords : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstSight();
    void listShowsWordsInArabicOrder();
    void buildsEveryListedWord_data();
    void buildsEveryListedWord();
    void pictureFollowsTheBuiltWord_data();
    void pictureFollowsTheBuiltWord();
    void plainYehIsNotTheMedialYeh();
    void emptyBoxesAreSkipped();
    void emptyCheck_data();
    void emptyCheck();
    void choosingAWordPreparesItsBoxes_data();
    void choosingAWordPreparesItsBoxes();
    void choosingAWordKeepsTheLastAnswer();
    void dropCopiesTheWholeCaption_data();
    void dropCopiesTheWholeCaption();
    void dropsElsewhereChangeNothing_data();
    void dropsElsewhereChangeNothing();
    void hoverHints_data();
    void hoverHints();
    void focusOrder_data();
    void focusOrder();
    void backCleansTheScreenAndKeepsTheChoice();

private:
    Form2& screen() { return program::screen<Form2>(app::FormId::Form2); }
    QList<ui::Label*> tilesSpelling(const QString& word);
    void choose(const QString& text);
    void build(const QList<ui::Label*>& tiles);
    void spell(const QString& text) { build(tilesSpelling(text)); }
    void check() { input::click(screen().Command1); }
    QList<int> shownPictures();
    QList<ui::TextBox*> shownLetterBoxes();
};

void TestArabicWords::init()
{
    program::start();
    // As the main menu opens it: the new screen shown, the one left hidden.
    app::forms().show(app::FormId::Form2);
    app::forms().hide(app::FormId::Form1);
    QVERIFY(QTest::qWaitForWindowExposed(&screen()));
}

void TestArabicWords::cleanup()
{
    program::stop();
}

// The tiles that spell a word, first letter first: at each place, the tile with the longest
// caption that the rest of the word begins with.
QList<ui::Label*> TestArabicWords::tilesSpelling(const QString& word)
{
    // At each place the longest matching caption wins: where the rest of the word starts with
    // tatweel and yeh, a tile captioned with both (two units) beats a one-unit tile, and at
    // advances by 2. Captions that end in a line break never match a listed word, which has none,
    // so those tiles are dragged only from explicit lists.
    QList<ui::Label*> tiles;
    for (qsizetype at = 0; at < word.size();) {
        ui::Label* longest = nullptr;
        for (ui::Label* tile : screen().findChildren<ui::Label*>()) {
            if (tile->isTile() && QStringView(word).sliced(at).startsWith(tile->caption()) &&
                (!longest || tile->caption().size() > longest->caption().size()))
                longest = tile;
        }
        // A letter that no tile starts with ends the run, rather than building a shorter word.
        if (!longest)
            qFatal("no tile for the letter at %lld of %s", at, qPrintable(word));
        tiles.append(longest);
        at += longest->caption().size();
    }
    return tiles;
}

void TestArabicWords::choose(const QString& text)
{
    ui::ListBox& list = screen().List1;
    input::choose(list, text);
    // Reads the selected row's text back, to confirm that the click selected the intended word.
    QCOMPARE(list.List(list.ListIndex()), text);
}

void TestArabicWords::build(const QList<ui::Label*>& tiles)
{
    // Tile i goes to box i in the order letterBoxes gives them, so at most eight tiles can be
    // built.
    const std::array<ui::TextBox*, 8> boxes = screen().letterBoxes();
    for (qsizetype i = 0; i < tiles.size(); ++i)
        input::drag(*tiles[i], *boxes[i]);
}

QList<int> TestArabicWords::shownPictures()
{
    QList<int> shown;
    const std::array<ui::Image*, 19> pictures = screen().pictures();
    // The numbers are 1-based positions in pictures(), and the data rows' picture numbers use the
    // same positions.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!pictures[i]->isHidden())
            shown.append(int(i) + 1);
    }
    return shown;
}

QList<ui::TextBox*> TestArabicWords::shownLetterBoxes()
{
    QList<ui::TextBox*> shown;
    for (ui::TextBox* box : screen().letterBoxes()) {
        if (!box->isHidden())
            shown.append(box);
    }
    return shown;
}

void TestArabicWords::firstSight()
{
    Form2& form = screen();
    QCOMPARE(form.windowTitle(), QStringLiteral("كون كلمات عربي...سلسلة برامج Marzun"));
    // The client size in pixels at the 96 DPI that the test main sets.
    QCOMPARE(form.client()->size(), QSize(581, 455));
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.Label30.caption(), instruction);
    QCOMPARE(form.List1.count(), 16);
    QCOMPARE(form.List1.ListIndex(), -1);
    // Before any word is chosen three letter boxes show; Text3, the result box, shows as well but
    // is empty.
    QCOMPARE(shownLetterBoxes(), (QList<ui::TextBox*>{&form.Text1, &form.Text2, &form.Text4}));
    QVERIFY(!form.Text3.isHidden());
    QCOMPARE(form.Text3.text(), QString());
    QCOMPARE(form.Label11.caption(), QString());
    QCOMPARE(shownPictures(), QList<int>{});
    QCOMPARE(QApplication::focusWidget(), &form.Command1);
}

void TestArabicWords::listShowsWordsInArabicOrder()
{
    // The sixteen words in the order the list must show them, with tatweels kept as the table
    // writes them.
    const QStringList expected{"ارنب",  "الـيد", "باب", "بنت", "تفاحة", "ساعة",  "سفـينة", "سـيارة",
                               "عصفور", "قطار",  "قطة", "كلب", "مرسام", "مفتاح", "موز",    "وردة"};
    QStringList shown;
    ui::ListBox& list = screen().List1;
    for (int row = 0; row < list.count(); ++row)
        shown.append(list.List(row));
    QCOMPARE(shown, expected);
}

void TestArabicWords::buildsEveryListedWord_data()
{
    QTest::addColumn<QString>("word");
    // The 1-based position of the only picture that must show after a correct check; it does not
    // follow the row order, since ship is 19 and clock is 18.
    QTest::addColumn<int>("picture");
    QTest::newRow("banana") << QStringLiteral("موز") << 1;
    QTest::newRow("bird") << QStringLiteral("عصفور") << 2;
    QTest::newRow("dog") << QStringLiteral("كلب") << 3;
    QTest::newRow("apple") << QStringLiteral("تفاحة") << 4;
    QTest::newRow("girl") << QStringLiteral("بنت") << 5;
    QTest::newRow("car") << QStringLiteral("سـيارة") << 6;
    QTest::newRow("rabbit") << QStringLiteral("ارنب") << 7;
    QTest::newRow("train") << QStringLiteral("قطار") << 8;
    QTest::newRow("pencil") << QStringLiteral("مرسام") << 9;
    QTest::newRow("ship") << QStringLiteral("سفـينة") << 19;
    QTest::newRow("hand") << QStringLiteral("الـيد") << 11;
    QTest::newRow("clock") << QStringLiteral("ساعة") << 18;
    QTest::newRow("door") << QStringLiteral("باب") << 13;
    QTest::newRow("key") << QStringLiteral("مفتاح") << 14;
    QTest::newRow("flower") << QStringLiteral("وردة") << 15;
    QTest::newRow("cat") << QStringLiteral("قطة") << 16;
}

void TestArabicWords::buildsEveryListedWord()
{
    QFETCH(QString, word);
    QFETCH(int, picture);
    choose(word);
    // One box per tile, so a word that has a tile covering two characters gets fewer boxes than
    // characters.
    QCOMPARE(shownLetterBoxes().size(), int(tilesSpelling(word).size()));
    spell(word);
    check();
    QCOMPARE(screen().Text3.text(), word);
    QCOMPARE(screen().Label11.caption(), praise + word);
    QCOMPARE(shownPictures(), QList<int>{picture});
}

void TestArabicWords::pictureFollowsTheBuiltWord_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("built");
    QTest::addColumn<int>("picture");
    QTest::newRow("dog for the cat") << QStringLiteral("قطة") << QStringLiteral("كلب") << 3;
    QTest::newRow("clock for the train") << QStringLiteral("قطار") << QStringLiteral("ساعة") << 18;
    QTest::newRow("train for the clock") << QStringLiteral("ساعة") << QStringLiteral("قطار") << 8;
    QTest::newRow("child for the door") << QStringLiteral("باب") << QStringLiteral("طفل") << 12;
    QTest::newRow("tree for the flower") << QStringLiteral("وردة") << QStringLiteral("شجرة") << 17;
    QTest::newRow("child with no word chosen") << QString() << QStringLiteral("طفل") << 12;
}

void TestArabicWords::pictureFollowsTheBuiltWord()
{
    QFETCH(QString, chosen);
    QFETCH(QString, built);
    QFETCH(int, picture);
    // An earlier check of the door word shows picture 13 first, so the comparison shows that the
    // new picture replaces it rather than joining it.
    spell("باب");
    check();
    if (!chosen.isEmpty())
        choose(chosen);
    spell(built);
    check();
    // A wrong word still shows the picture of the word actually built, even child and tree, which
    // are not in the list.
    QCOMPARE(screen().Label11.caption(), tryAgain + built);
    QCOMPARE(shownPictures(), QList<int>{picture});
}

void TestArabicWords::plainYehIsNotTheMedialYeh()
{
    Form2& form = screen();
    choose("موز");
    spell("موز");
    check();
    choose("سـيارة");
    screens::ArabicLetterTiles& tiles = form.Tiles;
    // The plain yeh tile's caption ends in a line break, so the built text keeps it and no longer
    // equals the car word; the banana picture from the first check stays.
    build({&tiles.Label13, &tiles.Label31, &tiles.Label1, &tiles.Label10, &tiles.Label29});
    check();
    const QString built = QStringLiteral("سي\r\nارة");
    QCOMPARE(form.Text3.text(), built);
    QCOMPARE(form.Label11.caption(), tryAgain + built);
    QCOMPARE(shownPictures(), QList<int>{1});
}

void TestArabicWords::emptyBoxesAreSkipped()
{
    Form2& form = screen();
    choose("عصفور");
    // The second drop on Text1 replaces the first, and the empty boxes between Text1, Text4 and
    // Text6 are skipped, so the check joins three letters into the dog word although the bird is
    // chosen.
    input::drag(form.Tiles.Label12, form.Text1);
    input::drag(form.Tiles.Label23, form.Text1);
    input::drag(form.Tiles.Label24, form.Text4);
    input::drag(form.Tiles.Label2, form.Text6);
    check();
    QCOMPARE(form.Text3.text(), QStringLiteral("كلب"));
    QCOMPARE(form.Label11.caption(), tryAgain + "كلب");
    QCOMPARE(shownPictures(), QList<int>{3});
}

void TestArabicWords::emptyCheck_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("pictures");
    // With no word chosen the list yields the empty text, which the empty built word equals.
    QTest::newRow("no word chosen") << "" << praise << QList<int>{};
    QTest::newRow("word chosen") << "موز" << tryAgain << QList<int>{13};
}

void TestArabicWords::emptyCheck()
{
    QFETCH(QString, chosen);
    QFETCH(QString, answer);
    QFETCH(QList<int>, pictures);
    if (!chosen.isEmpty()) {
        // A check of the door word shows picture 13 first; an empty check with a word chosen fails
        // and leaves that picture, while with nothing chosen the empty check passes and no picture
        // shows.
        choose("باب");
        spell("باب");
        check();
        choose(chosen);
    }
    check();
    QCOMPARE(screen().Text3.text(), QString());
    QCOMPARE(screen().Label11.caption(), answer);
    QCOMPARE(shownPictures(), pictures);
}

void TestArabicWords::choosingAWordPreparesItsBoxes_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("boxes");
    QTest::newRow("three letters") << "قطة" << 3;
    QTest::newRow("four letters") << "وردة" << 4;
    QTest::newRow("five letters") << "مفتاح" << 5;
}

void TestArabicWords::choosingAWordPreparesItsBoxes()
{
    QFETCH(QString, word);
    QFETCH(int, boxes);
    Form2& form = screen();
    // Letters left in the boxes from the bird word show that choosing a word clears every box and
    // the hint.
    choose("عصفور");
    spell("عصفور");
    choose(word);
    const std::array<ui::TextBox*, 8> letterBoxes = form.letterBoxes();
    // Exactly the first boxes that letterBoxes lists, as many as the chosen word needs.
    QCOMPARE(shownLetterBoxes(), QList<ui::TextBox*>(letterBoxes.begin(), letterBoxes.begin() + boxes));
    for (ui::TextBox* box : letterBoxes)
        QCOMPARE(box->text(), QString());
    QCOMPARE(form.Label11.caption(), QString());
}

void TestArabicWords::choosingAWordKeepsTheLastAnswer()
{
    Form2& form = screen();
    choose("قطار");
    spell("قطار");
    check();
    // Choosing another word clears the hint, but leaves the result box and the picture of the last
    // check.
    choose("مفتاح");
    QCOMPARE(form.Text3.text(), QStringLiteral("قطار"));
    QCOMPARE(shownPictures(), QList<int>{8});
    QCOMPARE(form.Label11.caption(), QString());
}

void TestArabicWords::dropCopiesTheWholeCaption_data()
{
    QTest::addColumn<Tile>("tile");
    QTest::addColumn<QString>("text");
    QTest::newRow("alef") << &screens::ArabicLetterTiles::Label1 << "ا";
    QTest::newRow("tatweel and yeh") << &screens::ArabicLetterTiles::Label32 << "ـي";
    QTest::newRow("yeh") << &screens::ArabicLetterTiles::Label31 << "ي\r\n";
    QTest::newRow("tatweel and yeh with hamza") << &screens::ArabicLetterTiles::Label33 << "ـئ\r\n";
    QTest::newRow("hamza") << &screens::ArabicLetterTiles::Label34 << "ء\r\n";
    QTest::newRow("waw with hamza") << &screens::ArabicLetterTiles::Label35 << "ؤ\r\n";
}

void TestArabicWords::dropCopiesTheWholeCaption()
{
    QFETCH(Tile, tile);
    QFETCH(QString, text);
    Form2& form = screen();
    // The ب tile goes into Text2 first, so the comparison shows that the drop replaces the text
    // whole, with any tatweel or trailing line break, rather than adding to it.
    input::drag(form.Tiles.Label2, form.Text2);
    input::drag(form.Tiles.*tile, form.Text2);
    QCOMPARE(form.Text2.text(), text);
}

void TestArabicWords::dropsElsewhereChangeNothing_data()
{
    QTest::addColumn<QPoint>("at");
    // Client points in twips, none of them on a shown letter box; a drop there must change no text
    // and leave the list whole.
    QTest::newRow("result box") << input::twips(1200, 3100);
    QTest::newRow("word list") << input::twips(7500, 5100);
    // A letter box that is hidden while no word is chosen must not take the drop.
    QTest::newRow("hidden box") << input::twips(5700, 3100);
    QTest::newRow("another tile") << input::twips(6780, 1140);
    QTest::newRow("free area") << input::twips(60, 840);
}

void TestArabicWords::dropsElsewhereChangeNothing()
{
    QFETCH(QPoint, at);
    Form2& form = screen();
    input::dragTo(form.Tiles.Label1, at);
    QCOMPARE(form.Text3.text(), QString());
    for (ui::TextBox* box : form.letterBoxes())
        QCOMPARE(box->text(), QString());
    QCOMPARE(form.List1.count(), 16);
    // Dropping on another tile leaves that tile's caption as it was.
    QCOMPARE(form.Tiles.Label2.caption(), QStringLiteral("ب"));
}

void TestArabicWords::hoverHints_data()
{
    // Over any control the hint keeps the last answer, except the tatweel-and-yeh tile, which
    // gives its own hint; over empty client area, and over a hidden picture's place, the saying
    // appears.
    const QString answer = praise + "موز";
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("hint");
    QTest::newRow("tile ا") << input::twips(7260, 1140) << answer;
    QTest::newRow("tile ي") << input::twips(780, 1740) << answer;
    QTest::newRow("tile ـي") << input::twips(5100, 2340) << yehHint;
    QTest::newRow("drop box") << input::twips(7860, 3120) << answer;
    QTest::newRow("result box") << input::twips(1200, 3120) << answer;
    QTest::newRow("shown picture") << input::twips(3780, 5700) << answer;
    QTest::newRow("hint label") << input::twips(500, 3800) << answer;
    QTest::newRow("instruction") << input::twips(300, 300) << answer;
    QTest::newRow("check button") << input::twips(7560, 4080) << answer;
    QTest::newRow("word list") << input::twips(7500, 5100) << answer;
    QTest::newRow("free area") << input::twips(60, 840) << saying;
    QTest::newRow("hidden picture's place") << input::twips(2800, 6000) << saying;
}

void TestArabicWords::hoverHints()
{
    QFETCH(QPoint, at);
    QFETCH(QString, hint);
    choose("موز");
    spell("موز");
    check();
    // The point is in client coordinates, as twips gives them, so the hover goes to the client at
    // that place.
    input::hover(*screen().client(), at);
    QCOMPARE(screen().Label11.caption(), hint);
}

void TestArabicWords::focusOrder_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("order");
    // With no word chosen the walk visits only the three shown letter boxes; a five-letter word
    // adds Text5 and Text6. Each list ends back at Command1, so the tab order closes on itself.
    const QStringList three{"Command1", "Text3", "Text2", "Text1", "Text4", "List1", "Command2", "Command1"};
    const QStringList five{"Command1", "Text3", "Text2", "Text1",    "Text4",
                           "Text5",    "Text6", "List1", "Command2", "Command1"};
    QTest::newRow("no word chosen") << "" << three;
    QTest::newRow("five letters") << "تفاحة" << five;
}

void TestArabicWords::focusOrder()
{
    QFETCH(QString, word);
    QFETCH(QStringList, order);
    Form2& form = screen();
    const QHash<QWidget*, QString> names{
        {&form.Command1, "Command1"}, {&form.Command2, "Command2"}, {&form.List1, "List1"},
        {&form.Text1, "Text1"},       {&form.Text2, "Text2"},       {&form.Text3, "Text3"},
        {&form.Text4, "Text4"},       {&form.Text5, "Text5"},       {&form.Text6, "Text6"}};
    if (!word.isEmpty())
        choose(word);
    check();
    // The walk starts from the focus left by the check; a widget not in names is recorded as other
    // and fails the comparison.
    QStringList visited{names.value(QApplication::focusWidget())};
    while (visited.size() < order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(names.value(QApplication::focusWidget(), "other"));
        // Tabbing into the list must clear the hint that the check left.
        if (visited.back() == "List1")
            QCOMPARE(form.Label11.caption(), QString());
    }
    QCOMPARE(visited, order);
}

void TestArabicWords::backCleansTheScreenAndKeepsTheChoice()
{
    Form2& form = screen();
    choose("عصفور");
    spell("عصفور");
    check();
    bool hiddenBeforeMenu = false;
    QString resultWhenMenuShown;
    {
        // These values are captured when the menu's Show event arrives, while the back button's
        // handler is still running.
        const MenuShowWatch watch([&] {
            hiddenBeforeMenu = form.isHidden();
            resultWhenMenuShown = form.Text3.text();
        });
        // The watch ends with the block right after the click, so its filter sees only this switch
        // of screens.
        input::click(form.Command2);
    }
    QVERIFY(hiddenBeforeMenu);
    QCOMPARE(resultWhenMenuShown, QStringLiteral("عصفور")); // emptied only once the menu is up
    QCOMPARE(program::visibleForm(), app::forms().instance(app::FormId::Form4));
    QVERIFY(form.isHidden());
    for (ui::TextBox* box : {&form.Text1, &form.Text2, &form.Text3, &form.Text4, &form.Text5, &form.Text6,
                             &form.Text7, &form.Text8, &form.Text9})
        QCOMPARE(box->text(), QString());
    QCOMPARE(form.Label11.caption(), QString());
    QCOMPARE(shownPictures(), QList<int>{});

    // Reopened as the menu would reopen it: the same form comes back with the bird still chosen,
    // so its five letter boxes show, empty.
    app::forms().show(app::FormId::Form2);
    app::forms().hide(app::FormId::Form4);
    QCOMPARE(&screen(), &form);
    QCOMPARE(program::visibleForm(), &form);
    QCOMPARE(form.List1.count(), 16);
    QCOMPARE(form.List1.List(form.List1.ListIndex()), QStringLiteral("عصفور"));
    QCOMPARE(shownLetterBoxes().size(), 5);
    QCOMPARE(form.Label30.caption(), instruction);
}

// Uses the program's own test main, so the hooks are installed before any control is made.
PROGRAM_TEST_MAIN(TestArabicWords)
#include "tst_arabic_words.moc"
