#include "ui/play/currentboxframe.h"

#include "ui/border.h"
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

// Lines as wide as a single border each, filled rather than stroked, which keeps the first paint
// of a screen as quick as it was: a soft glow outside, the blue line within it.
void CurrentBoxFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor halo = colour;
    halo.setAlpha(70);
    QRect ring = rect();
    for (int stroke = 0; stroke < glow; ++stroke)
        ring = drawBorder(painter, ring, halo);
    for (int stroke = 0; stroke < line; ++stroke)
        ring = drawBorder(painter, ring, colour);
}

} // namespace ui
