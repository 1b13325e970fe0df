// Playing without a drag, on the four screens with tiles: a tap places a tile in the current box,
// which a blue frame shows; a release beside a box goes into it; a screen reader's press and the
// keyboard place tiles too.
#include "screens/screens.h"
#include "tests/support/heard.h"
#include "tests/support/input.h"
#include "tests/support/main.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/play/currentboxframe.h"
#include "ui/play/play.h"
#include "ui/textbox.h"
#include "ui/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

using app::FormId;

namespace {

// A screen with tiles, as the child reaches it, and a word or sum to build on it.
struct Game {
    FormId id;
    bool rightToLeft = false;        // the first box stands on the right
    std::function<void()> prepare{}; // from the screen shown: shows the boxes of the word
    std::function<void()> another{}; // chooses another word, or leaves the screen and comes back
    QStringList tiles{};             // what the taps place, box by box
    QString check{};                 // the button that works it out
    QString result{};                // what the result box then shows
};

ui::Form& formOf(FormId id)
{
    return *app::forms().instance(id);
}

void click(QWidget& widget)
{
    input::click(widget);
}

// A control of the visible screen whose accessible name or text is this, for controls a test
// cannot name.
template <class Control> Control& named(FormId id, const QString& name)
{
    for (Control* control : formOf(id).findChildren<Control*>())
        if (control->isVisible() && control->accessibleName() == name)
            return *control;
    for (auto* option : formOf(id).findChildren<QRadioButton*>())
        if (option->isVisible() && option->text() == name)
            if (auto* control = qobject_cast<Control*>(option))
                return *control;
    qFatal("no control %s", qPrintable(name));
}

// Clearly blue, never to be taken for a red mark or a box's grey border.
bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 150 && qRed(pixel) < 80 && qGreen(pixel) < 130;
}

void open(FormId id)
{
    app::forms().show(id);
    if (id != FormId::Form1)
        app::forms().hide(FormId::Form1);
    QVERIFY(QTest::qWaitForWindowExposed(&formOf(id)));
}

void chooseWord(FormId id, const QString& word)
{
    input::choose(*formOf(id).findChild<ui::ListBox*>(), word);
}

void choosePicture(const QString& group, const QString& page, const QString& word)
{
    click(named<QWidget>(FormId::Form6, group));
    click(named<QWidget>(FormId::Form6, page));
    click(named<QWidget>(FormId::Form6, word));
}

const std::vector<Game>& games()
{
    static const std::vector<Game> table = {
        {FormId::Form1,
         false,
         [] {},
         [] {
             click(program::button(FormId::Form1, "عودة"));
             app::forms().show(FormId::Form1);
             app::forms().hide(FormId::Form4);
         },
         {"7", "2"},
         " ( + )   اجمع",
         "9"},
        {FormId::Form2,
         true,
         [] { chooseWord(FormId::Form2, "باب"); },
         [] { chooseWord(FormId::Form2, "كلب"); },
         {"ب", "ا", "ب"},
         "الكلمة هي",
         "باب"},
        {FormId::Form3,
         false,
         [] { chooseWord(FormId::Form3, "CAT"); },
         [] { chooseWord(FormId::Form3, "DOG"); },
         {"C", "A", "T"},
         "الكلمة هي",
         "CAT"},
        {FormId::Form6,
         true,
         [] { choosePicture("صور حيوانات", "1", "كلب"); },
         [] { click(named<QWidget>(FormId::Form6, "نحلة")); },
         {"ك", "ل", "ب"},
         "الصورة هي :",
         "كلب"},
    };
    return table;
}

} // namespace

Q_DECLARE_METATYPE(const Game*)

class PlayTest : public QObject {
    Q_OBJECT

    const Game* game = nullptr;

    ui::Form& form() { return formOf(game->id); }
    QWidget& client() { return *form().client(); }
    ui::Label& tile(const QString& caption) { return program::tile(form(), caption); }

