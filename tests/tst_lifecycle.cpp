/*
 * Checks how the program's windows live and die, starting from a fresh start that makes and shows
 * only the calculator. It covers each window's flags, app::show and app::hide creating and reusing
 * one form per FormId, when Load fires, what closing one window or ending does, work deferred
 * until a window's first frame, and that a whole run never loads the emoji font. init starts the
 * program and cleanup stops it, so no test sees another's forms. app::forms().instance returns
 * null for a slot with no live form, and the tests use that to tell a made form from a discarded
 * one.
 */
#include "app/firstframe.h"
#include "assets/clipart.h"
#include "screens/calculator/form1.h"
#include "screens/screens.h"
#include "tests/support/input.h"
#include "tests/support/main.h"
#include "ui/image.h"
#include "ui/textbox.h"

#include <QFile>
#include <QFontDatabase>
#include <QScreen>
#include <QTest>

using app::FormId;

class LifecycleTest : public QObject {
    Q_OBJECT

    static ui::Form* form(FormId id) { return app::forms().instance(id); }

private slots:
    void init() { program::start(); }
    void cleanup() { program::stop(); }

    void startsOnTheCalculatorAloneCentredWithFocusInTheFirstBox()
    {
        ui::Form* calculator = form(FormId::Form1);
        // Right after the start the calculator is the one visible form, and no other slot has been
        // made yet.
        QVERIFY(program::visibleForm() == calculator);
        for (FormId id : {FormId::Form2, FormId::Form3, FormId::Form4, FormId::Form5, FormId::Form6})
            QVERIFY(!form(id));
        const QPoint offCentre =
            calculator->geometry().center() - calculator->screen()->availableGeometry().center();
        // Centres are compared with two pixels of slack either way, because an odd window or
        // screen size gives a half-pixel centre that rounds.
        QVERIFY(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2);
        QCOMPARE(program::focusedControl()->geometry(), QRect(16, 72, 81, 33));
    }

