/*
 * Runs a tile drag through an event filter on each watched tile. A primary press shows a dashed
 * outline of the tile's size, moves carry the outline with the pointer, and the release hides it
 * and hands the tile to Play. The tile is held in a QPointer, so a tile destroyed mid-drag ends
 * the drag with nothing placed.
 */
#include "ui/play/tiledrag.h"

#include "ui/label.h"
#include "ui/play/nearestbox.h"
#include "ui/play/play.h"
#include "ui/textbox.h"
#include "ui/voice.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

// The outline takes no mouse input, so childAt on release finds the control beneath it rather than
// the outline.
class Outline : public QWidget {
public:
    explicit Outline(QWidget* area)
        : QWidget(area)
    {
        setObjectName(QStringLiteral("tileOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int line = scaled(2);
        painter.setPen(QPen(QColor(40, 40, 40), line, Qt::DashLine));
        painter.drawRect(rect().adjusted(line / 2, line / 2, -line / 2, -line / 2));
    }
};

} // namespace

TileDrag::TileDrag(QWidget* area, Play& play)
    : area_(area)
    , play_(play)
{
}

TileDrag::~TileDrag() = default;

void TileDrag::watch(Label& tile)
{
    tile.installEventFilter(this);
}

// A press of the primary button starts a drag; while it lasts, the tile's moves and its release
// belong to the drag. Any other input reaches the tile as usual.
bool TileDrag::eventFilter(QObject* watched, QEvent* event)
{
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (!mouse)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double click starts a drag too, so a quick second press on a tile is not lost.
    case QEvent::MouseButtonDblClick:
        if (mouse->button() != Qt::LeftButton)
            return false;
        start(*static_cast<Label*>(watched), mouse->position().toPoint(), mouse->globalPosition().toPoint());
        return true;
    case QEvent::MouseMove:
        if (!active())
            return false;
        move(mouse->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (!active() || mouse->button() != Qt::LeftButton)
            return false;
        drop(mouse->globalPosition().toPoint());
        return true;
    default:
        return false;
    }
}

void TileDrag::start(Label& tile, QPoint grabbedAt, QPoint globalPosition)
{
    if (!outline_)
        outline_ = new Outline(area_);
    tile_ = &tile;
    grabbedAt_ = grabbedAt;
    pressedAt_ = globalPosition;
    moved_ = false;
    outline_->setGeometry(QRect(tile.mapTo(area_, QPoint()), tile.size()));
    outline_->raise();
    outline_->show();
    voice().say(tile.speech());
}

void TileDrag::move(QPoint globalPosition)
{
    if (!active())
        return;
    // grabbedAt_ is the press in the tile's own coordinates, so a tile grabbed 10 pixels from its
    // left keeps the outline's left edge 10 pixels left of the pointer.
    outline_->move(area_->mapFromGlobal(globalPosition) - grabbedAt_);
    moved_ = moved_ || (globalPosition - pressedAt_).manhattanLength() >= QApplication::startDragDistance();
}

void TileDrag::drop(QPoint globalPosition)
{
    if (!active())
        return;
    outline_->hide();
    // Clearing tile_ first ends the drag before anything is placed.
    const QPointer<Label> tile = std::exchange(tile_, nullptr);
    const QPoint at = area_->mapFromGlobal(globalPosition);
    QWidget* target = area_->childAt(at);
    // A release can still count as moved: a press at (0, 0) released at (3, 4) has gone a
    // Manhattan length of 7.
    moved_ = moved_ || (globalPosition - pressedAt_).manhattanLength() >= QApplication::startDragDistance();
    if (!tile)
        return;
    // A release on the tile itself, hardly moved, is a tap. Elsewhere the control under the
    // pointer decides, or, over free area, the drop box within reach. Any control that is no drop
    // box takes nothing.
    if (target == tile && !moved_)
        play_.placeInCurrent(*tile);
    else if (TextBox* box = target ? TextBox::of(target) : dropBoxNear(*area_, at); box && box->isDropBox())
        play_.place(*tile, *box);
}

} // namespace ui
