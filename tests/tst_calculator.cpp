/*
 * Drives the calculator screen (Form1) through the test input helpers: digit tiles are dragged
 * onto the two operand boxes, an operation button is clicked, and the result box, the operator and
 * equals labels and the result sentence are read back. init starts a fresh program for every test
 * and cleanup stops it, so screen() looks the form up on each call instead of keeping it.
 * Data-driven tests pair a _data table with its test through QFETCH. Other tests cover fault
 * notices, keyboard order, screen-reader output and the back button to the menu form.
 */
#include "screens/calculator/form1.h"
#include "tests/support/announcements.h"
#include "tests/support/input.h"
#include "tests/support/locale.h"
#include "tests/support/main.h"
#include "ui/faultnotice.h"

#include <QAccessible>
#include <QTest>

using app::FormId;

namespace {

// The runs of neighbouring columns of a control's picture that hold text, from left to right, each
// as the rectangle its ink takes.
QList<QRect> inkRuns(QWidget& control)
{
    // The control is grabbed as it is drawn. Its paper colour is sampled at the middle of the top
    // row, so that pixel is taken to hold no text.
    const QImage picture = control.grab().toImage();
    const QRgb paper = picture.pixel(picture.width() / 2, 0);
    // A pixel counts as ink when its grey level differs from the paper's by more than 60 of 255.
    // Antialiased edges close to the paper colour are left out.
    const auto ink = [&](int x, int y) { return qAbs(qGray(picture.pixel(x, y)) - qGray(paper)) > 60; };
    QList<QRect> runs;
    bool inRun = false;
    for (int x = 0; x < picture.width(); ++x) {
        // column becomes the bounding box of every ink pixel in column x. A default QRect is null,
        // and |= with a null rectangle gives the other one, so column stays null only when the
        // column has no ink.
        QRect column;
        for (int y = 0; y < picture.height(); ++y)
            if (ink(x, y))
                column |= QRect(x, y, 1, 1);
        // An empty column ends the current run. std::exchange returns the old inRun and sets it to
        // true, so an inked column next to an inked one widens the last run, and the first inked
        // column after a gap starts a new run. For example, ink in columns 3, 4 and 7 gives two
        // runs: x 3–4 and x 7.
        if (column.isNull())
            inRun = false;
        else if (std::exchange(inRun, true))
            runs.last() |= column;
        else
            runs.append(column);
    }
    // Runs come out in left-to-right order, so runs[0] is the leftmost piece of ink.
    return runs;
}

} // namespace

class CalculatorTest : public QObject {
    Q_OBJECT

    Form1& screen() { return program::screen<Form1>(FormId::Form1); }
    // The digit tiles by their digit, as the child sees them.
    ui::Label& digit(int n)
    {
        // Index n is the digit, so the tile captioned 0 is Label1 and the tile captioned 9 is
        // Label10. n is expected in 0–9, one for each of the ten entries.
        ui::Label* tiles[] = {&screen().Label1, &screen().Label2, &screen().Label3, &screen().Label4,
                              &screen().Label5, &screen().Label6, &screen().Label7, &screen().Label8,
                              &screen().Label9, &screen().Label10};
        return *tiles[n];
    }

    ui::CommandButton& operationButton(const QString& sign)
    {
        if (sign == "+")
            return screen().Command1;
        if (sign == "-")
            return screen().Command2;
        if (sign == "*")
            return screen().Command3;
        // Any sign other than +, - and * falls through to Command4. The tests use it for "/".
        return screen().Command4;
    }

    // The fault a child meets first; gives the note that tells of it.
    ui::FaultNotice* divideFiveByZero()
    {
        // 5 goes into the first box and 0 into the second, then Command4 divides. The result is
        // the first FaultNotice child, or null if none was made.
        input::drag(digit(5), screen().Text1);
        input::drag(digit(0), screen().Text2);
        input::click(screen().Command4);
        return screen().findChild<ui::FaultNotice*>();
    }

