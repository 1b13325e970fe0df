#include "ui/play/celebration.h"

#include "ui/zoom.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

constexpr int starCount = 12;
constexpr double pictureGrowth = 0.3; // at its largest, the picture is this much larger
constexpr double settled = 0.6;       // by this share of the time the picture is back to its size
constexpr double fading = 0.6;        // from this share on the stars fade

constexpr std::array<QRgb, 5> starColours{0xffffc107, 0xffff4081, 0xff29b6f6, 0xff66bb6a, 0xffff7043};

const QPainterPath& star()
{
    static const QPainterPath path = [] {
        QPainterPath outline;
        for (int point = 0; point < 10; ++point) {
            const double angle = std::numbers::pi * point / 5 - std::numbers::pi / 2;
            const double radius = point % 2 ? 0.45 : 1.0;
            const QPointF at(radius * std::cos(angle), radius * std::sin(angle));
            point ? outline.lineTo(at) : outline.moveTo(at);
        }
        outline.closeSubpath();
        return outline;
    }();
    return path;
}

int starRadius(int star)
{
    return scaled(star % 2 ? 7 : 10);
}

// How far out the stars fly beyond the rectangle they start from.
int flight()
{
    return scaled(56);
}

QRectF grownAbout(const QRectF& rect, double factor)
{
    QRectF grown(0, 0, rect.width() * factor, rect.height() * factor);
    grown.moveCenter(rect.center());
    return grown;
}

} // namespace

Celebration::Celebration(QWidget* area)
    : QWidget(area)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(durationMs);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this] { update(reach_); });
    connect(&animation_, &QVariantAnimation::finished, this, &QWidget::hide);
    hide();
}

void Celebration::play(const QRect& around, const QPixmap& picture)
{
    animation_.stop();
    update(reach_);
    setGeometry(parentWidget()->rect());
    around_ = around;
    picture_ = picture;
    const int margin = flight() + starRadius(0);
    reach_ = (grownAbout(around, 1 + pictureGrowth).toAlignedRect() |
              around.adjusted(-margin, -margin, margin, margin))
                 .intersected(rect());
    raise();
    show();
    animation_.start();
}

void Celebration::stop()
{
    animation_.stop();
    hide();
}

double Celebration::progress() const
{
    return double(animation_.currentTime()) / durationMs;
}

void Celebration::paintEvent(QPaintEvent*)
{
    const double progress = animation_.currentValue().toDouble();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawPicture(painter, progress);
    drawStars(painter, progress);
}

// Grows and shrinks back once; settled, the picture beneath shows as it is.
void Celebration::drawPicture(QPainter& painter, double progress) const
{
    if (picture_.isNull() || progress >= settled)
        return;
    const double growth = 1 + pictureGrowth * std::sin(std::numbers::pi * progress / settled);
    painter.drawPixmap(grownAbout(around_, growth), picture_, QRectF(picture_.rect()));
}

// They leap out of the rectangle, turning, and slow down as they go, then fade.
void Celebration::drawStars(QPainter& painter, double progress) const
{
    const double flown = 1 - std::pow(1 - std::min(progress / fading, 1.0), 3);
    const QPointF centre = QRectF(around_).center();
    const double reachX = around_.width() / 2.0 + flight(), reachY = around_.height() / 2.0 + flight();
    painter.setPen(Qt::NoPen);
    painter.setOpacity(progress < fading ? 1 : (1 - progress) / (1 - fading));
    for (int index = 0; index < starCount; ++index) {
        const double angle = 2 * std::numbers::pi * (index + 0.25 * (index % 2)) / starCount;
        const double distance = (0.3 + 0.7 * flown) * (index % 3 ? 0.8 : 1.0);
        painter.save();
        painter.translate(centre + QPointF(std::cos(angle) * reachX, std::sin(angle) * reachY) * distance);
        painter.rotate(progress * 270 * (index % 2 ? 1 : -1));
        const double size = starRadius(index) * std::min(1.0, progress * 10);
        painter.scale(size, size);
        painter.setBrush(QColor::fromRgba(starColours[index % starColours.size()]));
        painter.drawPath(star());
        painter.restore();
    }
}

void Celebration::hideEvent(QHideEvent*)
{
    animation_.stop();
    // Hidden with its window, it does not come back with it.
    if (!isHidden())
        hide();
}

} // namespace ui
