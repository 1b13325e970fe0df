#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace ui {

class Label;

// Shows a child which tile to take: a green ring around it that pulses a few times and then
// stays, until it is dismissed. It takes no input, so the tile beneath is pressed as usual.
class TileHelp : public QWidget {
    Q_OBJECT

public:
    explicit TileHelp(QWidget* area);

    void point(Label& tile);
    void dismiss();
    const Label* tile() const { return tile_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<Label> tile_;
    QVariantAnimation pulse_;
};

} // namespace ui
