#pragma once

#include <QWidget>

namespace app {

// The locked mode's backdrop: a window of one calm colour over a whole screen, behind the
// program's windows. A click on it reaches nothing else on the desktop and brings the shown
// screen back to the front.
class Backdrop : public QWidget {
    Q_OBJECT

public:
    Backdrop(QScreen& screen, QColor colour);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace app
