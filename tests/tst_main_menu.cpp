/*
 * Drives the main menu screen (Form4) of a running program through the test support helpers, and
 * checks its window, its picture hotspots, the hint label Label5, its menu bar and the fonts each
 * screen declares. Each test starts the program afresh in init and reaches the menu as a user
 * does, through the calculator's back button. cleanup stops the program again, so no state passes
 * from one test to the next. The hotspots are the labels that hotspot() maps by name. Label5 shows
 * the hint of the last hotspot the pointer crossed and keeps it until the pointer reaches free
 * picture. Hovers and clicks use the client widget's coordinates, so a data row's rectangle is
 * both the expected geometry and the place to click.
 */
#include "screens/calculator/form1.h"
#include "screens/main_menu/form4.h"
#include "screens/screens.h"
#include "tests/support/announcements.h"
#include "tests/support/input.h"
#include "tests/support/main.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using app::FormId;

class MainMenuTest : public QObject {
    Q_OBJECT

    Form4& menu() { return program::screen<Form4>(FormId::Form4); }

    // Opens the menu as a child does: the calculator's Back.
    void openMenu()
    {
        // Clicks the Form1 button found by its caption; the check below records a failure if the
        // menu did not become the visible form.
        input::click(program::button(FormId::Form1, "عودة"));
        QVERIFY(program::visibleForm() == &menu());
    }

    ui::Label& hotspot(const QString& name)
    {
        // The map is built on each call from whatever menu() returns at that moment. at() throws
        // std::out_of_range for any name outside the seven listed, and Label5 is one of those
        // names, since it carries the hint rather than a target.
        const std::map<QString, ui::Label*> hotspots = {
            {"Label1", &menu().Label1}, {"Label2", &menu().Label2}, {"Label3", &menu().Label3},
            {"Label4", &menu().Label4}, {"Label6", &menu().Label6}, {"Label7", &menu().Label7},
            {"Label8", &menu().Label8}};
        return *hotspots.at(name);
    }

    // Points in these tests are in the client widget's coordinates, whose size
    // theWindowIsItsArtwork checks as 520 by 377, not in the window's, which also holds the menu
    // bar.
    QWidget& client() { return *menu().client(); }

    // Over the plain picture: the digit 1, which no hotspot covers.
    static constexpr QPoint freePicture{255, 50};

private slots:
    void init()
    {
        // init runs before every test function and before each data row, so each starts from a
        // freshly started program with the menu showing.
        program::start();
        openMenu();
    }
    void cleanup() { program::stop(); }

