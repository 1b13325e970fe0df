/*
 * Exercises the ui control library on FixtureForm, a form built fresh in init and destroyed in
 * cleanup, rather than on a program screen. Tests drag tiles onto boxes, hover and click through
 * the form's client area, step through tab order, grab controls as images to check how they are
 * drawn, and query Qt's accessibility interfaces. The fixture's counters, such as clicks, and its
 * Hint caption record what the control handlers did. controlNamed lets data-driven tests name
 * controls as strings.
 */
#include "tests/support/announcements.h"
#include "tests/support/fixture.h"
#include "tests/support/input.h"
#include "tests/support/main.h"
#include "ui/collation.h"
#include "ui/play/play.h"
#include "ui/zoom.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>

#include <memory>

class ControlsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureForm> form;

    // Maps a point from a control into the form's client area, where the tests send mouse events.
    QPoint onClient(QWidget& widget, QPoint at) { return widget.mapTo(form->client(), at); }

    // The fixture's control of that name; null for any other name.
    QWidget* controlNamed(const QString& name)
    {
        // The map is rebuilt on each call. Unknown names give nullptr, which the drop test relies
        // on to treat "free area" as a point rather than a control.
        const std::map<QString, QWidget*> controls = {
            {"Result", &form->Result},   {"Tile3", &form->Tile3},     {"Tile7", &form->Tile7},
            {"Plain", &form->Plain},     {"Hint", &form->Hint},       {"Button", &form->Button},
            {"List", &form->List},       {"Frame1", &form->Frame1},   {"OptionA", &form->OptionA},
            {"Picture", &form->Picture}, {"Hotspot", &form->Hotspot}, {"Box", &form->Box},
            {"Locked", &form->Locked}};
        const auto found = controls.find(name);
        return found != controls.end() ? found->second : nullptr;
    }

    // A point of the client area that no control covers.
    static constexpr QPoint freePoint{397, 227};