    // The visible drop boxes in the order the child reads them.
    QList<ui::TextBox*> boxes()
    {
        QList<ui::TextBox*> shown;
        for (ui::TextBox* box : form().findChildren<ui::TextBox*>())
            if (box->isDropBox() && box->isVisible())
                shown.append(box);
        std::sort(shown.begin(), shown.end(),
                  [this](auto* a, auto* b) { return game->rightToLeft ? a->x() > b->x() : a->x() < b->x(); });
        return shown;
    }

    QStringList texts()
    {
        QStringList all;
        for (ui::TextBox* box : boxes())
            all << box->text();
        return all;
    }

    QWidget* frame() { return client().findChild<ui::CurrentBoxFrame*>(); }

    // The drop box that the frame stands around, as the child sees it; null when no frame shows.
    ui::TextBox* framed()
    {
        if (!frame()->isVisible())
            return nullptr;
        for (ui::TextBox* box : boxes()) {
            const QRect inside = box->geometry();
            if (frame()->geometry().center() == inside.center() && frame()->geometry().contains(inside) &&
                frame()->geometry() != inside)
                return box;
        }
        return nullptr;
    }

    void tap(const QString& caption) { input::click(tile(caption)); }

    QString result()
    {
        for (ui::TextBox* box : form().findChildren<ui::TextBox*>())
            if (!box->isDropBox())
                return box->text();
        return "no result box";
    }

    void startGame()
    {
        QFETCH(const Game*, played);
        game = played;
        open(game->id);
        game->prepare();
    }

