/*
 * Exercises the English word-building screen: choosing a word in the list shows one drop box per
 * letter, dragging letter tiles fills boxes, and the check button copies the boxes into Text3,
 * sets the hint in Label11 and shows a picture. Each test starts a fresh program with Form3 shown
 * and Form1 hidden and stops it afterwards. The helpers wrap list choice, tile drags and the check
 * click, and state() snapshots everything visible so a test can compare whole screens before and
 * after an action.
 */
#include "screens/english_words/form3.h"
#include "tests/support/input.h"
#include "tests/support/main.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <map>

using app::FormId;

namespace {

// Both hints are compared verbatim, spacing included; the praise text is followed directly by the
// built word.
const QString praise = QStringLiteral("Very Good . The word is:   ");
const QString tryAgain = QStringLiteral(" The word is rong . Try Again ");

} // namespace

class TestEnglishWords : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void freshScreen();
    void firstFocusIsOnWordList();
    void tilesStandInLetterOrderWithCyclingColours();
    void everyWordIsPraisedWithItsPicture_data();
    void everyWordIsPraisedWithItsPicture();
    void wrongWordsAskForAnotherTry_data();
    void wrongWordsAskForAnotherTry();
    void checkWithoutChoice_data();
    void checkWithoutChoice();
    void keyboardChoosesAWord();
    void choosingAnotherWordKeepsResultAndPicture();
    void secondDropReplacesLetter();
    void dropsElsewhereChangeNothing_data();
    void dropsElsewhereChangeNothing();
    void backEmptiesScreenAndKeepsChoice();
    void pointerMovesNeverChangeHint();

private:
    Form3& form() { return program::screen<Form3>(FormId::Form3); }
    std::array<ui::TextBox*, 6> boxes() { return form().dropBoxes(); }
    std::array<ui::Image*, 17> pictures() { return form().pictures(); }
    ui::Label& tile(QChar letter) { return program::tile(form(), letter); }
    std::vector<ui::Label*> tileRow(int top);
    void choose(const QString& word);
    // One letter a box from the first box on; a blank leaves its box alone.
    void fill(const QString& letters);
    void check() { input::click(form().Command1); }
    int visiblePicture();
    std::size_t visibleBoxes();
    QStringList state();
};