    // The window keeps a minimize box but has no maximize box, and the hint label starts with an
    // empty caption in bold 27-pixel type in the given colour.
    void theWindowIsItsArtwork()
    {
        QCOMPARE(menu().windowTitle(), QString("Tarsel... سلسلة برامج Marzun"));
        QCOMPARE(client().size(), QSize(520, 377));
        QVERIFY(menu().windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(menu().windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(menu().Label5.caption(), QString());
        QCOMPARE(menu().Label5.foreColor(), ui::Color(0x0000FFFF));
        QCOMPARE(menu().Label5.font().pixelSize(), 27);
        QVERIFY(menu().Label5.font().bold());
    }

    // The hints carry a shadda followed by a kasra on the second letter: that order, exactly.
    void hotspots_data()
    {
        // Each row gives a hotspot's name, its rectangle in the client, the exact hint it must
        // show, and the form id, stored as an int, that its click must bring up. Label3 and Label1
        // share both a hint and a target.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("target");
        // Several hints end in a space, and the comparison is exact, so a trimmed caption fails
        // those rows.
        QTest::newRow("trophy") << "Label8" << QRect(248, 112, 57, 49) << "صور وكلمات " << int(FormId::Form6);
        QTest::newRow("magnifying glass")
            << "Label7" << QRect(312, 216, 57, 49) << "اتصل بنا " << int(FormId::Form5);
        QTest::newRow("red digit 2") << "Label4" << QRect(312, 16, 49, 65) << "Jumvar" << int(FormId::Form1);
        QTest::newRow("yellow letter")
            << "Label3" << QRect(160, 80, 49, 73) << "كوِّن كلمات عربي" << int(FormId::Form2);
        QTest::newRow("red A") << "Label2" << QRect(392, 104, 41, 65) << "كوِّن كلمات English"
                               << int(FormId::Form3);
        QTest::newRow("yellow letters")
            << "Label1" << QRect(392, 24, 97, 49) << "كوِّن كلمات عربي" << int(FormId::Form2);
    }

    void hotspots()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, hint);
        QFETCH(int, target);
        ui::Label& spot = hotspot(name);
        QCOMPARE(spot.geometry(), place);
        // Hovers three pixels in from the top-left corner, inside the rectangle: (251, 115) for
        // the trophy.
        input::hover(client(), place.topLeft() + QPoint(3, 3));
        QCOMPARE(menu().Label5.caption(), hint);
        // For hints that begin with U+0643, the characters at indexes 2 and 3 must be U+0651 then
        // U+0650. The reverse order looks the same on screen but compares unequal.
        if (hint.startsWith(u'\u0643'))
            QCOMPARE(hint.mid(2, 2), QStringView(u"\u0651\u0650").toString());
        // The hotspot's own accessible name must match the caption that Label5 shows.
        QCOMPARE(QAccessible::queryAccessibleInterface(&spot)->text(QAccessible::Name), hint);
        // Clicks at the rectangle's centre; for the trophy, QRect(248, 112, 57, 49) has right 304
        // and bottom 160, so the centre is (276, 136).
        QTest::mouseClick(&client(), Qt::LeftButton, {}, place.center());
        // FormId(target) turns the int column back into an id, which is compared with the live
        // instance of that form.
        QVERIFY(program::visibleForm() == app::forms().instance(FormId(target)));
        QVERIFY(menu().isHidden());
        QCOMPARE(menu().Label5.caption(), hint); // a click does not empty the hint
    }

    void theHintUnderThePointerIsAnnounced()
    {
        // Announcements is built before the hover, so it records the accessibility events that
        // follow from that point.
        const Announcements announcements;
        input::hover(menu().Label7);
        QVERIFY(announcements.changed(menu().Label5));
        QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(&menu().Label5);
        QCOMPARE(hint->role(), QAccessible::StaticText);
        QCOMPARE(hint->text(QAccessible::Name), QString("اتصل بنا "));
    }

    void theCalculatorComesBackEmpty()
    {
        // The calculator was left through its back button in init; opened again from Label4, every
        // TextBox on it must be empty.
        input::click(menu().Label4);
        auto& calculator = program::screen<Form1>(FormId::Form1);
        for (auto* box : calculator.findChildren<ui::TextBox*>())
            QCOMPARE(box->text(), QString());
    }

    void theContactHotspotLiesInFrontOfTheHintLabel()
    {
        // Label7 spans x 312 to 368 and y 216 to 264, so this point is in it and in Label5. Both
        // hovering and clicking must reach Label7, so the hotspot must lie above the hint label.
        const QPoint overlap(320, 240); // inside both Label7 and Label5
        QVERIFY(menu().Label5.geometry().contains(overlap));
        input::hover(client(), overlap);
        QCOMPARE(menu().Label5.caption(), QString("اتصل بنا "));
        QTest::mouseClick(&client(), Qt::LeftButton, {}, overlap);
        QVERIFY(program::visibleForm() == app::forms().instance(FormId::Form5));
    }

    void theHintStaysUntilThePointerReachesFreePicture()
    {
        input::hover(menu().Label4);
        // Leaving a hotspot for a point outside every hotspot, or even leaving the window, keeps
        // the hint; only freePicture clears it.
        input::hover(client(), {150, 260}); // the hint label, outside every hotspot
        QCOMPARE(menu().Label5.caption(), QString("Jumvar"));
        QTest::mouseMove(&client(), {client().width() + 40, 30}); // out of the window
        QCOMPARE(menu().Label5.caption(), QString("Jumvar"));
        input::hover(client(), freePicture);
        QCOMPARE(menu().Label5.caption(), QString());
        // The pointer first rests on the panel, outside every hotspot, and only then enters
        // Label6.
        input::hover(client(), {350, 200}); // the blue panel outside the glass
        input::hover(menu().Label6);
        QCOMPARE(menu().Label5.caption(), QString("صاحبتكم السلامة "));
        // A click on free picture opens nothing, and the menu stays the visible form.
        QTest::mouseClick(&client(), Qt::LeftButton, {}, freePicture);
        QVERIFY(program::visibleForm() == &menu());
    }