    // Tab moves the keyboard on until it reaches the control; false when it never does.
    bool tabTo(QWidget& control)
    {
        for (int press = 0; press < 100 && program::focusedControl() != &control; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return program::focusedControl() == &control;
    }

private slots:
    void init()
    {
        ui::setZoom(1);
        program::start();
    }
    void cleanup() { program::stop(); }

    void everyGame_data()
    {
        QTest::addColumn<const Game*>("played");
        for (const Game& game : games())
            QTest::newRow(screens::screen(game.id).name.data()) << &game;
    }

    // Taps alone build the word or the sum, box by box, the frame going ahead of them; when all
    // boxes are full, the last stays current and a tap replaces its letter.
    void tapsAloneBuildTheWord_data() { everyGame_data(); }
    void tapsAloneBuildTheWord()
    {
        startGame();
        const QList<ui::TextBox*> row = boxes();
        QCOMPARE(row.size(), game->tiles.size());
        for (int letter = 0; letter < row.size(); ++letter) {
            QCOMPARE(framed(), row[letter]);
            QCOMPARE(form().play().currentBox(), row[letter]);
            tap(game->tiles[letter]);
            QCOMPARE(row[letter]->text(), game->tiles[letter]);
        }
        QCOMPARE(texts(), game->tiles);
        QCOMPARE(framed(), row.last());
        click(program::button(game->id, game->check));
        QCOMPARE(result(), game->result);

        tap(game->tiles.front());
        QStringList replaced = game->tiles;
        replaced.last() = game->tiles.front();
        QCOMPARE(texts(), replaced);
        QCOMPARE(framed(), row.last());
    }

    // A tap places the tile as a drop does: the same name said, and the box tells the same.
    void aTapIsADrop_data() { everyGame_data(); }
    void aTapIsADrop()
    {
        startGame();
        ui::TextBox& box = *boxes().front();
        const auto placed = [&](const std::function<void()>& how) {
            Heard heard;
            QSignalSpy told(&box, &ui::TextBox::tilePlaced);
            how();
            return std::tuple{heard.said, told.count(), box.text()};
        };
        ui::Label& letter = tile(game->tiles.front());
        const auto dropped = placed([&] { input::drag(letter, box); });
        click(box); // current again
        box.setText({});
        const auto tapped = placed([&] { input::click(letter); });
        QCOMPARE(tapped, dropped);
        QCOMPARE(std::get<0>(tapped), QList{letter.speech()});
        QCOMPARE(std::get<1>(tapped), 1);
    }

    // A press on a box makes it current; the next tap goes there, and the one after to the next
    // empty box, going round to the first.
    void aClickedBoxBecomesCurrent_data() { everyGame_data(); }
    void aClickedBoxBecomesCurrent()
    {
        startGame();
        const QList<ui::TextBox*> row = boxes();
        click(*row.last());
        QCOMPARE(framed(), row.last());
        tap(game->tiles.last());
        QCOMPARE(row.last()->text(), game->tiles.last());
        QCOMPARE(framed(), row.front());
        tap(game->tiles.front());
        QCOMPARE(row.front()->text(), game->tiles.front());
    }

    // The keyboard coming into a box makes it current.
    void focusMakesABoxCurrent_data() { everyGame_data(); }
    void focusMakesABoxCurrent()
    {
        startGame();
        ui::TextBox& last = *boxes().last();
        QVERIFY(tabTo(last));
        QCOMPARE(framed(), &last);
    }

    // Another word, or the screen left and shown again, starts at the first box.
    void anotherWordStartsAgain_data() { everyGame_data(); }
    void anotherWordStartsAgain()
    {
        startGame();
        tap(game->tiles.front());
        click(*boxes().last());
        game->another();
        QCOMPARE(framed(), boxes().front());
        QCOMPARE(texts().join(""), QString());
        tap(game->tiles.front());
        QCOMPARE(boxes().front()->text(), game->tiles.front());
    }

    // The frame is a thick blue line just outside the box's border, thicker as the zoom grows.
    void theFrameIsBlueAndGrowsWithTheZoom_data()
    {
        QTest::addColumn<const Game*>("played");
        QTest::addColumn<double>("zoom");
        for (const Game& game : games())
            for (double zoom : {1.0, 2.0})
                QTest::addRow("%s at %g", screens::screen(game.id).name.data(), zoom) << &game << zoom;
    }
    void theFrameIsBlueAndGrowsWithTheZoom()
    {
        QFETCH(double, zoom);
        program::stop();
        ui::setZoom(zoom);
        program::start();
        startGame();
        ui::TextBox& box = *boxes().front();
        const QImage shot = client().grab().toImage();
        // Along the middle of the box, leftwards from its edge.
        const int y = box.geometry().center().y();
        int blue = 0;
        for (int x = box.x() - 1; x >= box.x() - ui::scaled(10); --x)
            blue += isBlue(shot.pixel(x, y));
        QCOMPARE(blue, ui::scaled(3));
        QVERIFY(blue >= 3 * zoom);
        QVERIFY(!isBlue(shot.pixel(box.x(), y))); // the box's own border
    }

    // The picture game shows no box before a picture is chosen, so no frame; a tap only says the name.
    void noBoxNoFrame()
    {
        open(FormId::Form6);
        ui::Form& game = formOf(FormId::Form6);
        QVERIFY(!game.client()->findChild<ui::CurrentBoxFrame*>()->isVisible());
        QCOMPARE(game.play().currentBox(), nullptr);
        Heard heard;
        input::click(program::tile(game, "ك"));
        QCOMPARE(heard.said.size(), 1);
        for (ui::TextBox* box : game.findChildren<ui::TextBox*>())
            QCOMPARE(box->text(), QString());
    }

    // A release on the free area within a third of a tile of a box goes into the nearest box; one
    // further away, or over a control, does nothing.
    void releasesBesideABox_data()
    {
        QTest::addColumn<const Game*>("played");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("into"); // the box, in reading order; -1 for none
        for (const Game& game : games()) {
            const char* name = screens::screen(game.id).name.data();
            QTest::addRow("%s, just below the first box", name) << &game << "below 6" << 0;
            QTest::addRow("%s, at the reach below the first box", name) << &game << "below 8" << 0;
            QTest::addRow("%s, beyond the reach", name) << &game << "below 10" << -1;
            QTest::addRow("%s, between two boxes, nearer the second", name) << &game << "gap" << 1;
        }
        QTest::addRow("Form1, on the sign between the boxes") << &games().front() << "sign" << -1;
    }
    void releasesBesideABox()
    {
        QFETCH(QString, where);
        QFETCH(int, into);
        startGame();
        const QList<ui::TextBox*> row = boxes();
        const QRect first = row[0]->geometry(), second = row[1]->geometry();
        QPoint at;
        if (where.startsWith("below"))
            at = {first.center().x(), first.bottom() + where.mid(6).toInt()};
        else if (where == "gap")
            at = {game->rightToLeft ? second.right() + 2 : second.left() - 2, second.center().y()};
        else
            at = {(first.right() + second.left()) / 2, first.center().y()};
        QCOMPARE(client().childAt(at) != nullptr, where == "sign");
        const QString caption = game->tiles.front();
        input::dragTo(tile(caption), at);
        QStringList expected(row.size());
        if (into >= 0)
            expected[into] = caption;
        QCOMPARE(texts(), expected);
    }

    // A drag that ends back on its own tile does nothing, as a drop on a tile does nothing.
    void aDragBackOntoItsTileDoesNothing_data() { everyGame_data(); }
    void aDragBackOntoItsTileDoesNothing()
    {
        startGame();
        ui::Label& letter = tile(game->tiles.front());
        input::dragTo(letter, letter.geometry().topLeft() + QPoint(2, 2));
        QCOMPARE(texts().join(""), QString());
        QCOMPARE(framed(), boxes().front());
    }

    // A screen reader or a switch presses a tile as it presses a button: the tile says its name and
    // goes into the current box.
    void theAccessiblePressTaps_data() { everyGame_data(); }
    void theAccessiblePressTaps()
    {
        startGame();
        ui::Label& letter = tile(game->tiles.front());
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(&letter)->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        Heard heard;
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(heard.said, QList{letter.speech()});
        QCOMPARE(boxes().front()->text(), game->tiles.front());
        QCOMPARE(framed(), boxes().size() > 1 ? boxes()[1] : boxes().front());
    }

    // From the first box, Up goes into the tiles, the arrows walk to each letter, Space and Enter
    // place it, and Escape comes back to the current box. Tab never stops on a tile.
    void theKeyboardBuildsTheWord_data() { everyGame_data(); }
    void theKeyboardBuildsTheWord()
    {
        startGame();
        QVERIFY(tabTo(*boxes().front()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        for (int letter = 0; letter < game->tiles.size(); ++letter) {
            ui::Label& target = tile(game->tiles[letter]);
            for (int press = 0; press < 60 && QApplication::focusWidget() != &target; ++press) {
                auto* at = qobject_cast<ui::Label*>(QApplication::focusWidget());
                QVERIFY2(at && at->isTile(), "the keyboard left the tiles");
                const QPoint way = target.geometry().center() - at->geometry().center();
                const Qt::Key key = qAbs(way.y()) > at->height() / 2
                                        ? (way.y() < 0 ? Qt::Key_Up : Qt::Key_Down)
                                        : (way.x() < 0 ? Qt::Key_Left : Qt::Key_Right);
                QTest::keyClick(at, key);
            }
            QCOMPARE(QApplication::focusWidget(), &target);
            QTest::keyClick(&target, letter % 2 ? Qt::Key_Return : Qt::Key_Space);
        }
        QCOMPARE(texts(), game->tiles);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(program::focusedControl(), framed());
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(!qobject_cast<ui::Label*>(QApplication::focusWidget()));
        }
    }
};

PROGRAM_TEST_MAIN(PlayTest)
#include "tst_play.moc"