void TestEnglishWords::init()
{
    program::start();
    app::forms().show(FormId::Form3);
    app::hide(FormId::Form1);
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

void TestEnglishWords::cleanup()
{
    program::stop();
}

// Collects the tiles whose y equals ui::pixels(top), sorted left to right, so callers give top in
// the units that function converts.
std::vector<ui::Label*> TestEnglishWords::tileRow(int top)
{
    std::vector<ui::Label*> row;
    for (ui::Label* label : form().client()->findChildren<ui::Label*>())
        if (label->isTile() && label->y() == ui::pixels(top))
            row.push_back(label);
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return row;
}

void TestEnglishWords::choose(const QString& word)
{
    ui::ListBox& list = form().List1;
    input::choose(list, word);
    // Confirms the choice actually selected the word before the test relies on it.
    QCOMPARE(list.List(list.ListIndex()), word);
}

void TestEnglishWords::fill(const QString& letters)
{
    // Letter i goes to box i, so " DOG" leaves the first box alone and fills boxes two to four.
    for (qsizetype i = 0; i < letters.size(); ++i)
        if (letters[i] != u' ')
            input::drag(tile(letters[i]), *boxes()[i]);
}

// Returns the 1-based number of the single shown picture, 0 when none is shown and -1 when several
// are; with only the eighth shown it returns 8.
int TestEnglishWords::visiblePicture()
{
    const auto all = pictures();
    const auto shown =
        std::count_if(all.begin(), all.end(), [](auto* picture) { return !picture->isHidden(); });
    if (shown != 1)
        return shown == 0 ? 0 : -1;
    const auto picture =
        std::find_if(all.begin(), all.end(), [](auto* picture) { return !picture->isHidden(); });
    return int(picture - all.begin()) + 1;
}

std::size_t TestEnglishWords::visibleBoxes()
{
    const auto all = boxes();
    return std::count_if(all.begin(), all.end(), [](auto* box) { return !box->isHidden(); });
}

// Everything the child can see change on this screen.
QStringList TestEnglishWords::state()
{
    // Eleven entries: six boxes, each with "/hidden" when hidden, then Text3, the hint, the list
    // index, visiblePicture() and "1" when this screen is the visible form.
    QStringList seen;
    for (ui::TextBox* box : boxes())
        seen << box->text() + (box->isHidden() ? "/hidden" : "");
    seen << form().Text3.text() << form().Label11.caption() << QString::number(form().List1.ListIndex())
         << QString::number(visiblePicture()) << QString::number(program::visibleForm() == &form());
    return seen;
}

void TestEnglishWords::window()
{
    // The title, including its Arabic part, is compared exactly as written.
    QCOMPARE(form().windowTitle(), QStringLiteral("كَوِّن كلمات  E...سلسلة برامج Marzun"));
    QCOMPARE(form().client()->size(), QSize(580, 398));
    QVERIFY(!(form().windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!form().windowIcon().isNull());
    QCOMPARE(form().Command1.text(), QStringLiteral("الكلمة هي"));
    QCOMPARE(form().Command2.text(), QStringLiteral("BACK"));
}

void TestEnglishWords::freshScreen()
{
    // With no word chosen, the first three boxes show and the other three stay hidden.
    QCOMPARE(visibleBoxes(), 3u);
    for (ui::TextBox* box : {boxes()[0], boxes()[1], boxes()[2]})
        QVERIFY(!box->isHidden());
    for (ui::TextBox* box : boxes())
        QVERIFY(box->text().isEmpty());
    QVERIFY(form().Text3.text().isEmpty());
    QVERIFY(form().Label11.caption().isEmpty());
    QCOMPARE(visiblePicture(), 0);
    QCOMPARE(form().List1.ListIndex(), -1);
    QStringList items;
    for (int i = 0; i < form().List1.count(); ++i)
        items << form().List1.List(i);
    QCOMPARE(items, QStringList({"APPLE", "BABY", "BIRD", "CAR", "CAT", "DOG", "DOOR", "FLOWER", "GIRL",
                                 "HAND", "KEY", "PANANA", "PENCIL", "RABBIT", "SHIP", "TRAIN", "TREE"}));
}

void TestEnglishWords::firstFocusIsOnWordList()
{
    QCOMPARE(QApplication::focusWidget(), &form().List1);
    QTest::keyClick(&form(), Qt::Key_Tab);
    // The hidden boxes come earlier in the keyboard order but are passed over.
    QCOMPARE(QApplication::focusWidget(), &form().Text4);
}

void TestEnglishWords::tilesStandInLetterOrderWithCyclingColours()
{
    // Tile colours repeat every four tiles; the second row starts at the fourth colour, so O gets
    // cycle[3] and P wraps to cycle[0].
    const std::vector<QColor> cycle{{255, 192, 192}, {255, 255, 192}, {192, 192, 255}, {192, 255, 192}};
    const std::map<int, std::pair<QString, std::size_t>> rows{{480, {"ABCDEFGHIJKLMN", 0}},
                                                              {1080, {"OPQRSTUVXWYZ", 3}}};
    for (const auto& [top, expected] : rows) {
        QString letters;
        std::size_t colour = expected.second;
        for (ui::Label* label : tileRow(top)) {
            letters += label->caption();
            // Pixel (3, 3) samples the tile's background colour just inside its corner.
            QCOMPARE(label->grab().toImage().pixelColor(3, 3), cycle[colour++ % cycle.size()]);
        }
        QCOMPARE(letters, expected.first);
    }
}

void TestEnglishWords::everyWordIsPraisedWithItsPicture_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("picture");
    // Each word with the 1-based number of the picture that check shows for it.
    const std::pair<const char*, int> table[] = {
        {"DOOR", 13}, {"RABBIT", 7},  {"CAR", 6},   {"PANANA", 1}, {"APPLE", 4}, {"CAT", 16},
        {"GIRL", 5},  {"PENCIL", 9},  {"HAND", 11}, {"SHIP", 10},  {"KEY", 14},  {"DOG", 3},
        {"BIRD", 2},  {"FLOWER", 15}, {"BABY", 12}, {"TRAIN", 8},  {"TREE", 17}};
    for (const auto& [word, picture] : table)
        QTest::newRow(word) << QString(word) << picture;
}

void TestEnglishWords::everyWordIsPraisedWithItsPicture()
{
    QFETCH(QString, word);
    QFETCH(int, picture);
    choose(word);
    QCOMPARE(visibleBoxes(), std::size_t(word.size()));
    fill(word);
    // Checking twice must give the same result, so a check does not consume the filled boxes.
    for (int press = 0; press < 2; ++press) {
        check();
        QCOMPARE(form().Text3.text(), word);
        QCOMPARE(form().Label11.caption(), praise + word);
        QCOMPARE(visiblePicture(), picture);
        // The picture's accessible name ties the shown image to the word.
        QCOMPARE(pictures()[picture - 1]->accessibleName(), word);
    }
}

void TestEnglishWords::wrongWordsAskForAnotherTry_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("built");
    QTest::addColumn<int>("picture");
    // Before each row KEY has been built, so its picture (14) stands unless a table word replaces it.
    QTest::newRow("CAT for CAR") << "CAR"
                                 << "CAT"
                                 << "CAT" << 16;
    QTest::newRow("RAB for RABBIT") << "RABBIT"
                                    << "RAB"
                                    << "RAB" << 14;
    // The blank leaves box one empty, and the built text is just the letters of the filled boxes.
    QTest::newRow("DOG in boxes 2 to 4 for DOOR") << "DOOR"
                                                  << " DOG"
                                                  << "DOG" << 3;
    QTest::newRow("BANANA for PANANA") << "PANANA"
                                       << "BANANA"
                                       << "BANANA" << 14;
}

