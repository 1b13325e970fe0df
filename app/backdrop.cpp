/*
 * A frameless window that never takes focus, filled with one colour over a screen's full geometry;
 * a press on it is swallowed and brings every visible ui::Form back up.
 */
#include "app/backdrop.h"

#include "ui/form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

namespace app {

Backdrop::Backdrop(QScreen& screen, QColor colour)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setScreen(&screen);
    setGeometry(screen.geometry());
}

void Backdrop::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<ui::Form*>(window) && window->isVisible()) {
            // Clears only the minimized bit, so a maximized or full-screen form keeps that state.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
            window->activateWindow();
        }
    }
}

} // namespace app
