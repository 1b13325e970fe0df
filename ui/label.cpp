/*
 * Implements the label widget and the interface through which screen readers read it and press
 * tiles. setCaption and setForeColor repaint only on a real change, and a new caption is announced
 * when the caption serves as the spoken name. Painting fills the background unless the label is
 * transparent, draws the optional border, writes the caption in the resolved direction and
 * alignment, and rings a focused label twice. Mouse events are accepted here, so they do not
 * travel on to the parent. A completed click emits Click, while tap emits tapped for presses made
 * without the pointer.
 */
#include "ui/label.h"

#include "ui/accessible.h"
#include "ui/border.h"
#include "ui/caption.h"
#include "ui/pointer.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

// Read as its caption, unless it has a name of its own (a hotspot's caption says nothing). A tile
// can be pressed, as screen readers and switches press things: that is a tap.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(Label* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An explicit accessible name wins; only the Name text, and only when no name was set,
        // falls back to the caption.
        const QString named = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !named.isEmpty())
            return named;
        return label()->caption();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Only tiles tell assistive tools they can take focus.
        state.focusable = label()->isTile();
        return state;
    }

    QStringList actionNames() const override
    {
        // A tile offers the press action alone; other labels keep the base widget's actions.
        return label()->isTile() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // Other actions, and any action on a non-tile, do nothing. A press goes through tap, so
        // the form sees it as the tapped signal.
        if (label()->isTile() && action == pressAction())
            label()->tap();
    }

private:
    Label* label() const { return static_cast<Label*>(object()); }
};

} // namespace

QAccessibleInterface* accessibleLabel(const QString&, QObject* object)
{
    auto* label = qobject_cast<Label*>(object);
    return label ? new AccessibleLabel(label) : nullptr;
}

Label::Label(const Container& container, const Rect& rect, const LabelProps& props)
    : QWidget(container.widget())
    , caption_(props.caption)
    , alignment_(props.alignment)
    , back_(props.back)
    , fore_(props.fore)
    , transparent_(props.transparent)
    , border_(props.border)
    , tile_(props.tile)
    , speech_(props.speech)
{
    place(*this, container, rect, props.rightToLeft, true);
    // Face::Default keeps the font the widget inherits from its parent.
    if (props.font.face != Face::Default)
        setFont(toQFont(props.font));
    if (props.pointer)
        setPointer(*this, *props.pointer);
    // With no name set here, AccessibleLabel reads the caption as the name.
    if (!props.accessibleName.isEmpty())
        setAccessibleName(props.accessibleName);
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    // Screen readers need a NameChanged event only when the caption is what they read as the name.
    // An explicit accessible name has not changed.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void Label::tap()
{
    emit tapped();
}

void Label::setForeColor(Color color)
{
    if (color == fore_)
        return;
    fore_ = color;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect();
    // Without the fill, whatever the parent drew shows behind the text.
    if (!transparent_)
        painter.fillRect(area, resolve(back_, palette()));
    if (border_)
        area = drawBorder(painter, area, resolve(SystemColor::WindowText, palette()));
    painter.setPen(resolve(fore_, palette()));
    // A caption that begins in Arabic reads right to left even on a left-to-right label, whose
    // alignment stays as declared.
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    painter.setLayoutDirection(leftToRight && !caption_.isRightToLeft() ? Qt::LeftToRight : Qt::RightToLeft);
    Qt::Alignment alignment = toQt(alignment_);
    // AlignAbsolute keeps Left and Right as declared, so a right-to-left painter direction does
    // not mirror a left-to-right label's alignment.
    if (leftToRight)
        alignment |= Qt::AlignAbsolute;
    painter.setFont(font());
    drawCaption(painter, area, displayed(caption_), alignment, tile_);
    if (hasFocus()) { // a tile that the keyboard walks to, ringed twice inside its border
        const QColor highlight = palette().color(QPalette::Highlight);
        // The outer call draws its ring inside the area that the inner call returns, so the second
        // ring sits just inside the first.
        drawBorder(painter, drawBorder(painter, area, highlight), highlight);
    }
}

void Label::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    clicks_.press(*event);
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseMove();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Only a release that the tracker counts as a click within the label's rectangle emits Click.
    if (clicks_.release(*event, rect()))
        emit Click();
}

} // namespace ui
