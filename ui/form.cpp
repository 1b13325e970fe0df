/*
 * A top-level window whose fixed-size client area, with an optional menu bar above it, makes up
 * its whole content. The first showing fixes the keyboard order, starts play and, once the window
 * is up, prepares artwork, fonts, collation and the icon. Later showings restart play and give
 * focus back to the control that had it when the window was hidden. Hiding also destroys the
 * native window.
 */
#include "ui/form.h"

#include "ui/artwork.h"
#include "ui/clientarea.h"
#include "ui/collation.h"
#include "ui/container.h"
#include "ui/faultnotice.h"
#include "ui/play/play.h"
#include "ui/voice.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

Qt::WindowFlags frameFlags(bool minimizeBox)
{
    // With CustomizeWindowHint, only the buttons listed here appear, so the frame never offers a
    // maximize button.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

} // namespace

Form::Form(const FormProps& props)
    : QWidget(nullptr, frameFlags(props.minimizeBox))
    , client_(new ClientArea(this, props.picture))
    , play_(std::make_unique<Play>(client_))
    , icon_(props.icon)
    , drawAhead_(props.drawAhead)
    , loadAhead_(props.loadAhead)
    , sortAhead_(props.sortAhead)
{
    setWindowTitle(props.caption);
    setLayoutDirection(Qt::RightToLeft);
    client_->setFixedSize(pixels(props.width), pixels(props.height));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Together with the client's fixed size, this keeps the window at exactly the client plus any
    // menu bar, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(client_);
    connect(client_, &ClientArea::MouseMove, this, &Form::MouseMove);
    // The mute key works in any form and flips the one shared voice.
    connect(new QShortcut(muteKey, this), &QShortcut::activated, [] { voice().setMuted(!voice().muted()); });
}

Form::~Form() = default;

QWidget* Form::client() const
{
    return client_;
}

QMenuBar* Form::menuBar()
{
    // Made on the first call only; the layout puts it above the client area.
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        layout()->setMenuBar(menuBar_);
    }
    return menuBar_;
}

Play& Form::play()
{
    return *play_;
}

void Form::load()
{
    emit Load();
}

void Form::raiseArithmeticError(const QString& message)
{
    // One notice per form, made on the first error and reused for every later one.
    if (!notice_)
        notice_ = new FaultNotice(client_);
    notice_->present(message);
}

void Form::setVisible(bool visible)
{
    // Read before hiding, while focusWidget still names the control that had focus.
    if (!visible && isVisible())
        focusWhenHidden_ = focusWidget();
    // Only a change from hidden to shown restarts play, and this also happens just before the
    // first showing.
    if (visible && !isVisible())
        play_->restart();
    QWidget::setVisible(visible);
    // A hidden window gives back its pixels, and is made again when it is shown.
    if (!visible && testAttribute(Qt::WA_WState_Created))
        destroy();
    if (visible && focusWhenHidden_)
        focusWhenHidden_->setFocus(Qt::ActiveWindowFocusReason);
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // std::exchange returns the old flag, so everything below runs on the first showing only.
    if (std::exchange(shownBefore_, true))
        return;
    settleTabOrder();
    play_->start();
    // Drawn and loaded once the window is up, so that the window does not wait for them.
    QTimer::singleShot(0, this, [this] {
        prepareArtwork(drawAhead_, devicePixelRatioF());
        prepareFonts(loadAhead_);
        if (sortAhead_)
            prepareCollation();
        if (icon_)
            setWindowIcon(toIcon(*icon_));
    });
}

// The controls joined the keyboard order as they were made (ui/container.h); it is fixed now.
void Form::settleTabOrder()
{
    const std::vector<QWidget*> order = tabOrder(*client_);
    // Links each control to the next; with one control or none, nothing is linked.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Controls hidden in the form are skipped; if all are hidden, no control is given focus.
    const auto first =
        std::ranges::find_if(order, [this](const QWidget* control) { return control->isVisibleTo(this); });
    if (first != order.end())
        (*first)->setFocus(Qt::OtherFocusReason);
}

void Form::closeEvent(QCloseEvent* event)
{
    // Accepted so the window closes, then closed is emitted.
    event->accept();
    emit closed();
}

} // namespace ui
