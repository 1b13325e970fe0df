#pragma once

#include <QRgb>

class QWidget;

namespace ui {

// The rounded ring that marks a box or a tile for a child, as wide as the zoom makes three pixels,
// drawn over the whole widget with its outer edge this far inside it.
void paintRing(QWidget& widget, QRgb colour, double inside);
// The ring's width.
double ringLine();

} // namespace ui