void TestEnglishWords::wrongWordsAskForAnotherTry()
{
    QFETCH(QString, chosen);
    QFETCH(QString, letters);
    QFETCH(QString, built);
    QFETCH(int, picture);
    // Building KEY first puts picture 14 on screen so each row can show whether it is kept or
    // replaced.
    choose("KEY");
    fill("KEY");
    check();
    QCOMPARE(visiblePicture(), 14);
    choose(chosen);
    fill(letters);
    check();
    QCOMPARE(form().Text3.text(), built);
    QCOMPARE(form().Label11.caption(), tryAgain);
    QCOMPARE(visiblePicture(), picture);
}

void TestEnglishWords::checkWithoutChoice_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("picture");
    // With no choice the word to match is the empty text, which only empty boxes build.
    QTest::newRow("empty boxes") << "" << praise << 0;
    // CAT is a word in the picture table, so its picture shows even though the hint asks for
    // another try.
    QTest::newRow("CAT") << "CAT" << tryAgain << 16;
    // XYZ matches no word, so no picture shows.
    QTest::newRow("XYZ") << "XYZ" << tryAgain << 0;
}

void TestEnglishWords::checkWithoutChoice()
{
    QFETCH(QString, letters);
    QFETCH(QString, message);
    QFETCH(int, picture);
    fill(letters);
    check();
    QCOMPARE(form().Text3.text(), letters);
    QCOMPARE(form().Label11.caption(), message);
    QCOMPARE(visiblePicture(), picture);
}

void TestEnglishWords::keyboardChoosesAWord()
{
    // End selects the last item, TREE, and shows four boxes; the box count follows every keyboard
    // change of the choice.
    QTest::keyClick(&form().List1, Qt::Key_End);
    QCOMPARE(form().List1.List(form().List1.ListIndex()), QStringLiteral("TREE"));
    QCOMPARE(visibleBoxes(), 4u);
    QTest::keyClick(&form().List1, Qt::Key_Home);
    QCOMPARE(form().List1.List(form().List1.ListIndex()), QStringLiteral("APPLE"));
    QCOMPARE(visibleBoxes(), 5u);
    // Up on the first item stays on APPLE, so the following Down lands on BABY.
    QTest::keyClick(&form().List1, Qt::Key_Up);
    QTest::keyClick(&form().List1, Qt::Key_Down);
    QCOMPARE(form().List1.List(form().List1.ListIndex()), QStringLiteral("BABY"));
    QCOMPARE(visibleBoxes(), 4u);
}

void TestEnglishWords::choosingAnotherWordKeepsResultAndPicture()
{
    choose("RABBIT");
    fill("RABBIT");
    check();
    choose("CAR");
    // Choosing CAR empties and resizes the boxes and clears the hint but keeps RABBIT in Text3 and
    // its picture; 3 is CAR's list index.
    QCOMPARE(state(),
             QStringList({"", "", "", "/hidden", "/hidden", "/hidden", "RABBIT", "", "3", "7", "1"}));
    choose("FLOWER");
    // FLOWER, at index 7, needs all six boxes.
    QCOMPARE(state(), QStringList({"", "", "", "", "", "", "RABBIT", "", "7", "7", "1"}));
}

