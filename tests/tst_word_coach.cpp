// What the three word screens show of a check besides its answer: the celebration of a right word,
// the marks on the wrong letters and the tile shown after two tries. Everything is driven by the
// child's input and judged by the pixels the child would see.
#include "tests/support/input.h"
#include "tests/support/main.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/optionbutton.h"
#include "ui/play/celebration.h"
#include "ui/play/play.h"
#include "ui/textbox.h"
#include "ui/zoom.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QVariantAnimation>

#include <algorithm>

using app::FormId;

namespace {

// A word of a list, or the picture of a word, as the child reaches it.
void chooseWord(ui::Form& form, const QString& word)
{
    if (auto* list = form.findChild<ui::ListBox*>()) {
        input::choose(*list, word);
        return;
    }
    const QList<ui::OptionButton*> options = form.findChildren<ui::OptionButton*>();
    for (ui::OptionButton* group : options) {
        if (!group->isVisibleTo(&form) || group->text() == "1")
            continue;
        input::click(*group);
        for (ui::OptionButton* page : options) {
            if (!page->isVisibleTo(&form) || page->parentWidget() == group->parentWidget())
                continue;
            input::click(*page);
            for (ui::Image* picture : form.findChildren<ui::Image*>()) {
                if (picture->isVisibleTo(&form) && picture->accessibleName() == word) {
                    input::click(*picture);
                    return;
                }
            }
        }
    }
    qFatal("no picture of %s", qPrintable(word));
}

// The shown drop boxes in the order of the word's letters: Arabic from the right, English from the left.
QList<ui::TextBox*> letterBoxes(ui::Form& form)
{
    QList<ui::TextBox*> boxes;
    for (ui::TextBox* box : form.findChildren<ui::TextBox*>())
        if (box->isDropBox() && box->isVisibleTo(&form))
            boxes.append(box);
    const bool rightToLeft = app::forms().instance(FormId::Form3) != &form;
    std::ranges::sort(boxes, [&](const ui::TextBox* a, const ui::TextBox* b) {
        return rightToLeft ? a->x() > b->x() : a->x() < b->x();
    });
    return boxes;
}

QStringList textsOf(const QList<ui::TextBox*>& boxes)
{
    QStringList texts;
    for (const ui::TextBox* box : boxes)
        texts.append(box->text());
    return texts;
}

// Each letter into its box; an empty one leaves its box as it is.
void build(ui::Form& form, const QStringList& letters)
{
    const QList<ui::TextBox*> boxes = letterBoxes(form);
    for (qsizetype place = 0; place < letters.size(); ++place)
        if (!letters[place].isEmpty())
            input::drag(program::tile(form, letters[place]), *boxes[place]);
}

// The check button, or on the picture game the word button that shows.
void check(ui::Form& form)
{
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->isVisible() &&
            (button->text() == "الكلمة هي" || button->text().startsWith("الصورة هي"))) {
            input::click(*button);
            return;
        }
    }
    qFatal("no check button");
}

// The screen opened, the word chosen unless it is empty, the letters built and checked.
ui::Form& played(FormId screen, const QString& chosen, const QStringList& letters)
{
    ui::Form& form = program::open(screen);
    if (!chosen.isEmpty())
        chooseWord(form, chosen);
    build(form, letters);
    check(form);
    return form;
}

ui::Label& hintLabel(ui::Form& form)
{
    for (ui::Label* label : form.findChildren<ui::Label*>())
        if (label->caption().startsWith("أحسنت") || label->caption().startsWith("Very Good"))
            return *label;
    qFatal("no praise shows");
}

QImage shot(ui::Form& form)
{
    return form.client()->grab().toImage();
}

QRect placeOf(const QWidget& control)
{
    const auto& form = static_cast<const ui::Form&>(*control.window());
    return {control.mapTo(form.client(), QPoint()), control.size()};
}

// The rows just above the control, at its middle, up to this far.
template <class Colour> int countAbove(const QImage& image, const QWidget& control, int reach, Colour colour)
{
    const QRect place = placeOf(control);
    int found = 0;
    for (int y = place.top() - reach; y < place.top(); ++y)
        found += colour(QColor(image.pixel(place.center().x(), y)));
    return found;
}

