/*
 * Keeps one lazily built form per FormId in a map of slots. use() builds a form from its factory,
 * connects its closed signal to discard(), runs the made action, then Load. show() sizes and
 * centres a form only on its first showing after each build, and discard() frees a closed form and
 * ends the program once no other form is visible. end() goes through the guard while one is set;
 * endNow() runs once, silencing and deleting every form before the end action or quit. The forms()
 * singleton and the free functions all reach one shared instance.
 */
#include "app/forms.h"

#include "ui/form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace app {

namespace {

void centre(QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - QPoint(window.width() / 2, window.height() / 2));
}

} // namespace

void Forms::setFactory(FormId id, Factory factory)
{
    slot(id).factory = std::move(factory);
}

void Forms::setEndAction(std::function<void()> action)
{
    endAction_ = std::move(action);
}

void Forms::setMadeAction(std::function<void(ui::Form&)> action)
{
    madeAction_ = std::move(action);
}

void Forms::setEndGuard(std::function<void()> guard)
{
    endGuard_ = std::move(guard);
}

ui::Form& Forms::use(FormId id)
{
    Slot& s = slot(id);
    if (!s.form) {
        // The slot owns the released form until discard() or endNow() calls deleteLater, or
        // reset() deletes it.
        s.form = s.factory().release();
        s.shownBefore = false;
        QObject::connect(s.form, &ui::Form::closed, s.form, [this, id] { discard(id); });
        if (madeAction_)
            madeAction_(*s.form);
        s.form->load();
    }
    return *s.form;
}

void Forms::show(FormId id)
{
    if (ended_)
        return;
    ui::Form& form = use(id);
    // std::exchange sets the flag and returns its old value, so only the first show after a build
    // adjusts and centres; a rebuilt form is centred again because use() cleared the flag.
    if (!std::exchange(slot(id).shownBefore, true)) {
        form.adjustSize();
        centre(form);
    }
    form.show();
    form.raise();
    form.activateWindow();
}

void Forms::hide(FormId id)
{
    if (!ended_)
        use(id).hide();
}

void Forms::discard(FormId id)
{
    ui::Form* form = std::exchange(slot(id).form, nullptr);
    if (!form)
        return;
    form->hide();
    form->deleteLater();
    // Closing the only visible window ends the program: a hidden screen nobody can reach keeps
    // nothing worth a process left running.
    for (const auto& [otherId, other] : slots_) {
        if (other.form && other.form->isVisible())
            return;
    }
    endNow();
}

void Forms::end()
{
    if (endGuard_ && !ended_)
        endGuard_();
    else
        endNow();
}

void Forms::endNow()
{
    // A second call returns at once, so the end action or quit runs at most once until reset()
    // clears the flag.
    if (std::exchange(ended_, true))
        return;
    for (auto& [id, s] : slots_) {
        ui::Form* form = std::exchange(s.form, nullptr);
        if (!form)
            continue;
        // Stops signals of the form and its children, such as closed, from reaching any handler
        // while deletion is pending.
        form->blockSignals(true);
        for (QObject* child : form->findChildren<QObject*>())
            child->blockSignals(true);
        form->hide();
        form->deleteLater();
    }
    if (endAction_)
        endAction_();
    else
        QCoreApplication::quit();
}

ui::Form* Forms::instance(FormId id) const
{
    const auto found = slots_.find(id);
    return found == slots_.end() ? nullptr : found->second.form;
}

void Forms::reset()
{
    // Deletes at once rather than later: main calls reset after the event loop has returned.
    for (auto& [id, s] : slots_)
        delete std::exchange(s.form, nullptr);
    ended_ = false;
}

Forms& forms()
{
    static Forms instance;
    return instance;
}

void show(FormId id)
{
    forms().show(id);
}

void hide(FormId id)
{
    forms().hide(id);
}

void end()
{
    forms().end();
}

} // namespace app