    // What the child sees of the sum: result box, operator, equals sign and sentence.
    QStringList shown()
    {
        // The order matters: tests compare against lists of the form {result, sign, "=",
        // sentence}.
        return {screen().Text3.text(), screen().Label12.caption(), screen().Label13.caption(),
                screen().Label11.caption()};
    }

private slots:
    // Runs once, before any test.
    void initTestCase() { program::requireTestLocale(); }
    // Each test gets a newly started program, and cleanup stops it, so no state carries from one
    // test to the next.
    void init() { program::start(); }
    void cleanup() { program::stop(); }

    void opensEmptyWithTheTilesInARow()
    {
        for (int n = 0; n <= 9; ++n) {
            QCOMPARE(digit(n).caption(), QString::number(n));
            // Tiles step 40 pixels to the right from x 32, each 25 by 25. Tile 9 starts at 32 +
            // 360 = 392.
            QCOMPARE(digit(n).geometry(), QRect(32 + 40 * n, 16, 25, 25));
        }
        // Before anything is dropped, all four parts of the sum are empty.
        QCOMPARE(shown(), QStringList({"", "", "", ""}));
        QCOMPARE(screen().Text1.text(), QString());
        QCOMPARE(screen().windowTitle(), QString("Qalvo...سلسلة برامج Marzun"));
        QCOMPARE(screen().client()->size(), QSize(485, 251));
        QCOMPARE(screen().Command1.text(), QString(" ( + )   اجمع"));
    }

