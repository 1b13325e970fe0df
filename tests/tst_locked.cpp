// The locked mode as a child alone meets it, and as a parent leaves it, through real events.
#include "app/backdrop.h"
#include "app/gate.h"
#include "app/start.h"
#include "screens/screens.h"
#include "tests/support/input.h"
#include "tests/support/main.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/textbox.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <qpa/qwindowsysteminterface.h>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using app::FormId;

namespace {

// A parent's reading of the number the gate writes out, such as "ثلاثمئة وخمسة وأربعون".
int read(const QString& words)
{
    // Hundreds 100 to 900, units 1 to 9 and tens 20 to 90, with one word for each value.
    static const std::map<QString, int> values = {
        {"مئة", 100},   {"مئتان", 200},  {"ثلاثمئة", 300}, {"أربعمئة", 400}, {"خمسمئة", 500},
        {"ستمئة", 600}, {"سبعمئة", 700}, {"ثمانمئة", 800}, {"تسعمئة", 900},  {"واحد", 1},
        {"اثنان", 2},   {"ثلاثة", 3},    {"أربعة", 4},     {"خمسة", 5},      {"ستة", 6},
        {"سبعة", 7},    {"ثمانية", 8},   {"تسعة", 9},      {"عشرون", 20},    {"ثلاثون", 30},
        {"أربعون", 40}, {"خمسون", 50},   {"ستون", 60},     {"سبعون", 70},    {"ثمانون", 80},
        {"تسعون", 90}};
    int number = 0;
    // Splitting on a space followed by the conjunction separates the terms, which are then added:
    // "ثلاثمئة وخمسة وأربعون" gives 300, 5 and 40, so 345.
    for (const QString& word : words.split(" و")) {
        const auto value = values.find(word);
        if (value == values.end())
            return -1;
        number += value->second;
    }
    return number;
}

QString arabicIndic(int number)
{
    QString digits;
    for (QChar digit : QString::number(number))
        digits += QChar(0x0660 + digit.digitValue());
    return digits;
}

// What every screen made so far shows in its boxes and labels.
QStringList everythingShown()
{
    // Texts are collected in table order and then in child order, so two snapshots are equal only
    // when nothing shown has changed; slots with no form yet are skipped.
    QStringList shown;
    for (const screens::Screen& screen : screens::table()) {
        if (ui::Form* form = app::forms().instance(screen.id)) {
            for (ui::TextBox* box : form->findChildren<ui::TextBox*>())
                shown << box->text();
            for (ui::Label* label : form->findChildren<ui::Label*>())
                shown << label->caption();
        }
    }
    return shown;
}

} // namespace

// Starts the program in locked mode (--kiosk) and drives the gate, the backdrop and the end as a
// user would; started is reset before stop in cleanup.
class LockedTest : public QObject {
    Q_OBJECT

    std::optional<app::Started> started;

    static ui::Form* form(FormId id) { return app::forms().instance(id); }
    // Reads the end from the forms' own state, so it also works here, where the end action is
    // replaced by a no-op.
    static bool ended() { return app::forms().ended(); }

    // The gate is found as the active modal widget; the result is null when no gate is the active
    // modal.
    static app::Gate* gate() { return qobject_cast<app::Gate*>(QApplication::activeModalWidget()); }

