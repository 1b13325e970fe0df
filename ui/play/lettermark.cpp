/*
 * Draws a red ring inside one drop box, as a sibling laid over it. present places it on the box,
 * raises and shows it, and starts a shake of 450 ms. Any Change of the box stops the shake and
 * hides the mark.
 */
#include "ui/play/lettermark.h"

#include "ui/play/ring.h"
#include "ui/textbox.h"
#include "ui/zoom.h"

#include <cmath>
#include <numbers>

namespace ui {

namespace {

constexpr QRgb markColour = 0xffdc1414;
constexpr int shakes = 3;

// Inside the box's own sunken border.
int inset()
{
    return scaled(2);
}

} // namespace

LetterMark::LetterMark(TextBox& box)
    : QWidget(box.parentWidget())
    , box_(box)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    shake_.setStartValue(0.0);
    shake_.setEndValue(1.0);
    shake_.setDuration(450);
    connect(&shake_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double progress = value.toDouble();
        // Three sine waves that die away: at progress 1/12 the swing is sin(π/2) × 11/12 ≈ 0.92 of
        // scaled(3) pixels to the right of the box.
        const double swing = std::sin(2 * std::numbers::pi * shakes * progress) * (1 - progress);
        move(place().topLeft() + QPoint(int(std::lround(swing * scaled(3))), 0));
    });
    connect(&box, &TextBox::Change, this, [this] {
        shake_.stop();
        hide();
    });
    hide();
}

QRect LetterMark::place() const
{
    return box_.geometry();
}

void LetterMark::present()
{
    setGeometry(place());
    raise();
    show();
    shake_.start();
}

void LetterMark::paintEvent(QPaintEvent*)
{
    paintRing(*this, markColour, inset());
}

} // namespace ui
