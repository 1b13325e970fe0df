/*
 * Tests the contact screen (Form5), reached in init from the calculator's back button and then the
 * menu's magnifying glass, with the program stopped again in cleanup. Hovering one of the three
 * contact lines puts that line's hint into Label4, in the line's colour. The tests check the hint
 * and its colour, that clicks on the lines do nothing, that the back picture returns to the menu,
 * and that the screen's SVG artwork has its lines where the labels lie.
 */
#include "screens/contact/form5.h"
#include "tests/support/input.h"
#include "tests/support/main.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using app::FormId;

class ContactTest : public QObject {
    Q_OBJECT

    Form5& contact() { return program::screen<Form5>(FormId::Form5); }
    QWidget& client() { return *contact().client(); }

    // The glow between the first and the second line, where no control lies.
    static constexpr QPoint glow{269, 140};

    // Label geometry is relative to the client area, so the hover point is 20 pixels in from the
    // label's top-left corner, in client coordinates.
    void hover(ui::Label& line) { input::hover(client(), line.geometry().topLeft() + QPoint(20, 20)); }

private slots:
    void init()
    {
        program::start();
        input::click(program::button(FormId::Form1, "عودة"));
        auto* menu = app::forms().instance(FormId::Form4);
        // This point is in the menu's client coordinates.
        QTest::mouseClick(menu->client(), Qt::LeftButton, {}, {340, 240}); // the magnifying glass
        QVERIFY(program::visibleForm() == &contact());
    }
    void cleanup() { program::stop(); }

    void theWindow()
    {
        QCOMPARE(contact().windowTitle(), QString("اتصل بنا"));
        QCOMPARE(client().size(), QSize(538, 423));
        QVERIFY(!(contact().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The hint label starts with only two line breaks, so no hint is showing.
        QCOMPARE(contact().Label4.caption(), QString("\r\n\r\n"));
        for (QWidget* control :
             std::initializer_list<QWidget*>{&contact().Label1, &contact().Label2, &contact().Label3,
                                             &contact().Label4, &contact().Image1}) {
            input::hover(*control);
            QCOMPARE(control->cursor().shape(), Qt::BitmapCursor);
        }
    }

    void eachLineIsNamedInItsColour()
    {
        // Colours are in the form's 0x00BBGGRR order, as colorsFollowTheTable in the controls
        // tests shows, so 0x000000FF is red.
        const struct {
            ui::Label* line;
            QString hint;
            ui::Color color;
        } lines[] = {{&contact().Label3, "البريد الالكتروني  HOTMAIL ", 0x00800000},
                     {&contact().Label2, "البريد الالكتروني  YAHOO ", 0x000000FF},
                     {&contact().Label1, "موقعنا على الشبكة العنكبوتية", 0x00008000}};
        for (const auto& [line, hint, color] : lines) {
            hover(*line);
            QCOMPARE(contact().Label4.caption(), hint);
            QCOMPARE(contact().Label4.foreColor(), color);
        }
        // The glow lies under no control, and hovering it clears the hint and returns Label4 to
        // the system button-text colour.
        input::hover(client(), glow);
        QCOMPARE(contact().Label4.caption(), QString());
        QCOMPARE(contact().Label4.foreColor(), ui::SystemColor::ButtonText);
    }

    void theHintStaysOverTheBackPictureAndTheHintLabel()
    {
        hover(contact().Label1);
        // Passing over the back picture and the hint label itself leaves the last hint in place.
        input::hover(contact().Image1);
        input::hover(contact().Label4);
        QCOMPARE(contact().Label4.caption(), QString("موقعنا على الشبكة العنكبوتية"));
        QCOMPARE(contact().Label4.foreColor(), ui::Color(0x00008000));
    }

    void clickingALineDoesNothing()
    {
        for (ui::Label* line : {&contact().Label1, &contact().Label2, &contact().Label3})
            input::click(*line);
        QVERIFY(program::visibleForm() == &contact());
    }

    void theBackPictureReturnsToTheMenuAndTheHintIsKept()
    {
        hover(contact().Label2);
        input::click(contact().Image1);
        QVERIFY(program::visibleForm() == app::forms().instance(FormId::Form4));
        QVERIFY(contact().isHidden());
        // The hint and its colour survive hiding and showing the screen again.
        app::show(FormId::Form5);
        QCOMPARE(contact().Label4.caption(), QString("البريد الالكتروني  YAHOO "));
        QCOMPARE(contact().Label4.foreColor(), ui::Color(0x000000FF));
    }

    // The contact lines of the artwork lie under their hotspots, and the hint band stays clear.
    void theLinesLieUnderTheirHotspots()
    {
        QSvgRenderer artwork(QStringLiteral(":/assets/contact.svg"));
        QImage image(artwork.defaultSize(), QImage::Format_ARGB32);
        QPainter painter(&image);
        artwork.render(&painter);
        painter.end();
        // Counts the rows from top up to, but not including, bottom that hold at least one pixel
        // with a grey level below 90.
        const auto darkRows = [&](int top, int bottom) {
            int rows = 0;
            for (int y = top; y < bottom; ++y) {
                bool dark = false;
                for (int x = 0; x < image.width() && !dark; ++x)
                    dark = qGray(image.pixel(x, y)) < 90;
                rows += dark;
            }
            return rows;
        };
        for (ui::Label* line : {&contact().Label1, &contact().Label2, &contact().Label3}) {
            const QRect band = line->geometry();
            // More than half the rows of each line's band must hold dark artwork.
            QVERIFY(darkRows(band.top(), band.bottom()) > band.height() / 2);
        }
        // The band of the hint label must hold no dark artwork at all.
        QCOMPARE(darkRows(contact().Label4.geometry().top(), contact().Label4.geometry().bottom()), 0);
    }
};

PROGRAM_TEST_MAIN(ContactTest)
#include "tst_contact.moc"