// The columns just inside the control's left edge, at its middle, up to this far: clear of a box's
// letter, which stands in its centre.
template <class Colour> int countWithin(const QImage& image, const QWidget& control, int reach, Colour colour)
{
    const QRect place = placeOf(control);
    int found = 0;
    for (int x = place.left(); x < place.left() + reach; ++x)
        found += colour(QColor(image.pixel(x, place.center().y())));
    return found;
}

bool red(const QColor& c)
{
    return c.red() > 180 && c.green() < 80 && c.blue() < 80;
}

bool green(const QColor& c)
{
    return c.green() > 130 && c.red() < 100 && c.blue() < 120;
}

bool marked(const QImage& image, const ui::TextBox& box)
{
    return countWithin(image, box, ui::scaled(6), red) > 0;
}

QList<int> markedPlaces(ui::Form& form)
{
    const QImage image = shot(form);
    QList<int> places;
    const QList<ui::TextBox*> boxes = letterBoxes(form);
    for (qsizetype place = 0; place < boxes.size(); ++place)
        if (marked(image, *boxes[place]))
            places.append(int(place));
    return places;
}

// The tiles with the green ring about them.
QStringList ringedTiles(ui::Form& form)
{
    const QImage image = shot(form);
    QStringList ringed;
    for (ui::Label* label : form.findChildren<ui::Label*>())
        if (label->isTile() && countAbove(image, *label, ui::scaled(7), green) > 0)
            ringed.append(label->caption());
    return ringed;
}

ui::Celebration* celebration(ui::Form& form)
{
    return form.findChild<ui::Celebration*>();
}

bool celebrating(ui::Form& form)
{
    return celebration(form) && celebration(form)->isVisible();
}

const QString dog = QStringLiteral("كلب");

} // namespace

class TestWordCoach : public QObject {
    Q_OBJECT

private slots:
    void init() { program::start(); }
    void cleanup() { program::stop(); }

    void wrongLettersAreMarked_data();
    void wrongLettersAreMarked();
    void aMarkGoesWhenItsLetterChanges_data();
    void aMarkGoesWhenItsLetterChanges();
    void marksGoWhenAnotherWordIsChosen_data();
    void marksGoWhenAnotherWordIsChosen();
    void theTileIsShownOnTheSecondTry_data();
    void theTileIsShownOnTheSecondTry();
    void aTapOnTheShownTileMendsTheFirstWrongBox_data() { theTileIsShownOnTheSecondTry_data(); }
    void aTapOnTheShownTileMendsTheFirstWrongBox();
    void aRightWordIsCelebrated_data();
    void aRightWordIsCelebrated();
    void aDropDuringTheCelebrationLands_data();
    void aDropDuringTheCelebrationLands();
    void aSecondCheckRestartsTheCelebration();
    void nothingRunsOnceTheCelebrationEnds();
    void marksAndCelebrationGrowWithTheZoom();

private:
    static void screens();
    static ui::Form& playedRow();
};

// Each word screen, with its own boxes and word.
void TestWordCoach::screens()
{
    QTest::addColumn<FormId>("screen");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("letters");
}

// The row's screen with its word chosen, its letters built and checked.
ui::Form& TestWordCoach::playedRow()
{
    QFETCH(FormId, screen);
    QFETCH(QString, chosen);
    QFETCH(QStringList, letters);
    return played(screen, chosen, letters);
}