    void theHintOfTheWayOutIsStillThereOnReturn()
    {
        // The hint set before the round trip through the calculator must still be there when the
        // menu shows again.
        input::hover(menu().Label4);
        input::click(menu().Label4);
        input::click(program::button(FormId::Form1, "عودة"));
        QVERIFY(program::visibleForm() == &menu());
        QCOMPARE(menu().Label5.caption(), QString("Jumvar"));
    }

    void theRoadSignEndsTheProgramWithOtherScreensHidden()
    {
        input::click(menu().Label8);
        // After Label8 opens Form6, the menu is shown again and Form6 is hidden by direct calls,
        // so Form1 and Form6 both exist, hidden, when Label6 is clicked. Ending must then destroy
        // them along with the menu.
        app::show(FormId::Form4);
        app::hide(FormId::Form6);
        QVERIFY(app::forms().instance(FormId::Form1) && app::forms().instance(FormId::Form6));
        input::hover(menu().Label6);
        // Unlike the six labels in hotspotsShowTheirPointers, Label6 keeps the arrow cursor while
        // it is hovered.
        QVERIFY(menu().Label6.cursor().shape() == Qt::ArrowCursor);
        input::click(menu().Label6);
        QVERIFY(program::ended());
        for (FormId id : {FormId::Form1, FormId::Form4, FormId::Form6})
            QVERIFY(!app::forms().instance(id));
    }

