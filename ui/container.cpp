/*
 * Controls are placed by the container's own rules and tagged with a tab stop as they are made;
 * tabOrder later reads those tags back from a widget's descendants and sorts them, so the order a
 * form fixes depends only on TabIndex and creation order.
 */
#include "ui/container.h"

#include "ui/form.h"

#include <QVariant>

#include <algorithm>

namespace ui {

namespace {

// The defaulted comparison orders by tabIndex first, then by made, since members compare in
// declaration order.
struct TabStop {
    int tabIndex;
    int made; // how many controls joined before it

    auto operator<=>(const TabStop&) const = default;
};

constexpr char tabStopProperty[] = "ui_tabStop";

} // namespace

Container::Container(Form& form)
    : form_(&form)
    , widget_(form.client())
{
}

Container::Container(Form& form, QWidget* inside)
    : form_(&form)
    , widget_(inside)
{
}

void place(QWidget& control, const Container& container, const Rect& rect, bool rightToLeft, bool visible)
{
    Q_ASSERT(control.parentWidget() == container.widget());
    control.setGeometry(rect.toPixels());
    control.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    control.setAttribute(Qt::WA_NoMousePropagation);
    control.setMouseTracking(true);
    // Each new control goes behind every sibling made before it, so the first one made stays in
    // front.
    control.lower();
    control.setVisible(visible);
}

void joinTabOrder(QWidget& control, int tabIndex)
{
    // One counter for all forms that only grows, so every stop gets its own made value and no two
    // stops compare equal.
    static int made = 0;
    control.setProperty(tabStopProperty, QVariant::fromValue(TabStop{tabIndex, made++}));
}

std::vector<QWidget*> tabOrder(const QWidget& inside)
{
    std::vector<std::pair<TabStop, QWidget*>> stops;
    for (QWidget* control : inside.findChildren<QWidget*>())
        if (const QVariant stop = control->property(tabStopProperty); stop.isValid())
            stops.emplace_back(stop.value<TabStop>(), control);
    // std::ranges::sort is not stable, but the unique made values leave no ties for it to reorder.
    std::ranges::sort(stops, {}, &std::pair<TabStop, QWidget*>::first);
    std::vector<QWidget*> order;
    for (const auto& [stop, control] : stops)
        order.push_back(control);
    return order;
}

} // namespace ui
