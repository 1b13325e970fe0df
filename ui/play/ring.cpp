#include "ui/play/ring.h"

#include "ui/zoom.h"

#include <QPainter>
#include <QWidget>

namespace ui {

double ringLine()
{
    return scaled(3);
}

void paintRing(QWidget& widget, QRgb colour, double inside)
{
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const double line = ringLine();
    painter.setPen(QPen(QColor::fromRgba(colour), line));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so moving the path half a line further in puts the ring's
    // outer edge exactly inside from the widget's edge.
    const double edge = inside + line / 2;
    const double radius = scaled(4);
    painter.drawRoundedRect(QRectF(widget.rect()).adjusted(edge, edge, -edge, -edge), radius, radius);
}

} // namespace ui
