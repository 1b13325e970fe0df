#include "app/locked.h"

#include "app/backdrop.h"
#include "app/forms.h"
#include "app/gate.h"
#include "ui/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace app {

namespace {

// The deep purple of the main menu's artwork.
constexpr QColor calm{0x3a, 0x0a, 0x6e};

ui::Form* shownForm()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<ui::Form*>(window); form && form->isVisible())
            return form;
    }
    return nullptr;
}

} // namespace

Locked::Locked(Forms& forms)
    : forms_(forms)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        backdrops_.push_back(std::make_unique<Backdrop>(*screen, calm));
        // Full screen, over the desktop's panels, but not made the active window as showFullScreen() would.
        backdrops_.back()->setWindowState(Qt::WindowFullScreen);
        backdrops_.back()->show();
    }
    forms_.setMadeAction([](ui::Form& form) { form.setWindowFlag(Qt::WindowMinimizeButtonHint, false); });
    forms_.setEndGuard([this] { openGate(); });
    qApp->installEventFilter(this);
}

Locked::~Locked()
{
    qApp->removeEventFilter(this);
    forms_.setEndGuard({});
    forms_.setMadeAction({});
    delete gate_;
}

void Locked::openGate()
{
    ui::Form* over = shownForm();
    if ((gate_ && gate_->isVisible()) || !over)
        return;
    gate_ = new Gate(*over);
    connect(gate_, &QDialog::accepted, this, &Locked::end);
    connect(gate_, &QDialog::rejected, over, [over] { over->activateWindow(); });
    gate_->open();
}

// Qt's quit asks every visible window to close first, and gives up if one refuses: the backdrop
// goes, and with it the refusal.
void Locked::end()
{
    qApp->removeEventFilter(this);
    for (const auto& backdrop : backdrops_)
        backdrop->hide();
    forms_.endNow();
}

bool Locked::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        if (qobject_cast<ui::Form*>(watched) || qobject_cast<Backdrop*>(watched)) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() == endChord) {
            end();
            return true;
        }
        break;
    }
    case QEvent::Show:
        if (auto* form = qobject_cast<ui::Form*>(watched); form && form->isWindow())
            keepAboveBackdrop(*form);
        break;
    default:
        break;
    }
    return false;
}

// A window that belongs to the backdrop stays in front of it, as the window manager keeps a
// dialog in front of its window, and goes with it above the desktop's panels. A screen gets a new
// native window each time it is shown.
void Locked::keepAboveBackdrop(QWidget& window)
{
    for (const auto& backdrop : backdrops_) {
        if (backdrop->screen() == window.screen())
            window.windowHandle()->setTransientParent(backdrop->windowHandle());
    }
}

} // namespace app
