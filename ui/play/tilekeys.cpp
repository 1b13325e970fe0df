/*
 * Gives keyboard play through event filters. On drop boxes and their focus proxies, only an
 * unmodified Up is taken; on tiles, keys go to onTile. lastTile_ remembers the tile that last had
 * a key, so Up from a box goes back there. Focus moves only by setFocus, so the tab order is left
 * alone.
 */
#include "ui/play/tilekeys.h"

#include "ui/label.h"
#include "ui/play/play.h"
#include "ui/textbox.h"

#include <QKeyEvent>

#include <limits>

namespace ui {

TileKeys::TileKeys(QWidget* area, Play& play)
    : area_(area)
    , play_(play)
{
}

void TileKeys::watch(Label& tile)
{
    tile.installEventFilter(this);
}

void TileKeys::watch()
{
    for (TextBox* box : area_->findChildren<TextBox*>()) {
        if (!box->isDropBox())
            continue;
        box->installEventFilter(this);
        if (QWidget* editor = box->focusProxy())
            editor->installEventFilter(this);
    }
}

bool TileKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    auto* widget = static_cast<QWidget*>(watched);
    if (auto* tile = qobject_cast<Label*>(widget))
        return onTile(*tile, key);
    if (key.key() != Qt::Key_Up || key.modifiers() != Qt::NoModifier)
        return false;
    // lastTile_ is a QPointer, so a destroyed tile reads as null and the search upward runs
    // instead.
    Label* tile = lastTile_ ? lastTile_.data() : nextTile(*TextBox::of(widget), Qt::Key_Up);
    if (tile)
        tile->setFocus(Qt::OtherFocusReason);
    return tile != nullptr;
}

bool TileKeys::onTile(Label& tile, const QKeyEvent& key)
{
    lastTile_ = &tile;
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tile.tap();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (Label* next = nextTile(tile, key.key()))
            next->setFocus(Qt::OtherFocusReason);
        else if (key.key() == Qt::Key_Down)
            backToCurrentBox();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        // Taken only when a box is current; otherwise the key does its usual work.
        return backToCurrentBox();
    default:
        return false;
    }
}

// Left and right stay in the row; up and down go to the nearest row that way, and in it to the
// tile nearest across.
Label* TileKeys::nextTile(const QWidget& from, int arrow) const
{
    const QPoint origin = from.mapTo(area_, from.rect().center());
    const bool across = arrow == Qt::Key_Left || arrow == Qt::Key_Right;
    const int sign = arrow == Qt::Key_Left || arrow == Qt::Key_Up ? -1 : 1;
    Label* best = nullptr;
    long long bestScore = std::numeric_limits<long long>::max();
    for (Label* tile : area_->findChildren<Label*>()) {
        if (!tile->isTile() || tile == &from || !tile->isVisibleTo(area_))
            continue;
        const QPoint offset = tile->mapTo(area_, tile->rect().center()) - origin;
        const int ahead = sign * (across ? offset.x() : offset.y());
        const int aside = std::abs(across ? offset.y() : offset.x());
        // Left and right count only tiles whose centre lies less than half the start's height
        // above or below it, that is, in the same row.
        if (ahead <= 0 || (across && aside >= from.height() / 2))
            continue;
        // For up and down, distance ahead is weighed by the area's width so the nearer row comes
        // first. In an area 800 wide, a tile 40 ahead and 300 aside scores 32300, beating one 41
        // ahead and 0 aside at 32800.
        const long long score = across ? ahead : (long long)ahead * area_->width() + aside;
        if (score < bestScore) {
            best = tile;
            bestScore = score;
        }
    }
    return best;
}

bool TileKeys::backToCurrentBox()
{
    TextBox* box = play_.currentBox();
    if (box)
        box->setFocus(Qt::TabFocusReason);
    return box != nullptr;
}

} // namespace ui