    void windowsAreFixedSizeWithoutMaximizeBox()
    {
        ui::Form* calculator = form(FormId::Form1);
        // Equal minimum and maximum sizes are what make the window fixed-size; the close box stays
        // while the maximize and minimize boxes are gone.
        QCOMPARE(calculator->minimumSize(), calculator->maximumSize());
        QVERIFY(!(calculator->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(calculator->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(calculator->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(calculator->layoutDirection(), Qt::RightToLeft);
        QVERIFY(!calculator->windowIcon().isNull());
    }

    // What the start leaves until its window is up (the icon, the voice's engine) runs once, after
    // the window's first frame; asked for later, at once.
    void workLeftUntilTheFirstFrameRunsAfterIt()
    {
        // Counts paint events, so the callback can record how many frames had been drawn when it
        // ran.
        struct Window : QWidget {
            int frames = 0;
            void paintEvent(QPaintEvent*) override { ++frames; }
        } window;
        QList<int> framesBefore;
        window.show();
        // Registered after show but before the window is exposed, so the callback has to wait for
        // a paint.
        app::afterFirstFrame(window, [&] { framesBefore.append(window.frames); });
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(framesBefore.size(), 1);
        // A count above zero proves the callback ran after at least one frame had been painted.
        QVERIFY(framesBefore.front() > 0);
        // Hiding and showing again paints new first frames; the count staying at one shows the
        // callback is not run again for them.
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(framesBefore.size(), 1);

        // Registered once the window has already painted, so it needs no new frame; QTRY lets it
        // arrive through the event loop.
        app::afterFirstFrame(window, [&] { framesBefore.append(window.frames); });
        QTRY_COMPARE(framesBefore.size(), 2);
    }

    void showUsesTheOneInstanceOfASlot()
    {
        app::show(FormId::Form4);
        ui::Form* menu = form(FormId::Form4);
        app::hide(FormId::Form4);
        app::show(FormId::Form4);
        // The same pointer after hide and show means the slot's form was reused, not rebuilt.
        QCOMPARE(form(FormId::Form4), menu);
        QVERIFY(menu->isVisible());
    }

    void hideCreatesAFormWithoutShowingIt()
    {
        // hide on a slot with no form still makes one, and leaves it hidden.
        app::hide(FormId::Form4);
        QVERIFY(form(FormId::Form4));
        QVERIFY(form(FormId::Form4)->isHidden());
    }

    void loadRunsInsideTheShowThatCreatesTheForm()
    {
        int loads = 0;
        // The slot's factory is swapped for one whose form counts its Load signals.
        app::forms().setFactory(FormId::Form5, [&loads] {
            auto created =
                std::make_unique<ui::Form>(ui::FormProps{.caption = "probe", .width = 1500, .height = 1500});
            QObject::connect(created.get(), &ui::Form::Load, [&loads] { ++loads; });
            return created;
        });
        app::show(FormId::Form5);
        // Load has already run when show returns, so it runs inside the show that creates the
        // form.
        QCOMPARE(loads, 1);
        app::hide(FormId::Form5);
        app::show(FormId::Form5);
        // Showing a form that is only hidden reuses it, and Load does not run again.
        QCOMPARE(loads, 1);
        form(FormId::Form5)->close();
        // Closing discards the form, so this show builds a new one through the factory, and its
        // Load runs.
        app::show(FormId::Form5);
        QCOMPARE(loads, 2);
    }

    void aHiddenFormKeepsItsContentsPlaceAndFocus()
    {
        auto& calculator = program::screen<Form1>(FormId::Form1);
        auto boxes = calculator.findChildren<ui::TextBox*>();
        QVERIFY(boxes.size() == 3);
        // Typing into the first box and then tabbing moves focus off the start's default, so the
        // later focus check proves that focus was remembered.
        input::type(*QApplication::focusWidget(), "12");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        const QPoint place = calculator.pos();
        app::show(FormId::Form4);
        app::hide(FormId::Form1);
        // While hidden, the form holds no native window.
        QVERIFY(!calculator.windowHandle()); // no window, and no pixels, held while hidden
        app::show(FormId::Form1);
        app::hide(FormId::Form4);
        QVERIFY(QTest::qWaitForWindowExposed(&calculator));
        QCOMPARE(calculator.pos(), place);
        QCOMPARE(calculator.focusWidget(), focused);
        QVERIFY(std::any_of(boxes.begin(), boxes.end(), [](auto* box) { return box->text() == "12"; }));
    }

    void theCloseBoxDiscardsThatScreenOnly()
    {
        app::show(FormId::Form4);
        QPointer<ui::Form> menu = form(FormId::Form4);
        app::show(FormId::Form1);
        app::hide(FormId::Form4);
        app::show(FormId::Form4);
        app::hide(FormId::Form1);
        // Closing clears the slot at once, while the object is deleted later, hence QTRY on the
        // QPointer.
        menu->close();
        QVERIFY(!form(FormId::Form4));
        QTRY_VERIFY(menu.isNull());
        QVERIFY(program::ended()); // the menu was the only visible window
    }

    void closingAWindowWhileAnotherIsVisibleKeepsTheProgram()
    {
        // hide makes the menu without showing it, so the calculator stays the only visible window
        // and closing the menu must not end the program.
        app::hide(FormId::Form4);
        app::show(FormId::Form1);
        QPointer<ui::Form> menu = form(FormId::Form4);
        menu->close();
        QVERIFY(!program::ended());
        QVERIFY(!form(FormId::Form4));
        QVERIFY(program::visibleForm() == form(FormId::Form1));
        app::show(FormId::Form4);
        // After a close, a later show builds a new form rather than bringing back the closed one.
        QVERIFY(form(FormId::Form4) && form(FormId::Form4) != menu.data());
    }

    void closingTheOnlyVisibleWindowEndsTheProgram()
    {
        app::show(FormId::Form4);
        app::hide(FormId::Form1);
        form(FormId::Form4)->close();
        QVERIFY(program::ended());
        // Ending discards hidden forms as well, such as the calculator here.
        QVERIFY(!form(FormId::Form1));
    }

    void endClosesEveryScreenAndRunsNoHandlerAfterIt()
    {
        app::show(FormId::Form4);
        app::hide(FormId::Form1);
        QPointer<ui::Form> calculator = form(FormId::Form1);
        app::end();
        QVERIFY(program::ended());
        QVERIFY(!form(FormId::Form1) && !form(FormId::Form4));
        // The old calculator may already be deleted or may still exist; either way it must not be
        // visible.
        QVERIFY(!calculator || !calculator->isVisible());
        app::show(FormId::Form1);
        // After the end, show makes no form.
        QVERIFY(!form(FormId::Form1));
    }

    // Every screen shown with all its pictures and its window icon, and every pointer made: the
    // colour emoji font is installed, yet never opened, as the pictures come from the program.
    void aWholeRunNeverOpensTheEmojiFont()
    {
        // The font must be installed, or the check on the mappings below would prove nothing.
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")));
        for (const screens::Screen& screen : screens::table()) {
            app::show(screen.id);
            // Hidden pictures are shown, so that grab paints each one.
            for (ui::Image* image : form(screen.id)->findChildren<ui::Image*>())
                image->show();
            // grab renders the whole form off screen, drawing every picture it holds.
            form(screen.id)->grab();
            QCoreApplication::processEvents(); // the window icon comes once the window is up
            QVERIFY(!form(screen.id)->windowIcon().isNull());
        }
        // Each pointer is also turned into a cursor with a real pixmap, so no picture source is
        // left untried.
        for (const ui::Pointer* pointer : clipart::everyPointer)
            QVERIFY(!ui::toCursor(*pointer).pixmap().isNull());
        // /proc/self/maps lists each file mapped into the process; the check relies on the font's
        // file name containing NotoColorEmoji.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("NotoColorEmoji"));
    }
};

PROGRAM_TEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