    static QList<app::Backdrop*> backdrops()
    {
        QList<app::Backdrop*> found;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* backdrop = qobject_cast<app::Backdrop*>(window))
                found << backdrop;
        return found;
    }

    static ui::Label& roadSign()
    {
        // The road sign is found by its accessible name, including the trailing space; a missing
        // one stops the whole run.
        for (ui::Label* label : form(FormId::Form4)->findChildren<ui::Label*>())
            if (label->accessibleName() == "صاحبتكم السلامة ")
                return *label;
        qFatal("no road sign");
    }

    void start(const char* screen)
    {
        const auto commandLine =
            app::readCommandLine({"marzun", "--kiosk", "--start", screen}, screens::optionNames());
        // Starts as the program itself does, from a parsed command line, and waits until the first
        // screen is active so that key events reach it.
        started = app::start(std::get<app::Options>(commandLine));
        QVERIFY(QTest::qWaitForWindowActive(form(started->first)));
    }

    // The gate, opened as a child opens it: the road sign of the main menu.
    app::Gate& openGate()
    {
        input::click(roadSign());
        // The gate must open within the click; a gate that is not active is only warned about,
        // since answer() checks focus itself.
        if (!gate())
            qFatal("the road sign opened no gate");
        if (!QTest::qWaitForWindowActive(gate()))
            qWarning("the gate is not active");
        return *gate();
    }

    static int asked(app::Gate& gate)
    {
        // The number is taken from the first label that reads as a positive number; every other
        // line of the gate is skipped.
        for (QLabel* line : gate.findChildren<QLabel*>())
            if (read(line->text()) > 0)
                return read(line->text());
        qFatal("the gate asks for no number");
    }

    static QPushButton& button(app::Gate& gate, const QString& caption)
    {
        for (QPushButton* candidate : gate.findChildren<QPushButton*>())
            if (candidate->text() == caption)
                return *candidate;
        qFatal("no button %s", qPrintable(caption));
    }

    static void answer(app::Gate& gate, const QString& typed)
    {
        auto* box = gate.findChild<QLineEdit*>();
        // Focus must already be in the gate's box, so that typing and Return go to the gate and
        // not to a screen.
        QCOMPARE(QApplication::focusWidget(), box);
        input::type(*box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        program::quietPlatformNoise();
        // A no-op end action lets a test end the program and still check the state afterwards;
        // theProgramEndsForReal clears it for one run.
        app::forms().setEndAction([] {});
    }

    void cleanup()
    {
        started.reset();
        program::stop();
    }

    void closingAWindowDoesNothing_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("how");
        // Three screens times four ways of closing gives twelve rows.
        for (const char* screen : {"calculator", "menu", "pictures"}) {
            for (const char* how : {"close box", "window manager", "Alt+F4", "Escape"})
                QTest::addRow("%s, %s", screen, how) << QString(screen) << QString(how);
        }
    }

    void closingAWindowDoesNothing()
    {
        QFETCH(QString, screen);
        QFETCH(QString, how);
        start(qPrintable(screen));
        ui::Form* shown = form(started->first);
        if (how == "close box")
            QVERIFY(!shown->close());
        else if (how == "window manager")
            QVERIFY(!QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                shown->windowHandle()));
        else if (how == "Alt+F4")
            QTest::keyClick(shown, Qt::Key_F4, Qt::AltModifier);
        else
            QTest::keyClick(shown, Qt::Key_Escape);
        // Lets any queued close or end run before the checks.
        QCoreApplication::processEvents();
        QVERIFY(!ended());
        QCOMPARE(form(started->first), shown);
        QCOMPARE(program::visibleForm(), shown);
        QVERIFY(!backdrops().isEmpty() && backdrops().front()->isVisible());
    }

    // Each screen, as it is shown, without a minimize box and kept in front of the backdrop, which
    // covers the whole screen in the main menu's purple.
    void everyScreenStandsOnTheBackdrop()
    {
        start("calculator");
        // One backdrop is expected for each screen of the display.
        QCOMPARE(backdrops().size(), QGuiApplication::screens().size());
        app::Backdrop& backdrop = *backdrops().front();
        QVERIFY(backdrop.isVisible());
        QCOMPARE(backdrop.geometry(), backdrop.screen()->geometry());
        // Samples one pixel near the corner of the backdrop's rendering to check its colour.
        QCOMPARE(backdrop.grab().toImage().pixelColor(5, 5), QColor(0x3a, 0x0a, 0x6e));
        for (const screens::Screen& screen : screens::table()) {
            app::show(screen.id);
            ui::Form& shown = *form(screen.id);
            QVERIFY(!(shown.windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(shown.windowFlags() & Qt::WindowCloseButtonHint);
            // Each screen's window is transient for the backdrop's window, which is what keeps it
            // in front.
            QCOMPARE(shown.windowHandle()->transientParent(), backdrop.windowHandle());
        }
    }

    void aClickOnTheBackdropBringsTheScreenBack()
    {
        start("menu");
        ui::Form& menu = *form(FormId::Form4);
        menu.showMinimized();
        QTRY_VERIFY(menu.isMinimized());
        // Clicks the backdrop near its corner, away from the minimized menu.
        QTest::mouseClick(backdrops().front(), Qt::LeftButton, {}, {10, 10});
        QTRY_VERIFY(!menu.isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QVERIFY(!ended());
    }

    void theRoadSignOpensTheGateAndDoesNotEnd()
    {
        start("menu");
        app::Gate& opened = openGate();
        QVERIFY(!ended());
        QCOMPARE(program::visibleForm(), form(FormId::Form4));
        QVERIFY(opened.isModal());
        QCOMPARE(opened.parentWidget(), form(FormId::Form4));
        // The chord is named for the parent.
        QStringList lines;
        for (QLabel* line : opened.findChildren<QLabel*>())
            lines << line->text();
        QVERIFY2(lines.join('\n').contains("Ctrl+Shift+Esc"), qPrintable(lines.join('\n')));
        // A second press of the road sign, blocked by the gate, opens no second one.
        input::click(roadSign());
        // Only one gate exists as a child of the menu after the second click.
        QCOMPARE(form(FormId::Form4)->findChildren<app::Gate*>().size(), 1);
    }

    // Whatever the child does with the gate, it is back on the menu, as it was, and the program runs.
    void leavingTheGateKeepsTheChildIn_data()
    {
        QTest::addColumn<QString>("how");
        // Nine ways of leaving, each one a data row.
        for (const char* how : {"Escape", "back button", "close box", "wrong number", "one digit off",
                                "letters", "nothing typed", "the number twice", "leave button empty"})
            QTest::newRow(how) << QString(how);
    }

    void leavingTheGateKeepsTheChildIn()
    {
        QFETCH(QString, how);
        start("menu");
        ui::Form& menu = *form(FormId::Form4);
        // The pointer rests on the road sign before the snapshot, so any change that hovering
        // makes is already in before, and only what the gate does is compared.
        input::hover(roadSign());
        const QStringList before = everythingShown();
        app::Gate& opened = openGate();
        // The QPointer lets QTRY wait until the gate is deleted, not only hidden.
        QPointer<app::Gate> watched = &opened;
        const int number = asked(opened);
        if (how == "Escape")
            QTest::keyClick(&opened, Qt::Key_Escape);
        else if (how == "back button")
            input::click(button(opened, "عودة إلى اللعب"));
        else if (how == "close box")
            opened.close();
        else if (how == "wrong number")
            answer(opened, QString::number(number == 999 ? 998 : number + 1));
        else if (how == "one digit off")
            answer(opened, QString::number(number).left(2));
        else if (how == "letters")
            answer(opened, "abc");
        else if (how == "nothing typed")
            answer(opened, "");
        else if (how == "the number twice")
            answer(opened, QString::number(number).repeated(2));
        else
            input::click(button(opened, "إنهاء البرنامج"));
        QTRY_VERIFY(watched.isNull());
        QVERIFY(!ended());
        QCOMPARE(program::visibleForm(), &menu);
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QCOMPARE(everythingShown(), before);
        // The next gate asks again.
        QVERIFY(asked(openGate()) > 0);
    }

    void theRightNumberEnds_data()
    {
        QTest::addColumn<bool>("arabicDigits");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("digits, Enter") << false << false;
        QTest::newRow("Arabic digits, Enter") << true << false;
        QTest::newRow("digits, the leave button") << false << true;
    }

    void theRightNumberEnds()
    {
        QFETCH(bool, arabicDigits);
        QFETCH(bool, byButton);
        start("menu");
        app::Gate& opened = openGate();
        const int number = asked(opened);
        // The gate asks only for numbers from 121 to 999.
        QVERIFY(number >= 121 && number <= 999);
        const QString typed = arabicDigits ? arabicIndic(number) : QString::number(number);
        if (byButton) {
            input::type(*opened.findChild<QLineEdit*>(), typed);
            input::click(button(opened, "إنهاء البرنامج"));
        } else {
            answer(opened, typed);
        }
        // Checked with no event loop run, so the right answer ends the program within the key
        // press or click.
        QVERIFY(ended());
        QVERIFY(!form(FormId::Form4));
    }

    void theChordEndsAtOnce_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("fromTheGate");
        QTest::newRow("calculator") << "calculator" << false;
        QTest::newRow("arabic") << "arabic" << false;
        QTest::newRow("menu") << "menu" << false;
        QTest::newRow("the gate") << "menu" << true;
    }

    void theChordEndsAtOnce()
    {
        QFETCH(QString, screen);
        QFETCH(bool, fromTheGate);
        start(qPrintable(screen));
        // The key goes where the keyboard is: the gate's box, a screen's control, or the window itself.
        QWidget* focused = fromTheGate ? openGate().findChild<QLineEdit*>() : QApplication::focusWidget();
        if (!focused)
            focused = form(started->first);
        // Escape with either key alone does not end.
        QTest::keyClick(focused, Qt::Key_Escape, Qt::ShiftModifier);
        QTest::keyClick(focused, Qt::Key_Escape, Qt::ControlModifier);
        QVERIFY(!ended());
        // Only with both Shift and Ctrl held does Escape end the program.
        QTest::keyClick(focused, Qt::Key_Escape, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(ended());
        QVERIFY(!form(started->first));
    }

    // The program's own end, which Qt's quit makes: it closes every window first, and a window
    // that refuses to close would keep the program running behind the backdrop.
    void theProgramEndsForReal_data()
    {
        QTest::addColumn<bool>("byTheGate");
        QTest::newRow("the chord") << false;
        QTest::newRow("the gate") << true;
    }

    void theProgramEndsForReal()
    {
        QFETCH(bool, byTheGate);
        start("menu");
        // Clearing the no-op end action lets the end go through to Qt's quit; the guard puts the
        // no-op back for later tests, even when a check fails.
        app::forms().setEndAction({});
        const auto restore = qScopeGuard([] { app::forms().setEndAction([] {}); });
        // Queued at zero delay so that the ending runs inside exec below.
        QTimer::singleShot(0, this, [&] {
            if (byTheGate) {
                app::Gate& opened = openGate();
                answer(opened, QString::number(asked(opened)));
            } else {
                QTest::keyClick(form(FormId::Form4), Qt::Key_Escape, Qt::ShiftModifier | Qt::ControlModifier);
            }
        });
        // If nothing ends the program within ten seconds, exec returns 1 and the compare fails
        // instead of hanging.
        QTimer::singleShot(10000, this, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(ended());
        const QList<app::Backdrop*> left = backdrops();
        // Backdrops that still exist must all be hidden, so nothing is left covering the screen.
        QVERIFY(std::none_of(left.begin(), left.end(), [](auto* backdrop) { return backdrop->isVisible(); }));
    }

    // The gate's box and buttons are its own: what the child typed into a screen stays as it was.
    void theGateWritesIntoNoScreen()
    {
        start("calculator");
        input::type(*QApplication::focusWidget(), "42");
        app::show(FormId::Form4);
        app::hide(FormId::Form1);
        QVERIFY(QTest::qWaitForWindowActive(form(FormId::Form4)));
        const QStringList before = everythingShown();
        QVERIFY(before.contains("42"));
        // Three times over: digits mixed with letters, one character deleted, then Return with a
        // wrong answer, which closes the gate.
        for (int attempt = 0; attempt < 3; ++attempt) {
            app::Gate& opened = openGate();
            input::type(*QApplication::focusWidget(), "123ابc");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Each wrong answer must close the gate before the next road-sign click.
            QTRY_VERIFY(!gate());
            Q_UNUSED(opened);
        }
        // Nothing typed into any gate reached a screen's boxes or labels.
        QCOMPARE(everythingShown(), before);
        QVERIFY(!ended());
    }

    // Without the locked mode the road sign ends the program, and the close box closes.
    void unlockedTheRoadSignEnds()
    {
        const auto commandLine = app::readCommandLine({"marzun", "--start", "menu"}, screens::optionNames());
        started = app::start(std::get<app::Options>(commandLine));
        // Without --kiosk no backdrop is made, and the road sign ends the program with no gate in
        // between.
        QVERIFY(backdrops().isEmpty());
        input::click(roadSign());
        QVERIFY(!gate());
        QVERIFY(ended());
    }
};

PROGRAM_TEST_MAIN(LockedTest)
#include "tst_locked.moc"