void TestWordCoach::wrongLettersAreMarked_data()
{
    screens();
    QTest::addColumn<QList<int>>("marked");
    const auto row = [](const char* name, FormId screen, const QString& chosen, const QStringList& letters,
                        const QList<int>& marked) {
        QTest::newRow(name) << screen << chosen << letters << marked;
    };
    row("Arabic, one wrong letter", FormId::Form2, dog, {"ك", "ت", "ب"}, {1});
    row("Arabic, letters swapped", FormId::Form2, dog, {"ب", "ل", "ك"}, {0, 2});
    row("Arabic, a letter missing", FormId::Form2, "عصفور", {"ع", "ص", "", "و", "ر"}, {2});
    row("Arabic, a letter too many", FormId::Form2, "قطار", {"ق", "ق", "ط", "ا"}, {1, 2, 3});
    row("Arabic, the plain yeh for the joined one", FormId::Form2, "سـيارة", {"س", "ي\r\n", "ا", "ر", "ة"},
        {1});
    row("Arabic, nothing built", FormId::Form2, "موز", {}, {0, 1, 2});
    row("Arabic, right", FormId::Form2, dog, {"ك", "ل", "ب"}, {});
    row("Arabic, no word chosen", FormId::Form2, "", {"ك", "ت", "ب"}, {});
    row("English, one wrong letter", FormId::Form3, "CAT", {"C", "A", "R"}, {2});
    row("English, letters swapped", FormId::Form3, "DOG", {"G", "O", "D"}, {0, 2});
    row("English, a letter missing", FormId::Form3, "DOOR", {"D", "O", "", "R"}, {2});
    row("English, a letter too many", FormId::Form3, "BIRD", {"B", "B", "I", "R"}, {1, 2, 3});
    row("English, nothing built", FormId::Form3, "KEY", {}, {0, 1, 2});
    row("English, right", FormId::Form3, "CAR", {"C", "A", "R"}, {});
    row("English, no word chosen", FormId::Form3, "", {"C", "A", "T"}, {});
    row("pictures, one wrong letter", FormId::Form6, dog, {"ك", "ت", "ب"}, {1});
    row("pictures, letters swapped", FormId::Form6, dog, {"ب", "ل", "ك"}, {0, 2});
    row("pictures, a letter missing", FormId::Form6, "ارنب", {"ا", "", "ن", "ب"}, {1});
    row("pictures, a letter too many", FormId::Form6, "نحلة", {"ن", "ن", "ح", "ل"}, {1, 2, 3});
    row("pictures, the plain yeh for the joined one", FormId::Form6, "لـيمون", {"ل", "ي\r\n", "م", "و", "ن"},
        {1});
    // The answer asks for letters first: it does not say the word is wrong.
    row("pictures, nothing built", FormId::Form6, dog, {}, {});
    row("pictures, right", FormId::Form6, dog, {"ك", "ل", "ب"}, {});
}

void TestWordCoach::wrongLettersAreMarked()
{
    ui::Form& form = playedRow();
    QFETCH(QStringList, letters);
    QFETCH(QList<int>, marked);
    QCOMPARE(markedPlaces(form), marked);
    QStringList built = letters;
    built.resize(letterBoxes(form).size());
    QCOMPARE(textsOf(letterBoxes(form)), built);
    QCOMPARE(ringedTiles(form), QStringList());
}

void TestWordCoach::aMarkGoesWhenItsLetterChanges_data()
{
    screens();
    QTest::addColumn<QString>("dropped");
    QTest::newRow("Arabic") << FormId::Form2 << dog << QStringList{"ب", "ل", "ك"} << "ت";
    QTest::newRow("English") << FormId::Form3 << "DOG" << QStringList{"G", "O", "D"} << "D";
    QTest::newRow("pictures") << FormId::Form6 << dog << QStringList{"ب", "ل", "ك"} << "ك";
}

// The first box's letter changes, right or not; the other mark stays until its own letter does.
void TestWordCoach::aMarkGoesWhenItsLetterChanges()
{
    ui::Form& form = playedRow();
    QFETCH(QStringList, letters);
    QFETCH(QString, dropped);
    QCOMPARE(markedPlaces(form), (QList<int>{0, 2}));
    input::drag(program::tile(form, dropped), *letterBoxes(form)[0]);
    QCOMPARE(markedPlaces(form), QList<int>{2});
    input::drag(program::tile(form, letters[0]), *letterBoxes(form)[1]);
    QCOMPARE(markedPlaces(form), QList<int>{2});
    input::drag(program::tile(form, letters[1]), *letterBoxes(form)[2]);
    QCOMPARE(markedPlaces(form), QList<int>());
}

void TestWordCoach::marksGoWhenAnotherWordIsChosen_data()
{
    screens();
    QTest::addColumn<QString>("another");
    QTest::newRow("Arabic") << FormId::Form2 << "عصفور" << QStringList{"ع"} << "موز";
    QTest::newRow("English") << FormId::Form3 << "APPLE" << QStringList{"A"} << "CAR";
    QTest::newRow("pictures") << FormId::Form6 << "فراشة" << QStringList{"ف"} << "نحلة";
}