void TestEnglishWords::secondDropReplacesLetter()
{
    input::drag(tile('C'), form().Text1);
    // A second drop on the same box replaces its letter rather than adding to it.
    input::drag(tile('D'), form().Text1);
    input::drag(tile('A'), form().Text2);
    // The same tile can fill several boxes, so tiles are not used up by a drop.
    input::drag(tile('A'), form().Text4);
    QCOMPARE(form().Text1.text(), QStringLiteral("D"));
    QCOMPARE(form().Text2.text(), QStringLiteral("A"));
    QCOMPARE(form().Text4.text(), QStringLiteral("A"));
}

void TestEnglishWords::dropsElsewhereChangeNothing_data()
{
    QTest::addColumn<QString>("target");
    for (const char* target : {"the tile itself", "another tile", "result box", "word list", "check button",
                               "back button", "hint label", "visible picture", "hidden box", "free area"})
        QTest::newRow(target) << QString(target);
}

void TestEnglishWords::dropsElsewhereChangeNothing()
{
    QFETCH(QString, target);
    Form3& f = form();
    const auto centre = [&](QWidget& widget) { return widget.geometry().center(); };
    const std::map<QString, QPoint> places{// Further from the press than a tap goes.
                                           {"the tile itself", f.Label15.geometry().topLeft() + QPoint(2, 2)},
                                           {"another tile", centre(f.Label19)},
                                           {"result box", centre(f.Text3)},
                                           {"word list", centre(f.List1)},
                                           {"check button", centre(f.Command1)},
                                           {"back button", centre(f.Command2)},
                                           {"hint label", centre(f.Label11)},
                                           {"visible picture", centre(f.Image14)},
                                           {"hidden box", centre(f.Text5)},
                                           {"free area", QPoint(10, 10)}};
    // A built word gives a non-empty state, so any change caused by the stray drop would show.
    choose("KEY");
    fill("KEY");
    check();
    const QStringList before = state();
    // Each drag starts on Label15 and ends at the target point, which is in the form's client
    // coordinates.
    input::dragTo(f.Label15, places.at(target));
    QCOMPARE(state(), before);
}

void TestEnglishWords::backEmptiesScreenAndKeepsChoice()
{
    choose("RABBIT");
    fill("RABBIT");
    check();
    bool menuShownBeforeHiding = false;
    // Records, at the moment this screen hides, whether the menu form is already visible, proving
    // the menu appears before the screen goes away.
    struct HideWatch : QObject {
        bool& seen;
        explicit HideWatch(bool& seen)
            : seen(seen)
        {
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide) {
                const ui::Form* menu = app::forms().instance(FormId::Form4);
                seen = menu && menu->isVisible();
            }
            return false;
        }
    } watch(menuShownBeforeHiding);
    form().installEventFilter(&watch);
    input::click(form().Command2);
    form().removeEventFilter(&watch);
    QVERIFY(menuShownBeforeHiding);
    QCOMPARE(program::visibleForm(), app::forms().instance(FormId::Form4));
    // Going back empties the boxes, result and hint, hides the picture and this screen, but keeps
    // RABBIT's list index 13.
    QCOMPARE(state(), QStringList({"", "", "", "", "", "", "", "", "13", "0", "0"}));
    // Several more round trips must not add list items again, as the later count of 17 confirms.
    for (int visit = 0; visit < 3; ++visit) {
        app::forms().show(FormId::Form3);
        app::hide(FormId::Form4);
        input::click(form().Command2);
    }
    app::forms().show(FormId::Form3);
    app::hide(FormId::Form4);
    QCOMPARE(form().List1.count(), 17);
    check();
    // Checking with RABBIT still chosen but empty boxes builds nothing and asks for another try,
    // with no picture.
    QCOMPARE(state(), QStringList({"", "", "", "", "", "", "", tryAgain, "13", "0", "1"}));
}

void TestEnglishWords::pointerMovesNeverChangeHint()
{
    choose("DOG");
    fill("DOG");
    check();
    const QString shown = form().Label11.caption();
    QCOMPARE(shown, praise + "DOG");
    // Hovering over every visible direct child and two client corners covers the places where a
    // hint could be changed.
    for (QWidget* control : form().client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            input::hover(*control);
    input::hover(*form().client(), {10, 10});
    input::hover(*form().client(), {570, 390});
    QCOMPARE(form().Label11.caption(), shown);
}

PROGRAM_TEST_MAIN(TestEnglishWords)
#include "tst_english_words.moc"
