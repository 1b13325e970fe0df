#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace ui {

class Label;
class Play;

// Play from the keyboard, beside the tab order, which stays as the form declares it: tiles take no
// place in it. From a drop box, the Up arrow goes up into the tiles; the arrows walk from tile
// to tile as they stand; Space or Enter places the tile with the keyboard in the current box, as a
// tap does; Down below the last row, Tab or Escape go back to the current box.
class TileKeys : public QObject {
public:
    TileKeys(QWidget* area, Play& play);

    // The drop boxes of the area answer the keys from now on.
    void watch();
    // And so does the tile.
    void watch(Label& tile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onTile(Label& tile, const QKeyEvent& key);
    // The nearest tile from the widget in the arrow's direction; null when none lies that way.
    Label* nextTile(const QWidget& from, int arrow) const;
    // False when no box is current.
    bool backToCurrentBox();

    QWidget* area_;
    Play& play_;
    QPointer<Label> lastTile_;
};

} // namespace ui
