#include "ui/play/currentboxframe.h"

#include "ui/textbox.h"
#include "ui/zoom.h"

#include <QPainter>

namespace ui {

namespace {

// The soft glow around the line.
constexpr int glow = 2;

int reach()
{
    return scaled(CurrentBoxFrame::gap + CurrentBoxFrame::line + glow);
}

} // namespace

CurrentBoxFrame::CurrentBoxFrame(QWidget* area)
    : QWidget(area)
{
    setObjectName(QStringLiteral("currentBoxFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void CurrentBoxFrame::surround(const TextBox* box)
{
    if (!box) {
        hide();
        return;
    }
    const int margin = reach();
    setGeometry(
        QRect(box->mapTo(parentWidget(), QPoint()), box->size()).adjusted(-margin, -margin, margin, margin));
    raise();
    show();
}

void CurrentBoxFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = scaled(line);
    const qreal middle = scaled(glow) + width / 2;
    const QRectF path = QRectF(rect()).adjusted(middle, middle, -middle, -middle);
    const qreal radius = scaled(line);
    QColor halo = colour;
    halo.setAlpha(70);
    painter.setPen(QPen(halo, width + 2 * scaled(glow), Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.drawRoundedRect(path, radius, radius);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.drawRoundedRect(path, radius, radius);
}

} // namespace ui