void TestWordCoach::marksGoWhenAnotherWordIsChosen()
{
    ui::Form& form = playedRow();
    QFETCH(QString, chosen);
    QFETCH(QString, another);
    QCOMPARE(markedPlaces(form), (QList<int>{1, 2, 3, 4}));
    chooseWord(form, another);
    QCOMPARE(markedPlaces(form), QList<int>());
    chooseWord(form, chosen);
    QCOMPARE(markedPlaces(form), QList<int>());
}

void TestWordCoach::theTileIsShownOnTheSecondTry_data()
{
    screens();
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("another");
    QTest::addColumn<QString>("itsFirst");
    QTest::newRow("Arabic") << FormId::Form2 << "قطة" << QStringList{"ق", "ت", "ت"} << "ط"
                            << "موز"
                            << "م";
    QTest::newRow("English") << FormId::Form3 << "CAT" << QStringList{"C", "O", "O"} << "A"
                             << "DOG"
                             << "D";
    QTest::newRow("pictures") << FormId::Form6 << dog << QStringList{"ك", "ت", "ت"} << "ل"
                              << "نحلة"
                              << "ن";
}

// Shown until the child places a tile, which the program never does for the child. The tries of
// a word count on when it is chosen again, and another word counts its own.
void TestWordCoach::theTileIsShownOnTheSecondTry()
{
    ui::Form& form = playedRow();
    QFETCH(QString, chosen);
    QFETCH(QStringList, letters);
    QFETCH(QString, shown);
    QFETCH(QString, another);
    QFETCH(QString, itsFirst);
    QCOMPARE(ringedTiles(form), QStringList());
    const QStringList built = textsOf(letterBoxes(form));
    check(form);
    QCOMPARE(ringedTiles(form), QStringList{shown});
    QCOMPARE(textsOf(letterBoxes(form)), built);
    input::drag(program::tile(form, letters[0]), *letterBoxes(form)[2]);
    QCOMPARE(ringedTiles(form), QStringList());
    check(form);
    QCOMPARE(ringedTiles(form), QStringList{shown});
    input::drag(program::tile(form, shown), *letterBoxes(form)[1]);
    QCOMPARE(ringedTiles(form), QStringList());
    QCOMPARE(markedPlaces(form), QList<int>{2});

    chooseWord(form, another);
    chooseWord(form, chosen);
    input::drag(program::tile(form, letters[1]), *letterBoxes(form)[0]);
    check(form);
    QCOMPARE(ringedTiles(form), QStringList{letters[0]});
    chooseWord(form, another);
    QCOMPARE(ringedTiles(form), QStringList());
    input::drag(program::tile(form, letters[1]), *letterBoxes(form)[0]);
    check(form);
    QCOMPARE(ringedTiles(form), QStringList());
    check(form);
    QCOMPARE(ringedTiles(form), QStringList{itsFirst});
}

// After a wrong check the first wrong box is the current one, so that a tap on the tile the help
// shows puts its letter where it belongs, not into the next empty box.
void TestWordCoach::aTapOnTheShownTileMendsTheFirstWrongBox()
{
    ui::Form& form = playedRow();
    QFETCH(QString, shown);
    QCOMPARE(form.play().currentBox(), letterBoxes(form)[1]);
    check(form);
    QCOMPARE(ringedTiles(form), QStringList{shown});
    input::click(program::tile(form, shown));
    QCOMPARE(letterBoxes(form)[1]->text(), shown);
    QCOMPARE(ringedTiles(form), QStringList());
    QCOMPARE(markedPlaces(form), QList<int>{2});
}

void TestWordCoach::aRightWordIsCelebrated_data()
{
    screens();
    QTest::newRow("Arabic") << FormId::Form2 << dog << QStringList{"ك", "ل", "ب"};
    QTest::newRow("English") << FormId::Form3 << "CAR" << QStringList{"C", "A", "R"};
    QTest::newRow("pictures") << FormId::Form6 << dog << QStringList{"ك", "ل", "ب"};
}