    // Results are compared as the text shown. Division can give a fraction (7/2 is 3.5), 1/3 shows
    // fifteen digits after the point, and subtraction can go below zero (3 − 9 is −6).
    void operations_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("result");
        QTest::newRow("7 + 2") << 7 << 2 << "+"
                               << "9";
        QTest::newRow("7 - 2") << 7 << 2 << "-"
                               << "5";
        QTest::newRow("7 * 2") << 7 << 2 << "*"
                               << "14";
        QTest::newRow("7 / 2") << 7 << 2 << "/"
                               << "3.5";
        QTest::newRow("3 - 9") << 3 << 9 << "-"
                               << "-6";
        QTest::newRow("9 * 9") << 9 << 9 << "*"
                               << "81";
        QTest::newRow("0 / 5") << 0 << 5 << "/"
                               << "0";
        QTest::newRow("1 / 3") << 1 << 3 << "/"
                               << "0.333333333333333";
        QTest::newRow("0 * 0") << 0 << 0 << "*"
                               << "0";
    }

    void operations()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, sign);
        QFETCH(QString, result);
        // A drop replaces the box's text with the tile's caption, so each operand is a single
        // digit here.
        input::drag(digit(first), screen().Text1);
        input::drag(digit(second), screen().Text2);
        input::click(operationButton(sign));
        // The sentence is a fixed Arabic prefix followed by the result exactly as the result box
        // shows it.
        QCOMPARE(shown(), QStringList({result, sign, "=", "الناتج هو   :   " + result}));
        // An operation leaves both operand boxes as they were.
        QCOMPARE(screen().Text1.text(), QString::number(first));
        QCOMPARE(screen().Text2.text(), QString::number(second));
    }

    // A child who cannot see the screen hears the tiles, the boxes, the buttons and the result.
    void theSumIsReadAloud()
    {
        // Set up before the drags and the click whose announcements are checked below.
        const Announcements announcements;
        input::drag(digit(7), screen().Text1);
        input::drag(digit(2), screen().Text2);
        input::click(screen().Command1);
        QVERIFY(announcements.changed(screen().Label11));
        QVERIFY(announcements.changed(screen().Text3));
        // Returns Qt's accessibility interface for the widget, which is what a screen reader
        // queries.
        const auto spoken = [](QWidget& control) { return QAccessible::queryAccessibleInterface(&control); };
        // Each control's accessible role and name must match what the screen shows. A tile reads
        // as static text with its digit, a box as editable text with its contents, and the button
        // as a button with its caption.
        const std::tuple<QWidget*, QAccessible::Role, QString> expected[] = {
            {&digit(7), QAccessible::StaticText, "7"},
            {&screen().Text1, QAccessible::EditableText, "7"},
            {&screen().Command1, QAccessible::Button, " ( + )   اجمع"},
            {&screen().Text3, QAccessible::EditableText, "9"},
            {&screen().Label11, QAccessible::StaticText, "الناتج هو   :   9"}};
        for (const auto& [control, role, name] : expected) {
            QCOMPARE(spoken(*control)->role(), role);
            QCOMPARE(spoken(*control)->text(QAccessible::Name), name);
        }
    }

    // The sentence shows a negative result as the result box does, its sign at the left of the
    // digits, while a screen reader still gets the sentence as it was written.
    void aNegativeResultReadsWithItsSignFirst()
    {
        // 3 − 5 gives −2.
        input::drag(digit(3), screen().Text1);
        input::drag(digit(5), screen().Text2);
        input::click(screen().Command2);
        QCOMPARE(shown(), QStringList({"-2", "-", "=", "الناتج هو   :   -2"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(&screen().Label11)->text(QAccessible::Name),
                 QString("الناتج هو   :   -2"));
        // Both the result box's focus proxy and the sentence label must draw the minus sign at the
        // left of the digits.
        for (QWidget* shows : {screen().Text3.focusProxy(), static_cast<QWidget*>(&screen().Label11)}) {
            const QList<QRect> runs = inkRuns(*shows);
            QVERIFY(runs.size() >= 2);
            const QRect sign = runs[0], two = runs[1];
            // The leftmost ink run must be the minus sign: wider than it is tall, and less than
            // half the height of the digit run after it. A sign drawn after the digits would put
            // the 2 first and fail this check.
            QVERIFY2(sign.width() > sign.height() && 2 * sign.height() < two.height(),
                     qPrintable(QString("%1: %2 x %3 before %4 x %5")
                                    .arg(shows->metaObject()->className())
                                    .arg(sign.width())
                                    .arg(sign.height())
                                    .arg(two.width())
                                    .arg(two.height())));
        }
    }

    // After 7 + 2 = 9, the multiply button works on the boxes again and gives 7 × 2 = 14, not 9 ×
    // something.
    void anotherOperationRecomputesFromTheBoxes()
    {
        input::drag(digit(7), screen().Text1);
        input::drag(digit(2), screen().Text2);
        input::click(screen().Command1);
        input::click(screen().Command3);
        QCOMPARE(shown(), QStringList({"14", "*", "=", "الناتج هو   :   14"}));
    }

    // Dropping 4 into the second box changes that box, but the shown result stays 9 until a button
    // is clicked.
    void aNewDropLeavesTheLastResultStanding()
    {
        input::drag(digit(7), screen().Text1);
        input::drag(digit(2), screen().Text2);
        input::click(screen().Command1);
        input::drag(digit(4), screen().Text2);
        QCOMPARE(screen().Text2.text(), QString("4"));
        QCOMPARE(shown(), QStringList({"9", "+", "=", "الناتج هو   :   9"}));
    }

    // Drops onto the result box, the three labels, a button and another tile are all ignored.
    void dropsOnTheSumsOtherPartsChangeNothing()
    {
        input::drag(digit(7), screen().Text1);
        input::drag(digit(2), screen().Text2);
        input::click(screen().Command1);
        const QStringList before = shown();
        for (QWidget* target :
             std::initializer_list<QWidget*>{&screen().Text3, &screen().Label11, &screen().Label12,
                                             &screen().Label13, &screen().Command2, &digit(5)})
            input::drag(digit(3), *target);
        QCOMPARE(shown(), before);
        QCOMPARE(screen().Text1.text(), QString("7"));
        QCOMPARE(screen().Text2.text(), QString("2"));
    }

    // Typed operands may have several digits or Arabic-Indic digits (١٢ + ٣ = 15), and may carry a
    // fraction and a sign (−1.5 + 2 = 0.5). Text that is not a number counts as 0, and two empty
    // boxes add up to 0.
    void typedOperands_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("result");
        QTest::newRow("several digits") << "12"
                                        << "30"
                                        << "42";
        QTest::newRow("Arabic-Indic digits") << "١٢"
                                             << "٣"
                                             << "15";
        QTest::newRow("fraction and sign") << "-1.5"
                                           << "2"
                                           << "0.5";
        QTest::newRow("garbage counts as 0") << "abc"
                                             << "7"
                                             << "7";
        QTest::newRow("empty boxes") << ""
                                     << ""
                                     << "0";
    }

    void typedOperands()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, result);
        input::type(screen().Text1, first);
        input::type(screen().Text2, second);
        input::click(screen().Command1);
        QCOMPARE(screen().Text3.text(), result);
        // The first box keeps the text as typed. Arabic-Indic digits, for example, are not
        // rewritten.
        QCOMPARE(screen().Text1.text(), first);
    }

    // Dividing by zero gives the same message whether the dividend is 5 or 0. Two 200-digit
    // numbers of nines multiply to about 10^400, beyond a double's range of about 1.8·10^308. A
    // 400-digit numeral is already beyond that range before any adding.
    void faults_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("message");
        QTest::newRow("5 / 0") << "5"
                               << "0"
                               << "/"
                               << "لا يمكن القسمة على صفر";
        QTest::newRow("0 / 0") << "0"
                               << "0"
                               << "/"
                               << "لا يمكن القسمة على صفر";
        QTest::newRow("overflowing product") << QString(200, u'9') << QString(200, u'9') << "*"
                                             << "العدد كبير جداً";
        QTest::newRow("numeral beyond a double") << QString(400, u'9') << "1"
                                                 << "+"
                                                 << "العدد كبير جداً";
    }

    // A fault leaves every control as it was; the child gets a friendly word instead.
    void faults()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, sign);
        QFETCH(QString, message);
        // A valid sum, 7 + 2 = 9, is shown first, so the test can see that a fault leaves it
        // standing.
        input::drag(digit(7), screen().Text1);
        input::drag(digit(2), screen().Text2);
        input::click(screen().Command1);
        // The boxes are emptied directly, so the checks below can expect exactly the typed text.
        screen().Text1.setText({});
        screen().Text2.setText({});
        input::type(screen().Text1, first);
        input::type(screen().Text2, second);
        input::click(operationButton(sign));
        QCOMPARE(shown(), QStringList({"9", "+", "=", "الناتج هو   :   9"}));
        QCOMPARE(screen().Text1.text(), first);
        QCOMPARE(screen().Text2.text(), second);
        // The notice is found as a child of the screen, so it appears over the calculator itself.
        auto* notice = screen().findChild<ui::FaultNotice*>();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(), message);
        // A fault opens no other screen.
        QVERIFY(program::visibleForm() == &screen());
    }

    // After the notice is clicked away, the next division works: 0 / 5 gives 0.
    void theFaultMessageGoesWithAClick()
    {
        auto* notice = divideFiveByZero();
        QVERIFY(notice && notice->isVisible());
        input::click(*notice);
        QVERIFY(notice->isHidden());
        input::drag(digit(0), screen().Text1);
        input::drag(digit(5), screen().Text2);
        input::click(screen().Command4);
        QCOMPARE(screen().Text3.text(), QString("0"));
    }

    // As a child met it: the note over the second box must not swallow the next operand.
    void theFaultMessageTakesNoInput()
    {
        auto* notice = divideFiveByZero();
        QVERIFY(notice && notice->isVisible());
        // The notice covers the centre of the second box, yet the drop below still reaches that
        // box, giving 5 + 3 = 8.
        QVERIFY(notice->geometry().contains(screen().Text2.geometry().center()));
        input::drag(digit(3), screen().Text2);
        input::click(screen().Command1);
        QCOMPARE(shown(), QStringList({"8", "+", "=", "الناتج هو   :   8"}));

        // A press on the note is a press on what lies beneath it, and takes the note away.
        QVERIFY(divideFiveByZero()->isVisible());
        // The click aimed at the second box, beneath the note, both hides the note and gives that
        // box the keyboard.
        input::click(screen().Text2);
        QVERIFY(notice->isHidden());
        QCOMPARE(program::focusedControl(), &screen().Text2);

        // A tile held while the keyboard brings the note up still lands beneath it.
        QWidget& client = *screen().client();
        // At this point the boxes again hold 5 and 0, so Enter on the divide button brings the
        // note back while tile 6 is still held.
        const QPoint tile = digit(6).geometry().center();
        const QPoint box = screen().Text2.geometry().center();
        screen().Command4.setFocus();
        QTest::mousePress(&client, Qt::LeftButton, {}, tile);
        QTest::keyClick(&screen().Command4, Qt::Key_Return);
        QVERIFY(notice->isVisible());
        QTest::mouseMove(&client, box);
        QTest::mouseRelease(&client, Qt::LeftButton, {}, box);
        // Releasing the held tile drops its 6 into the box beneath the note, and unlike a click,
        // the drop leaves the note showing.
        QVERIFY(notice->isVisible());
        QCOMPARE(screen().Text2.text(), QString("6"));
    }

    void theFaultMessageGoesByItself()
    {
        auto* notice = divideFiveByZero();
        QVERIFY(notice && notice->isVisible());
        // Waits for the notice's own lifetime plus two seconds of slack.
        QTRY_VERIFY_WITH_TIMEOUT(notice->isHidden(), ui::FaultNotice::lifetimeMs + 2000);
    }

    // The first box has the keyboard when the screen opens. Tab passes through the other boxes and
    // the five buttons, then wraps back to the first box.
    void keyboardOrderStartsInTheFirstBox()
    {
        QCOMPARE(program::focusedControl(), &screen().Text1);
        const QList<QWidget*> expected = {&screen().Text2,    &screen().Text3,    &screen().Command1,
                                          &screen().Command2, &screen().Command3, &screen().Command4,
                                          &screen().Command5, &screen().Text1};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(program::focusedControl(), next);
        }
    }

    // Space on the subtract button gives 6 − 3 = 3. Return on the divide button gives 6 / 3 = 2.
    void spaceAndEnterPressTheFocusedButton()
    {
        input::type(screen().Text1, "6");
        input::type(screen().Text2, "3");
        screen().Command2.setFocus();
        QTest::keyClick(&screen().Command2, Qt::Key_Space);
        QCOMPARE(screen().Text3.text(), QString("3"));
        screen().Command4.setFocus();
        QTest::keyClick(&screen().Command4, Qt::Key_Return);
        QCOMPARE(screen().Text3.text(), QString("2"));
    }

    void backEmptiesTheScreenAndOpensTheMenu()
    {
        input::drag(digit(7), screen().Text1);
        input::drag(digit(2), screen().Text2);
        input::click(screen().Command1);
        // The menu form (Form4) does not exist until the back button, Command5, is clicked.
        QVERIFY(!app::forms().instance(FormId::Form4));
        input::click(screen().Command5);
        QVERIFY(program::visibleForm() == app::forms().instance(FormId::Form4));
        QVERIFY(screen().isHidden());
        // Going back empties all four parts of the sum and both operand boxes.
        QCOMPARE(shown(), QStringList({"", "", "", ""}));
        QCOMPARE(screen().Text1.text(), QString());
        QCOMPARE(screen().Text2.text(), QString());
        // Showing the calculator again and hiding the menu brings back an empty calculator, not
        // the earlier sum.
        app::show(FormId::Form1);
        app::hide(FormId::Form4);
        QVERIFY(program::visibleForm() == &screen());
        QCOMPARE(shown(), QStringList({"", "", "", ""}));
    }
};

PROGRAM_TEST_MAIN(CalculatorTest)
#include "tst_calculator.moc"