private slots:
    void init()
    {
        form = std::make_unique<FixtureForm>();
        form->show();
        // Waits until the window is active, so keyboard focus and input events reach it.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // Destroying the form means no control state carries into the next test.
    void cleanup() { form.reset(); }

    void aDropReplacesTheBoxText()
    {
        input::drag(form->Tile3, form->Box);
        QCOMPARE(form->Box.text(), QString("3"));
        // A second drop replaces the first digit rather than adding to it.
        input::drag(form->Tile7, form->Box);
        QCOMPARE(form->Box.text(), QString("7"));
    }

    void aDropCopiesTheCaptionExactlyWithItsLineBreak()
    {
        input::drag(form->TileYeh, form->Box);
        // The tile's caption ends in CR LF and is copied unchanged, three characters in all.
        QCOMPARE(form->Box.text(), QString("ي\r\n"));
    }

    void aDropGivesNeitherFocusNorSelection()
    {
        form->Button.setFocus();
        input::drag(form->Tile7, form->Box);
        // The drop leaves the keyboard on the button and selects nothing in the box.
        QCOMPARE(QApplication::focusWidget(), &form->Button);
        QVERIFY(!form->Box.findChild<QLineEdit*>()->hasSelectedText());
    }

    void dropsOnAnythingButADropBoxChangeNothing_data()
    {
        QTest::addColumn<QString>("target");
        // "free area" names no control, so that row drops at freePoint instead.
        for (const char* name : {"Result", "Tile3", "Tile7", "Plain", "Hint", "Button", "List", "Frame1",
                                 "OptionA", "Picture", "free area"})
            QTest::newRow(name) << QString(name);
    }

    void dropsOnAnythingButADropBoxChangeNothing()
    {
        QFETCH(QString, target);
        if (QWidget* control = controlNamed(target))
            input::drag(form->Tile7, *control);
        else
            input::dragTo(form->Tile7, freePoint);
        // No box takes the drop, not even the hidden one. The tile keeps its caption and place,
        // and no click handler runs.
        for (ui::TextBox* box : {&form->Box, &form->Locked, &form->Result, &form->Hidden})
            QCOMPARE(box->text(), QString());
        QCOMPARE(form->Tile7.caption(), QString("7"));
        QCOMPARE(form->Tile7.geometry(), QRect(20, 10, 25, 25));
        QCOMPARE(form->clicks, 0);
    }

    void aHiddenBoxLetsTheDropThroughToWhatLiesBelow()
    {
        // With Hidden not shown, the drop reaches Box, and Hidden stays empty.
        input::drag(form->Tile7, form->Box);
        QCOMPARE(form->Hidden.text(), QString());
        QCOMPARE(form->Box.text(), QString("7"));
    }

    void pressingAndReleasingATileIsNoClick()
    {
        // A plain click on a tile, and a drag that ends inside the tile itself, count as no click.
        QTest::mouseClick(&form->Tile7, Qt::LeftButton);
        input::dragTo(form->Tile7, onClient(form->Tile7, {3, 3}));
        QCOMPARE(form->clicks, 0);
        // No drag is left behind: no outline waits for the pointer.
        QWidget* outline = form->client()->findChild<QWidget*>("tileOutline");
        // The outline widget exists but is hidden once the drag is over.
        QVERIFY(outline && !outline->isVisible());
    }

    void anOutlineOfTheTileFollowsThePointer()
    {
        QWidget& client = *form->client();
        // The press starts 12 pixels into the tile. After a move of (100, 60), the outline sits at
        // the tile's position shifted by that amount while the tile itself stays put.
        const QPoint start = onClient(form->Tile7, {12, 12});
        QTest::mousePress(&client, Qt::LeftButton, {}, start);
        QTest::mouseMove(&client, start + QPoint(100, 60));
        QWidget* outline = client.findChild<QWidget*>("tileOutline");
        QVERIFY(outline && outline->isVisible());
        // The outline lets mouse events through, so whatever lies under it receives the drop.
        QVERIFY(outline->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(outline->geometry(), QRect(form->Tile7.pos() + QPoint(100, 60), form->Tile7.size()));
        QCOMPARE(form->Tile7.geometry(), QRect(20, 10, 25, 25));
        QTest::mouseRelease(&client, Qt::LeftButton, {}, start + QPoint(100, 60));
        QVERIFY(!outline->isVisible());
    }

    void lockedBoxesRefuseTypingDeletingAndPastingButTakeDrops()
    {
        // The locked box takes the dropped 7, but typing, Backspace, Delete and Ctrl+V all leave
        // it at 7, while the ordinary box still accepts typing.
        input::drag(form->Tile7, form->Locked);
        form->Locked.setFocus();
        input::type(form->Locked, "12");
        QTest::keyClick(&form->Locked, Qt::Key_Backspace);
        QTest::keyClick(&form->Locked, Qt::Key_Delete);
        QGuiApplication::clipboard()->setText("99");
        QTest::keyClick(&form->Locked, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->Locked.text(), QString("7"));
        form->Box.setFocus();
        input::type(form->Box, "12");
        QCOMPARE(form->Box.text(), QString("12"));
    }

    void nothingDraggedFromAnotherProgramLands()
    {
        // A drag carrying text from outside the program is refused at the enter event, and the
        // drop that follows changes nothing.
        QMimeData data;
        data.setText("5");
        const QPoint at = form->Box.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&form->Box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&form->Box, &drop);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(form->Box.text(), QString());
    }

    void aFingerDragsATileAsTheMouseDoes()
    {
        // A touch press, a move halfway, a move onto the box and a release act as a mouse drag.
        // QTRY_COMPARE waits in case the drop completes only after later event processing.
        QPointingDevice* screen = QTest::createTouchDevice();
        const QPoint from = form->Tile3.mapTo(form.get(), form->Tile3.rect().center());
        const QPoint to = form->Box.mapTo(form.get(), form->Box.rect().center());
        QTest::touchEvent(form.get(), screen).press(0, from, form.get());
        QTest::touchEvent(form.get(), screen).move(0, (from + to) / 2, form.get());
        QTest::touchEvent(form.get(), screen).move(0, to, form.get());
        QTest::touchEvent(form.get(), screen).release(0, to, form.get());
        QTRY_COMPARE(form->Box.text(), QString("3"));
    }

    void pointerMovesReachOnlyTheControlUnderThePointer()
    {
        // Only the hotspot and the free client area have move handlers: they set the hint to
        // "hotspot" and "free". Hovering any other control, or the hint label, leaves the hint
        // unchanged.
        input::hover(form->Hotspot, {5, 5});
        QCOMPARE(form->Hint.caption(), QString("hotspot"));
        input::hover(form->Hint, {form->Hint.width() - 5, form->Hint.height() - 5});
        QCOMPARE(form->Hint.caption(), QString("hotspot")); // the hint label has no handler
        for (QWidget* silent :
             std::initializer_list<QWidget*>{&form->Box, &form->Button, &form->Plain, &form->Tile3,
                                             &form->List, &form->OptionA, &form->Frame1, &form->Picture})
            input::hover(*silent);
        QCOMPARE(form->Hint.caption(), QString("hotspot"));
        input::hover(*form->client(), freePoint);
        QCOMPARE(form->Hint.caption(), QString("free"));
    }

    void aTransparentLabelTakesThePointerOnItsWholeRectangle()
    {
        // The hotspot lies in front of the hint label where they overlap.
        input::hover(*form->client(), freePoint);
        // This point is near the hotspot's bottom-right corner, where it overlaps the hint label,
        // and the hotspot takes both the move and the click.
        input::hover(*form->client(),
                     onClient(form->Hotspot, {form->Hotspot.width() - 2, form->Hotspot.height() - 2}));
        QCOMPARE(form->Hint.caption(), QString("hotspot"));
        input::click(form->Hotspot);
        QCOMPARE(form->clicks, 1);
    }

    void aHiddenControlLetsThePointerThroughToTheForm()
    {
        form->Picture.hide();
        // With the picture hidden, its area belongs to the form: the hint reads "free" and a click
        // there counts no image click.
        input::hover(*form->client(), onClient(form->Picture, form->Picture.rect().center()));
        QCOMPARE(form->Hint.caption(), QString("free"));
        QTest::mouseClick(form->client(), Qt::LeftButton, {}, onClient(form->Picture, {5, 5}));
        QCOMPARE(form->imageClicks, 0);
    }

    void aClickNeedsPressAndReleaseOverTheControl()
    {
        QWidget& client = *form->client();
        // A press over the hotspot released over free space is no click. A full click on the
        // picture counts one.
        QTest::mousePress(&client, Qt::LeftButton, {}, onClient(form->Hotspot, {5, 5}));
        QTest::mouseRelease(&client, Qt::LeftButton, {}, freePoint);
        QCOMPARE(form->clicks, 0);
        input::click(form->Picture);
        QCOMPARE(form->imageClicks, 1);
    }

    void focusFollowsTabIndexFromTheLowestVisible()
    {
        QCOMPARE(program::focusedControl(), &form->Button); // TabIndex 0; Hidden (1) is not shown
        // Tab goes on in rising TabIndex order: Locked, Box, Result, List, then OptionA.
        const QList<QWidget*> expected = {&form->Locked, &form->Box, &form->Result, &form->List,
                                          &form->OptionA};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(program::focusedControl(), next);
        }
    }

    // Controls of the same TabIndex take the keyboard in the order they were made, whatever their
    // kind or place; the lowest TabIndex still comes first.
    void equalTabIndexesFollowTheOrderOfMaking()
    {
        // The members are made in the order Second, Third, First, Fourth. First, with TabIndex 1,
        // takes the keyboard first, and the three with TabIndex 3 follow in that order of making,
        // button and text box alike.
        struct TiedForm : ui::Form {
            TiedForm()
                : ui::Form({.width = 3000, .height = 1500})
            {
            }
            ui::CommandButton Second{*this, {1800, 120, 900, 400}, {.caption = "2", .tabIndex = 3}};
            ui::TextBox Third{*this, {120, 120, 900, 400}, {.tabIndex = 3}};
            ui::CommandButton First{*this, {1800, 720, 900, 400}, {.caption = "1", .tabIndex = 1}};
            ui::CommandButton Fourth{*this, {120, 720, 900, 400}, {.caption = "4", .tabIndex = 3}};
        } tied;
        tied.show();
        QVERIFY(QTest::qWaitForWindowActive(&tied));
        QCOMPARE(program::focusedControl(), &tied.First);
        for (QWidget* next : std::initializer_list<QWidget*>{&tied.Second, &tied.Third, &tied.Fourth}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(program::focusedControl(), next);
        }
    }

    void spaceAndEnterClickTheFocusedButton()
    {
        // Space, Return and Enter each count one click, three in all.
        form->Button.setFocus();
        QTest::keyClick(&form->Button, Qt::Key_Space);
        QTest::keyClick(&form->Button, Qt::Key_Return);
        QTest::keyClick(&form->Button, Qt::Key_Enter);
        QCOMPARE(form->clicks, 3);
    }

    void sortedListsOrderAsAnArabicReaderDoes()
    {
        // The expected order puts سفـينة before سـيارة, so the tatweel (ـ) is passed over when
        // comparing. Comparing raw code points would put the tatweel, U+0640, before ف, U+0641,
        // and reverse the pair.
        const QStringList added = {"موز",   "عصفور",  "كلب",   "تفاحة", "بنت", "سـيارة", "ارنب", "قطار",
                                   "مرسام", "سفـينة", "الـيد", "ساعة",  "باب", "مفتاح",  "وردة", "قطة"};
        for (const QString& word : added)
            form->List.AddItem(word);
        QStringList shown;
        for (int i = 0; i < form->List.count(); ++i)
            shown << form->List.List(i);
        QCOMPARE(shown, QStringList({"ارنب", "الـيد", "باب", "بنت", "تفاحة", "ساعة", "سفـينة", "سـيارة",
                                     "عصفور", "قطار", "قطة", "كلب", "مرسام", "مفتاح", "موز", "وردة"}));
        // alphabeticallyBefore also orders Latin words: APPLE comes before BABY, and TREE does not
        // come before TRAIN.
        QVERIFY(ui::alphabeticallyBefore(u"APPLE", u"BABY"));
        QVERIFY(!ui::alphabeticallyBefore(u"TREE", u"TRAIN"));
    }

    void aListChoiceClicksOnceAndStays()
    {
        for (const char* word : {"CAT", "APPLE", "DOG"})
            form->List.AddItem(word);
        // With nothing chosen, ListIndex is −1, and List(−1) gives an empty string.
        QCOMPARE(form->List.ListIndex(), -1);
        QCOMPARE(form->List.List(form->List.ListIndex()), QString());
        QCOMPARE(form->listClicks, 0);
        QWidget* rows = form->List.viewport();
        // Sorted, the list reads APPLE, CAT, DOG, so row 1 is CAT.
        QTest::mouseClick(rows, Qt::LeftButton, {}, form->List.visualItemRect(form->List.item(1)).center());
        QCOMPARE(form->List.ListIndex(), 1);
        QCOMPARE(form->List.List(1), QString("CAT"));
        QCOMPARE(form->listClicks, 1);
        // A Ctrl-click on the chosen row, and a click below the last row, both leave row 1 chosen
        // and count no click.
        QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier,
                          form->List.visualItemRect(form->List.item(1)).center());
        QCOMPARE(form->List.ListIndex(), 1);
        QTest::mouseClick(rows, Qt::LeftButton, {}, {5, rows->height() - 3});
        QCOMPARE(form->List.ListIndex(), 1);
        // Down moves to DOG and counts the second click.
        QTest::keyClick(&form->List, Qt::Key_Down);
        QCOMPARE(form->List.ListIndex(), 2);
        QCOMPARE(form->listClicks, 2);
    }

    void aListTakingTheFocusRaisesGotFocus()
    {
        for (const char* word : {"CAT", "APPLE"})
            form->List.AddItem(word);
        form->Box.setFocus();
        // Tab moves from Box to Result and then to List. List's focus handler sets the hint, but
        // focus alone chooses no row, until Down chooses row 0.
        QTest::keyClick(&form->Box, Qt::Key_Tab); // to Result
        QTest::keyClick(&form->Result, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &form->List);
        QCOMPARE(form->Hint.caption(), QString("list focus"));
        QCOMPARE(form->List.ListIndex(), -1);
        QTest::keyClick(&form->List, Qt::Key_Down);
        QCOMPARE(form->List.ListIndex(), 0);
        QCOMPARE(form->listClicks, 1);
    }

    void optionsAreExclusiveWithinTheirFrameOnly()
    {
        input::click(form->OptionA);
        // OptionA and OptionC lie in different frames, so both stay set. OptionB shares OptionA's
        // frame and clears it.
        input::click(form->OptionC);
        QVERIFY(form->OptionA.value());
        QVERIFY(form->OptionC.value());
        input::click(form->OptionB);
        QVERIFY(!form->OptionA.value());
        QVERIFY(form->OptionB.value());
        QCOMPARE(form->optionClicks, 2);
        // Setting a value from code clears the option without counting a click.
        form->OptionB.setValue(false);
        QVERIFY(!form->OptionA.value() && !form->OptionB.value());
        QCOMPARE(form->optionClicks, 2);
        input::click(form->OptionA);
        QVERIFY(form->OptionA.value());
        QCOMPARE(form->optionClicks, 3);
    }

    void aFrameHidesItsControls()
    {
        // Hiding the frame hides its options from view, while each option's own hidden flag stays
        // unset.
        form->Frame1.hide();
        QVERIFY(!form->OptionA.isVisible());
        QVERIFY(!form->OptionA.isHidden()); // its own Visible flag stays
    }

    void aMenuItemClicks()
    {
        // The menu bar runs right to left and has a single top-level menu. Triggering the item's
        // action counts one menu click.
        QMenuBar* bar = form->menuBar();
        QCOMPARE(bar->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(bar->actions().size(), 1);
        QCOMPARE(bar->actions().front()->text(), QString("عرض"));
        form->Item.action()->trigger();
        QCOMPARE(form->menuClicks, 1);
    }

    void colorsFollowTheTable()
    {
        // Colour values read as 0x00BBGGRR: 0x00C0FFFF gives red 255, green 255, blue 192, and
        // 0x00C00000 gives blue 192. System colours come from the palette passed in.
        QCOMPARE(ui::resolve(0x00C0FFFF, {}), QColor(255, 255, 192));
        QCOMPARE(ui::resolve(0x00C00000, {}), QColor(0, 0, 192));
        QPalette palette;
        palette.setColor(QPalette::ButtonText, Qt::darkCyan);
        QCOMPARE(ui::resolve(ui::SystemColor::ButtonText, palette), QColor(Qt::darkCyan));
        form->Hint.setCaption("colour");
        // 0x000000FF resolves to pure red, which the grabbed caption must contain.
        form->Hint.setForeColor(0x000000FF);
        const QImage shot = form->Hint.grab().toImage();
        bool red = false;
        for (int x = 0; x < shot.width() && !red; ++x)
            for (int y = 0; y < shot.height() && !red; ++y)
                red = shot.pixelColor(x, y) == QColor(255, 0, 0);
        QVERIFY(red);
    }

    // A text box sits sunken in the form: darker along its top and left edges than along its
    // bottom and right ones. The box that has the keyboard shows it, locked or not.
    void aTextBoxIsSunkenAndShowsTheKeyboardFocus_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("locked") << "Result";
        QTest::newRow("typed into") << "Box";
    }

    void aTextBoxIsSunkenAndShowsTheKeyboardFocus()
    {
        QFETCH(QString, box);
        QWidget& control = *controlNamed(box);
        // The keyboard is moved to the button first, so the box is grabbed unfocused.
        form->Button.setFocus();
        const auto lightness = [](const QImage& shot, int x, int y) {
            return shot.pixelColor(x, y).lightness();
        };
        const QImage unfocused = control.grab().toImage();
        const int right = unfocused.width() - 1, bottom = unfocused.height() - 1;
        // Over the two outer pixels, the left and top edges must be darker than the right and
        // bottom edges at their midpoints.
        for (int edge : {0, 1}) {
            QVERIFY(lightness(unfocused, edge, bottom / 2) < lightness(unfocused, right - edge, bottom / 2));
            QVERIFY(lightness(unfocused, right / 2, edge) < lightness(unfocused, right / 2, bottom - edge));
        }
        const QColor highlight = control.palette().color(QPalette::Highlight);
        // Row 2 at the middle shows the highlight colour only once the box has the keyboard.
        QVERIFY(unfocused.pixelColor(right / 2, 2) != highlight);
        input::click(control);
        QTRY_VERIFY(control.hasFocus());
        QCOMPARE(control.grab().toImage().pixelColor(right / 2, 2), highlight);
    }

    // A locked box shows what it holds in its own colour and font, on one line even where a
    // dropped letter brings a line break along.
    void aLockedBoxShowsItsTextOnOneLine()
    {
        ui::TextBox& box = form->Result;
        // Rows inside a 4-pixel margin that hold any pixel with lightness below 128.
        const auto inkRows = [&] { // rows inside the border with dark text on them
            const QImage shot = box.grab().toImage();
            const int margin = 4;
            QList<int> rows;
            for (int y = margin; y < shot.height() - margin; ++y)
                for (int x = margin; x < shot.width() - margin; ++x)
                    if (shot.pixelColor(x, y).lightness() < 128 && !rows.contains(y))
                        rows.append(y);
            return rows;
        };
        QVERIFY(inkRows().isEmpty());
        // The text holds CR LF between two letters, yet all inked rows span less than one line
        // height of the box's font.
        box.setText("ي\r\nب");
        const QList<int> rows = inkRows();
        QVERIFY(!rows.isEmpty());
        QVERIFY(rows.last() - rows.first() < QFontMetrics(box.font()).height());
    }

    // A command button stands out of the form, lighter along its top and left edges than along its
    // bottom and right ones, sinks while it is pressed and shows when it has the keyboard.
    void aCommandButtonStandsOutSinksWhilePressedAndShowsTheKeyboardFocus()
    {
        ui::CommandButton& button = form->Button;
        // Compares the left edge with the right and the top with the bottom at their midpoints.
        // Both must be lighter for the button to stand out.
        const auto standsOut = [&button] {
            const QImage shot = button.grab().toImage();
            const int right = shot.width() - 1, bottom = shot.height() - 1;
            const auto lightness = [&shot](int x, int y) { return shot.pixelColor(x, y).lightness(); };
            return lightness(0, bottom / 2) > lightness(right, bottom / 2) &&
                   lightness(right / 2, 0) > lightness(right / 2, bottom);
        };
        const QRgb highlight = button.palette().color(QPalette::Highlight).rgb();
        const auto showsFocus = [&] {
            return button.grab().toImage().pixel(button.width() / 2, 2) == highlight;
        };
        form->Box.setFocus();
        QTRY_VERIFY(!button.hasFocus());
        QVERIFY(standsOut());
        QVERIFY(!showsFocus());
        // While the button is held, the light and dark edges no longer match the raised pattern.
        QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
        QVERIFY(!standsOut());
        QTest::mouseRelease(&button, Qt::LeftButton, {}, button.rect().center());
        QVERIFY(standsOut());
        QVERIFY(button.hasFocus()); // a click takes the keyboard along
        QVERIFY(showsFocus());
    }

    // A frame is an etched groove, a dark line with a lit one inside it, whose top line its caption
    // interrupts near the leading edge: on the left in a left-to-right frame, on the right otherwise.
    void aFrameIsAnEtchedGrooveWithItsCaptionInTheTopLine_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void aFrameIsAnEtchedGrooveWithItsCaptionInTheTopLine()
    {
        QFETCH(Qt::LayoutDirection, direction);
        ui::Frame& frame = form->Frame1;
        frame.setLayoutDirection(direction);
        const QImage shot = frame.grab().toImage();
        // The groove is the palette's Mid colour and the ridge its Light colour. They appear as an
        // outer pair at the left, right and bottom edges.
        const QRgb groove = frame.palette().color(QPalette::Mid).rgb();
        const QRgb ridge = frame.palette().color(QPalette::Light).rgb();
        const int right = shot.width() - 1, bottom = shot.height() - 1, middle = shot.height() / 2;
        QCOMPARE(shot.pixel(0, middle), groove);
        QCOMPARE(shot.pixel(1, middle), ridge);
        QCOMPARE(shot.pixel(right - 1, middle), groove);
        QCOMPARE(shot.pixel(right, middle), ridge);
        QCOMPARE(shot.pixel(shot.width() / 2, bottom - 1), groove);
        QCOMPARE(shot.pixel(shot.width() / 2, bottom), ridge);
        const int topLine = int(QFontMetricsF(frame.font(), &frame).height() / 2);
        // The top line runs at half the font height. One pixel before scaled(8) from the leading
        // edge lies in the gap by the caption and shows the Window colour. The mirrored x at the
        // trailing side shows the groove.
        const int besideCaption = ui::scaled(8) - 1; // in the gap before the caption starts
        const int leading = direction == Qt::LeftToRight ? besideCaption : right - besideCaption;
        const int trailing = right - leading;
        QCOMPARE(shot.pixel(trailing, topLine), groove);
        QCOMPARE(shot.pixel(leading, topLine), frame.palette().color(QPalette::Window).rgb());
    }

    // A screen reader reads each control as what it is and says what it holds.
    void everyControlReadsAsWhatItIs_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        // The drop box's name is "7" because each row first drops tile 7 into it.
        QTest::newRow("tile") << "Tile7" << QAccessible::StaticText << "7";
        QTest::newRow("hotspot") << "Hotspot" << QAccessible::StaticText << "hotspot";
        QTest::newRow("drop box") << "Box" << QAccessible::EditableText << "7";
        QTest::newRow("button") << "Button" << QAccessible::Button << "زر";
        QTest::newRow("picture") << "Picture" << QAccessible::Graphic << "apple";
        QTest::newRow("option") << "OptionA" << QAccessible::RadioButton << "A";
    }

    void everyControlReadsAsWhatItIs()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        input::drag(form->Tile7, form->Box);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(controlNamed(control));
        QCOMPARE(spoken->role(), role);
        QCOMPARE(spoken->text(QAccessible::Name), name);
    }

    // A screen reader reads a box's characters, its caret and its selection, whether the box holds
    // an editor or shows its text itself.
    void aScreenReaderReadsTheCharactersOfABox_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("editable") << "Box";
        QTest::newRow("locked") << "Locked";
    }

    void aScreenReaderReadsTheCharactersOfABox()
    {
        QFETCH(QString, control);
        auto& box = *static_cast<ui::TextBox*>(controlNamed(control));
        input::drag(form->TileYeh, box);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&box)->textInterface();
        QVERIFY(text);
        // The dropped caption gives three characters, CR LF included, readable by offset. Setting
        // new text is read back through the same interface.
        QCOMPARE(text->characterCount(), 3);
        QCOMPARE(text->text(0, 3), QString("ي\r\n"));
        QCOMPARE(text->text(0, 1), QString("ي"));
        box.setText("345");
        QCOMPARE(text->text(1, 3), QString("45"));
        int start = -1, end = -1;
        // A locked box reports its caret at 0 and no selection. An editable box moves the caret to
        // 3 with End, and Shift+Left selects the range from 2 to 3.
        if (box.isLocked()) {
            QCOMPARE(text->cursorPosition(), 0);
            QCOMPARE(text->selectionCount(), 0);
            return;
        }
        input::click(box);
        QTest::keyClick(box.focusProxy(), Qt::Key_End);
        QCOMPARE(text->cursorPosition(), 3);
        QTest::keyClick(box.focusProxy(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(2, 3));
    }

    // A screen reader is told where each character of a locked box stands, as it is drawn.
    void aScreenReaderFindsTheCharactersOfALockedBoxWhereTheyAreDrawn()
    {
        ui::TextBox& box = form->Locked;
        box.setText("345");
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&box)->textInterface();
        // Character rectangles are in screen coordinates, so the box's own rectangle is mapped to
        // the screen for the containment checks.
        const QRect onScreen(box.mapToGlobal(QPoint()), box.size());
        QRegion characters;
        for (int i = 0; i < 3; ++i) {
            const QRect character = text->characterRect(i);
            QVERIFY(onScreen.contains(character) && !character.isEmpty());
            // Each character starts at or after the right edge of the one before it. A point at a
            // character's centre maps back to its index, and a point outside the box gives −1.
            QVERIFY(i == 0 || character.left() >= text->characterRect(i - 1).right());
            QCOMPARE(text->offsetAtPoint(character.center()), i);
            // Each rectangle is moved into the box's coordinates and grown by a pixel on each
            // side. Every dark pixel of the grab must fall inside one of them.
            characters += character.translated(-onScreen.topLeft()).adjusted(-1, -1, 1, 1);
        }
        QCOMPARE(text->offsetAtPoint(onScreen.bottomRight() + QPoint(1, 1)), -1);
        const QImage shot = box.grab().toImage();
        const int border = 4;
        int ink = 0;
        for (int y = border; y < shot.height() - border; ++y)
            for (int x = border; x < shot.width() - border; ++x)
                if (shot.pixelColor(x, y).lightness() < 128) {
                    ++ink;
                    QVERIFY2(characters.contains(QPoint(x, y)),
                             qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
                }
        QVERIFY(ink > 0);
    }

    void changesOfWhatIsShownAreAnnounced()
    {
        // Set up before the hover and the drop whose announcements are checked below.
        const Announcements announcements;
        input::hover(form->Hotspot);
        input::drag(form->Tile3, form->Box);
        QVERIFY(announcements.changed(form->Hint));
        QVERIFY(announcements.changed(form->Box));
        // The hint and the box announce their changes, while the dragged tile, which does not
        // change, announces nothing.
        QVERIFY(!announcements.changed(form->Tile3));
    }
};

PROGRAM_TEST_MAIN(ControlsTest)
#include "tst_controls.moc"