// While it lasts, what shows moves; once it ends, nothing of it is left over the hint label's
// answer: the screen looks as it does without anything drawn over it.
void TestWordCoach::aRightWordIsCelebrated()
{
    ui::Form& form = playedRow();
    QVERIFY(celebrating(form));
    QCOMPARE(celebration(form)->geometry(), form.client()->rect());
    const QImage early = shot(form);
    QTest::qWait(150);
    QVERIFY(celebrating(form));
    QVERIFY(shot(form) != early);
    QTRY_VERIFY_WITH_TIMEOUT(!celebrating(form), 5 * ui::Celebration::durationMs);
    const QRect hint = placeOf(hintLabel(form));
    const QImage ended = shot(form).copy(hint);
    for (QWidget* child : form.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->testAttribute(Qt::WA_TransparentForMouseEvents))
            delete child;
    QCOMPARE(ended, shot(form).copy(hint));
}

void TestWordCoach::aDropDuringTheCelebrationLands_data()
{
    aRightWordIsCelebrated_data();
}

void TestWordCoach::aDropDuringTheCelebrationLands()
{
    ui::Form& form = playedRow();
    QVERIFY(celebrating(form));
    ui::TextBox& first = *letterBoxes(form)[0];
    QVERIFY(celebration(form)->geometry().contains(placeOf(first)));
    QFETCH(QStringList, letters);
    input::drag(program::tile(form, letters[1]), first);
    QCOMPARE(first.text(), letters[1]);
    QVERIFY(celebrating(form));
}

void TestWordCoach::aSecondCheckRestartsTheCelebration()
{
    ui::Form& form = played(FormId::Form3, "CAT", {"C", "A", "T"});
    QTRY_VERIFY(celebration(form)->progress() > 0.3);
    check(form);
    QVERIFY(celebrating(form));
    QVERIFY(celebration(form)->progress() < 0.3);
    QCOMPARE(form.findChildren<ui::Celebration*>().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!celebrating(form), 5 * ui::Celebration::durationMs);
}

// No timer fires and nothing is painted while nothing moves.
void TestWordCoach::nothingRunsOnceTheCelebrationEnds()
{
    ui::Form& form = played(FormId::Form2, dog, {"ك", "ل", "ب"});
    QTRY_VERIFY_WITH_TIMEOUT(!celebrating(form), 5 * ui::Celebration::durationMs);
    QTest::qWait(50);
    struct Counter : QObject {
        int timers = 0, paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            timers += event->type() == QEvent::Timer;
            paints += event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest;
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    QTest::qWait(500);
    qApp->removeEventFilter(&counter);
    QCOMPARE(counter.timers, 0);
    QCOMPARE(counter.paints, 0);
}

// The red line of a mark, and all that the stars cover at the end of their flight before they
// fade, at zoom 1 and at zoom 2.
void TestWordCoach::marksAndCelebrationGrowWithTheZoom()
{
    const auto restore = qScopeGuard([] {
        program::stop();
        ui::setZoom(1);
    });
    QList<int> lines;
    QList<QRect> stars;
    for (double zoom : {1.0, 2.0}) {
        program::stop();
        ui::setZoom(zoom);
        program::start();
        ui::Form& form = played(FormId::Form3, "CAT", {"C", "O", "T"});
        lines.append(countWithin(shot(form), *letterBoxes(form)[1], ui::scaled(12), red));
        build(form, {"", "A"});
        check(form);
        auto* animation = celebration(form)->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        const QImage before = shot(form);
        animation->setCurrentTime(ui::Celebration::durationMs * 6 / 10);
        const QImage flown = shot(form);
        QRect changed;
        for (int y = 0; y < flown.height(); ++y)
            for (int x = 0; x < flown.width(); ++x)
                if (flown.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        stars.append(changed);
    }
    QCOMPARE(lines[1], 2 * lines[0]);
    const auto twice = [](int atOne, int atTwo) { return std::abs(atTwo - 2 * atOne) <= 4; };
    QVERIFY2(!stars[0].isEmpty() && twice(stars[0].width(), stars[1].width()) &&
                 twice(stars[0].height(), stars[1].height()) && twice(stars[0].top(), stars[1].top()),
             qPrintable(QString("%1 x %2 at %3 at zoom 1, %4 x %5 at %6 at zoom 2")
                            .arg(stars[0].width())
                            .arg(stars[0].height())
                            .arg(stars[0].top())
                            .arg(stars[1].width())
                            .arg(stars[1].height())
                            .arg(stars[1].top())));
}

PROGRAM_TEST_MAIN(TestWordCoach)
#include "tst_word_coach.moc"
