/*
 * Draws a green ring around a tile, reaching scaled(6) past it on each side, that pulses three
 * times over 2.1 seconds and then stays until dismiss. Each value of the animation repaints it.
 */
#include "ui/play/tilehelp.h"

#include "ui/label.h"
#include "ui/play/ring.h"
#include "ui/zoom.h"

#include <cmath>
#include <numbers>

namespace ui {

namespace {

constexpr QRgb ringColour = 0xff12a53c;
constexpr int pulses = 3;
constexpr int pulseMs = 700;

int reach()
{
    return scaled(6);
}

} // namespace

TileHelp::TileHelp(QWidget* area)
    : QWidget(area)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    pulse_.setStartValue(0.0);
    pulse_.setEndValue(double(pulses));
    pulse_.setDuration(pulses * pulseMs);
    connect(&pulse_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    hide();
}

void TileHelp::point(Label& tile)
{
    tile_ = &tile;
    setGeometry(QRect(tile.mapTo(parentWidget(), QPoint()), tile.size())
                    .adjusted(-reach(), -reach(), reach(), reach()));
    raise();
    show();
    pulse_.start();
}

void TileHelp::dismiss()
{
    pulse_.stop();
    tile_ = nullptr;
    hide();
}

// Each pulse swells the ring out from the tile and back; once they are over it stays at the tile.
void TileHelp::paintEvent(QPaintEvent*)
{
    const double pulse = pulse_.state() == QAbstractAnimation::Running ? pulse_.currentValue().toDouble() : 0;
    // At pulse 1.5 the fraction is 0.5 and swell is 1, so the ring's outer edge meets the widget's
    // edge. At whole values swell is 0, the ring sits reach − ringLine inside, and its inner edge
    // lies on the tile's edge.
    const double swell = std::sin(std::numbers::pi * (pulse - std::floor(pulse)));
    paintRing(*this, ringColour, (reach() - ringLine()) * (1 - swell));
}

} // namespace ui
