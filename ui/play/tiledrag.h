#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QMouseEvent;
class QWidget;

namespace ui {

class Label;
class Play;

// The one drag of the program, run by the board: it watches the tiles of its form, and a tile
// pressed is dragged at once, an outline of its size following the pointer. On release the
// frontmost visible control under the pointer on the same form gets it; only a drop box reacts,
// taking the tile's Caption as its whole Text. A release on the free area beside a drop box goes
// into it. A press and release on the same tile, the pointer hardly moved, is a tap, which places
// the tile in the current box. The drag never leaves the form, so nothing from another program
// can land in a drop box. A tile itself only carries its caption.
class TileDrag : public QObject {
public:
    TileDrag(QWidget* area, Play& play);
    ~TileDrag() override;

    // The tile is dragged from now on.
    void watch(Label& tile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool active() const { return !tile_.isNull(); }
    void start(Label& tile, QPoint grabbedAt, QPoint globalPosition);
    void move(QPoint globalPosition);
    void drop(QPoint globalPosition);

    QWidget* area_;
    Play& play_;
    QWidget* outline_ = nullptr;
    QPointer<Label> tile_;
    QPoint grabbedAt_;
    QPoint pressedAt_;   // global
    bool moved_ = false; // as far as the platform's drag distance, since the press
};

} // namespace ui
