#pragma once

#include "ui/geometry.h"

#include <QPoint>

class QWidget;

namespace ui {

class TextBox;

// How far beside a drop box a tile released on the form's free area still goes into it: a third
// of a tile, as a young child's release lands beside its target far more often than an adult's.
inline constexpr Twips nearReach = 120;

// The visible drop box of the area nearest to the point, if its edge lies within reach; on a tie the
// one in front.
TextBox* dropBoxNear(QWidget& area, QPoint point);

} // namespace ui
