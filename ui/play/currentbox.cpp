/*
 * Keeps the current drop box of a form's spelling order and emits changed whenever it, or where it
 * lies, may have changed. setOrder stores the boxes and filters their events and their focus
 * proxies' events, so that presses, focus, show, hide, move and resize reach eventFilter. restart,
 * placedInto and the filter all end in choose, which stores the box and emits changed. box() reads
 * a chosen box that is no longer shown as none.
 */
#include "ui/play/currentbox.h"

#include "ui/textbox.h"

#include <QFocusEvent>

#include <algorithm>

namespace ui {

namespace {

bool shown(const TextBox* box)
{
    // Measured against the box's own window, so a box counts as shown while its window is hidden,
    // as long as nothing between them is hidden.
    return box->isVisibleTo(box->window());
}

} // namespace

void CurrentBox::setOrder(std::span<TextBox* const> boxes)
{
    order_.assign(boxes.begin(), boxes.end());
    for (TextBox* box : order_) {
        box->installEventFilter(this);
        if (QWidget* editor = box->focusProxy())
            editor->installEventFilter(this);
    }
}

template <class Test> TextBox* CurrentBox::firstVisible(std::size_t from, Test test) const
{
    for (std::size_t step = 0; step < order_.size(); ++step) {
        // Going round: with four boxes and from = 3, the steps look at 3, 0, 1 and 2; from = 4,
        // one past the last box, starts at 0.
        TextBox* box = order_[(from + step) % order_.size()];
        if (shown(box) && test(*box))
            return box;
    }
    return nullptr;
}

TextBox* CurrentBox::box() const
{
    return chosen_ && shown(chosen_) ? chosen_.data() : nullptr;
}

void CurrentBox::restart()
{
    TextBox* empty = firstVisible(0, [](const TextBox& box) { return box.text().isEmpty(); });
    choose(empty ? empty : firstVisible(0, [](const TextBox&) { return true; }));
}

void CurrentBox::placedInto(TextBox& box)
{
    const auto at = std::ranges::find(order_, &box);
    if (at == order_.end())
        return;
    // The search starts just after the filled box and comes back to it last.
    TextBox* next = firstVisible(std::size_t(at - order_.begin()) + 1,
                                 [](const TextBox& box) { return box.text().isEmpty(); });
    choose(next ? next : &box);
}

void CurrentBox::choose(TextBox* box)
{
    chosen_ = box;
    emit changed();
}

// The keyboard coming back with the window is no choice of the child's.
bool CurrentBox::eventFilter(QObject* watched, QEvent* event)
{
    TextBox* box = TextBox::of(static_cast<QWidget*>(watched));
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        choose(box);
        break;
    case QEvent::FocusIn:
        if (const auto reason = static_cast<QFocusEvent*>(event)->reason();
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            choose(box);
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // A box hidden under the child's choice gives way to the first empty one.
        if (!this->box())
            restart();
        emit changed();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        emit changed();
        break;
    default:
        break;
    }
    // Returning false lets every event go on to the box as usual.
    return false;
}

} // namespace ui
