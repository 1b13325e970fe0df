/*
 * A picture widget: it paints the current picture inside an optional border and emits Click when a
 * press and its release make a click. The picture given at construction stays as the fallback for
 * setPicture.
 */
#include "ui/image.h"

#include "ui/accessible.h"
#include "ui/border.h"
#include "ui/pointer.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

// A screen reader announces a picture as a graphic and reads the word it shows.
QAccessibleInterface* accessibleImage(const QString&, QObject* object)
{
    auto* image = qobject_cast<Image*>(object);
    return image ? new QAccessibleWidget(image, QAccessible::Graphic) : nullptr;
}

Image::Image(const Container& container, const Rect& rect, const ImageProps& props)
    : QWidget(container.widget())
    , own_(props.picture)
    , shown_(props.picture)
    , border_(props.border)
{
    place(*this, container, rect, false, props.visible);
    if (props.pointer)
        setPointer(*this, *props.pointer);
    setAccessibleName(props.accessibleName);
}

void Image::setBorderStyle(int style)
{
    // A repeated request leaves the widget as it is, with no repaint; any value other than
    // FixedSingle means no border.
    if ((style == FixedSingle) == border_)
        return;
    border_ = style == FixedSingle;
    update();
}

void Image::setPicture(const Picture* picture)
{
    // Null falls back to the picture given at construction.
    shown_ = picture ? picture : own_;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The border takes its room from the rectangle, and the picture is fitted into the inner
    // rectangle that drawBorder returns.
    const QRect area = border_ ? drawBorder(painter, rect(), palette().color(QPalette::WindowText)) : rect();
    if (shown_)
        paint(painter, area, *shown_);
}

void Image::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    clicks_.press(*event);
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The tracker weighs this release against the earlier press and the widget's rectangle to
    // decide whether it was a click.
    if (clicks_.release(*event, rect()))
        emit Click();
}

} // namespace ui
