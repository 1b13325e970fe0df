/*
 * Drives the program the way a person would, for the tests. The input helpers turn twips into
 * client-area points, press, move and release the mouse on a form's client area, click list items
 * and send keys one character at a time. The program helpers bring the forms back to their
 * starting state, open screens, find tiles and buttons by caption and report whether End ran.
 * start calls stop first, so each test begins with empty slots and every word game on its own
 * words. endCalled is shared by the end action that start installs, by ended, which reads it, and
 * by stop, which clears it.
 */
#include "tests/support/input.h"

#include "screens/word_games/lessons.h"

#include "screens/screens.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/textbox.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace input {

// Each axis goes through ui::pixels on its own, giving a point relative to the form's client area,
// which is what dragTo and hover expect.
QPoint twips(int left, int top)
{
    return {ui::pixels(left), ui::pixels(top)};
}

namespace {

// The static_cast does not check the window's type, so the widget passed must sit inside a
// ui::Form.
QWidget& clientOf(QWidget& widget)
{
    return *static_cast<ui::Form*>(widget.window())->client();
}

} // namespace

void dragTo(QWidget& tile, QPoint clientPoint)
{
    QWidget& client = clientOf(tile);
    // The press starts at the tile's centre mapped into client coordinates, and the whole press,
    // move and release sequence goes to the client, not to the tile.
    const QPoint from = tile.mapTo(&client, tile.rect().center());
    QTest::mousePress(&client, Qt::LeftButton, {}, from);
    // Four moves: from (100,100) towards (180,140) the pointer passes (120,110), (140,120),
    // (160,130) and (180,140), the last one being the release point.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&client, from + (clientPoint - from) * step / 4);
    QTest::mouseRelease(&client, Qt::LeftButton, {}, clientPoint);
}

void drag(QWidget& tile, QWidget& target)
{
    // The target's centre is mapped into the target's own form, while dragTo sends events to the
    // tile's form, so the tile and the target must share a form.
    dragTo(tile, target.mapTo(&clientOf(target), target.rect().center()));
}

void hover(QWidget& widget, QPoint at)
{
    QTest::mouseMove(&widget, at);
}

void hover(QWidget& widget)
{
    hover(widget, widget.rect().center());
}

void click(QWidget& widget)
{
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

void choose(QListWidget& list, const QString& item)
{
    // Zero or several matching items end the run instead of clicking an arbitrary one, so a
    // missing or duplicated word fails loudly.
    const QList<QListWidgetItem*> found = list.findItems(item, Qt::MatchExactly);
    if (found.size() != 1)
        qFatal("%lld items %s", qlonglong(found.size()), qPrintable(item));
    // Scrolling first makes visualItemRect a rectangle inside the viewport; an item out of view
    // would otherwise be clicked outside it.
    list.scrollToItem(found.front());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.front()).center());
}

void type(QWidget& widget, const QString& text)
{
    // Key by key, as a keyboard of any layout sends them, Arabic letters and digits included, to
    // whatever takes the control's keys.
    QWidget* receiver = widget.focusProxy() ? widget.focusProxy() : &widget;
    for (QChar character : text) {
        // Key_unknown with the character as text lets the receiver take the text itself; each
        // QChar is one UTF-16 unit, and every Arabic letter and digit is one unit, so each becomes
        // one press and one release.
        QTest::sendKeyEvent(QTest::Press, receiver, Qt::Key_unknown, QString(character), {});
        QTest::sendKeyEvent(QTest::Release, receiver, Qt::Key_unknown, QString(character), {});
    }
}

void retype(QWidget& widget, const QString& text)
{
    // Ctrl+A goes to the same receiver that type picks, so the typed text replaces the selection
    // instead of being added to it.
    QTest::keyClick(widget.focusProxy() ? widget.focusProxy() : &widget, Qt::Key_A, Qt::ControlModifier);
    type(widget, text);
}

} // namespace input

namespace program {

namespace {
bool endCalled = false;
QtMessageHandler previousHandler = nullptr;

// A message containing any of these fragments is dropped; everything else goes on to the handler
// installed before, so the test framework still sees it.
void filterNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("minimum bearings")) ||
        message.contains(QLatin1String("does not support propagateSizeHints()")))
        return;
    previousHandler(type, context, message);
}
} // namespace

void quietPlatformNoise()
{
    // The guard installs the filter only once; a second install would make previousHandler point
    // at filterNoise itself, and every message would call itself.
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(filterNoise);
}

void start()
{
    stop();
    // As the program's start sets it.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    app::Forms& forms = app::forms();
    screens::registerAll(forms);
    // The end action only records that End ran; ended also asks the forms whether they have ended.
    forms.setEndAction([] { endCalled = true; });
    forms.show(app::FormId::Form1);
    // The test waits for the window to become active, not only exposed, so keyboard focus is in
    // place before anything is typed.
    QVERIFY(QTest::qWaitForWindowActive(forms.instance(app::FormId::Form1)));
}

void stop()
{
    // The forms are reset first, then every table row that has a game gets a null lesson, which
    // puts that game back on its own words.
    app::forms().reset();
    endCalled = false;
    for (const screens::Screen& row : screens::table()) {
        if (row.game)
            screens::lessons().choose(*row.game, nullptr);
    }
}

ui::Form& open(app::FormId id)
{
    app::forms().show(id);
    ui::Form& form = *app::forms().instance(id);
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the screen did not show");
    return form;
}

ui::Form* visibleForm()
{
    ui::Form* visible = nullptr;
    int count = 0;
    // Counts the forms of every screen in the table; two visible forms, such as one shown before
    // the other was hidden, give null.
    for (const screens::Screen& screen : screens::table()) {
        ui::Form* form = app::forms().instance(screen.id);
        if (form && form->isVisible()) {
            visible = form;
            ++count;
        }
    }
    if (count != 1)
        qWarning("%d screens are visible", count);
    return count == 1 ? visible : nullptr;
}

ui::Label& tile(QWidget& screen, const QString& caption)
{
    // Searches every descendant label, not only direct children, and returns the first tile whose
    // caption matches exactly.
    for (ui::Label* label : screen.findChildren<ui::Label*>())
        if (label->isTile() && label->caption() == caption)
            return *label;
    qFatal("no tile %s", qPrintable(caption));
}

QWidget& button(app::FormId id, const QString& caption)
{
    for (auto* candidate : app::forms().instance(id)->findChildren<QPushButton*>()) {
        if (candidate->text() == caption)
            return *candidate;
    }
    qFatal("no button %s", qPrintable(caption));
}

QWidget* focusedControl()
{
    QWidget* focused = QApplication::focusWidget();
    // A text box's inner line editor holds the real focus; TextBox::of maps it back to the box, so
    // tests can compare against the form's own controls.
    if (ui::TextBox* box = ui::TextBox::of(focused))
        return box;
    return focused;
}

bool ended()
{
    // Both must hold: the end action ran, and the forms report that they ended.
    return endCalled && app::forms().ended();
}

} // namespace program