    void hotspotsShowTheirPointers()
    {
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label7", "Label8"}) {
            // A hotspot has the plain arrow until the first hover and the bitmap cursor from then
            // on.
            QCOMPARE(hotspot(name).cursor().shape(), Qt::ArrowCursor); // not drawn before it is needed
            input::hover(hotspot(name));
            QCOMPARE(hotspot(name).cursor().shape(), Qt::BitmapCursor);
        }
    }

    void theMenuBarOpensThreeActivities_data()
    {
        // Each row gives an index into the first menu's drop-down, that item's exact caption,
        // spaces included, and the form it must open.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("target");
        QTest::newRow("f_mun") << 0 << "كون كلمات عربي" << int(FormId::Form2);
        QTest::newRow("f1_mun") << 1 << " E كون كلمات " << int(FormId::Form3);
        QTest::newRow("f2_mun") << 2 << "صور وكلمات" << int(FormId::Form6);
    }

    void theMenuBarOpensThreeActivities()
    {
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(int, target);
        QMenuBar* bar = menu().menuBar();
        QCOMPARE(bar->actions().size(),
                 3); // the second turns the voice off and on, the third chooses lessons
        QAction* view = bar->actions().front();
        QCOMPARE(view->text(), QString("عرض"));
        // The first action must end in the right half of the bar, which means the bar is laid out
        // from the right.
        QVERIFY(bar->actionGeometry(view).right() > bar->width() / 2); // laid out from the right
        QMenu* dropDown = view->menu();
        QCOMPARE(dropDown->actions().size(), 3);
        QAction* chosen = dropDown->actions().at(item);
        QCOMPARE(chosen->text(), caption);
        // Opens the drop-down with a real click; QTRY_VERIFY polls because the popup appears
        // through the event loop.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(view).center());
        QTRY_VERIFY(dropDown->isVisible());
        QTest::mouseClick(dropDown, Qt::LeftButton, {}, dropDown->actionGeometry(chosen).center());
        QTRY_VERIFY(program::visibleForm() == app::forms().instance(FormId(target)));
    }

    // The voice's item names its key at its far end, clear of the menu's frame.
    void theVoiceItemNamesItsKeyInsideTheMenu()
    {
        QMenuBar* bar = menu().menuBar();
        QAction* sound = bar->actions().at(1);
        QMenu* dropDown = sound->menu();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(sound).center());
        QTRY_VERIFY(dropDown->isVisible());
        // Qt shows the text after a tab in a menu item as its shortcut, here F2.
        QVERIFY(dropDown->actions().front()->text().endsWith("\tF2"));
        const QImage drawn = dropDown->grab().toImage();
        const QRect item = dropDown->actionGeometry(dropDown->actions().front());
        // Scans the first item for the leftmost pixel with a grey level below 100. The scan starts
        // from the item's right edge and narrows as darker pixels are found further left. That ink
        // must lie more than 4 pixels in from the item's left edge, clear of the frame, and left
        // of the item's centre.
        int leftmostInk = item.right();
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.left(); x < leftmostInk; ++x)
                if (qGray(drawn.pixel(x, y)) < 100)
                    leftmostInk = x;
        QVERIFY2(leftmostInk > item.left() + 4 && leftmostInk < item.center().x(),
                 qPrintable(QString::number(leftmostInk)));
    }

    // The menu loads ahead the fonts that the table of screens declares, so that none of the
    // screens waits for its fonts when it opens; a font that a screen uses and does not declare
    // would make it wait.
    void everyScreenDeclaresTheFontsOfItsControls()
    {
        // For each screen in the table, the declared fonts come from the table and the used fonts
        // from child widgets with WA_SetFont, so inherited fonts are skipped. The check runs both
        // ways, so a declared font that no control uses also fails.
        for (const screens::Screen& screen : screens::table()) {
            QList<QFont> declared;
            for (const ui::Font& font : screen.fonts)
                declared.append(ui::toQFont(font));
            QList<QFont> used;
            // The screen is shown first so that instance() returns a form whose children can be
            // scanned.
            app::show(screen.id);
            for (const QWidget* control : app::forms().instance(screen.id)->findChildren<QWidget*>()) {
                if (control->testAttribute(Qt::WA_SetFont))
                    used.append(control->font());
            }
            for (const QFont& font : used)
                QVERIFY2(declared.contains(font), qPrintable(QString("%1 uses %2 and does not declare it")
                                                                 .arg(screen.name.data(), font.toString())));
            for (const QFont& font : declared)
                QVERIFY2(used.contains(font), qPrintable(QString("%1 declares %2 and does not use it")
                                                             .arg(screen.name.data(), font.toString())));
        }
    }

    // Each symbol of the artwork lies under its hotspot: there the picture differs from the plain
    // gradient behind it, and where no symbol is drawn it does not.
    void everySymbolLiesUnderItsHotspot()
    {
        // Renders the SVG twice at its default size: full holds the whole artwork, plain only the
        // element with the id background, drawn into that element's own bounds.
        QSvgRenderer artwork(QStringLiteral(":/assets/main_menu.svg"));
        QImage full(artwork.defaultSize(), QImage::Format_ARGB32);
        QImage plain = full;
        {
            QPainter painter(&full);
            artwork.render(&painter);
        }
        {
            QPainter painter(&plain);
            artwork.render(&painter, QStringLiteral("background"), artwork.boundsOnElement("background"));
        }
        // Returns the share of the area's pixels whose summed red, green and blue differences
        // exceed 90. For example, 250 differing pixels out of 1000 give 0.25, which passes the 0.2
        // bar for a hotspot.
        const auto differing = [&](const QRect& area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor a = full.pixelColor(x, y), b = plain.pixelColor(x, y);
                    count +=
                        qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) >
                        90;
                }
            return double(count) / (area.width() * area.height());
        };
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label6", "Label7", "Label8"})
            QVERIFY2(differing(hotspot(name).geometry()) > 0.2, name);
        // This 40 by 40 square must differ in fewer than 16 of its 1600 pixels.
        QVERIFY(differing({470, 140, 40, 40}) < 0.01); // free picture right of the A
    }
};

PROGRAM_TEST_MAIN(MainMenuTest)
#include "tst_main_menu.moc"
