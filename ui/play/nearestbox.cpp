/*
 * Finds the nearest shown drop box within nearReach, measuring to the edge of each box's rectangle
 * rather than to its centre.
 */
#include "ui/play/nearestbox.h"

#include "ui/textbox.h"

#include <QWidget>

#include <cmath>

namespace ui {

namespace {

// From the point to the nearest point of the rectangle; 0 inside it.
double distance(QPoint point, const QRect& rect)
{
    const int dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const int dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

} // namespace

TextBox* dropBoxNear(QWidget& area, QPoint point)
{
    TextBox* nearest = nullptr;
    double nearestDistance = pixels(nearReach);
    for (TextBox* box : area.findChildren<TextBox*>()) {
        if (!box->isDropBox() || !box->isVisibleTo(&area))
            continue;
        const double away = distance(point, QRect(box->mapTo(&area, QPoint()), box->size()));
        // The first box found wins if it lies within reach, inclusive; after that only a strictly
        // nearer box replaces it, so on a tie the one findChildren lists first is kept.
        if (away <= nearestDistance && (!nearest || away < nearestDistance)) {
            nearest = box;
            nearestDistance = away;
        }
    }
    return nearest;
}

} // namespace ui
