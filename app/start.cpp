#include "app/start.h"

#include "app/firstframe.h"
#include "assets/clipart.h"
#include "screens/screens.h"
#include "ui/voice.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QScreen>

namespace app {

Started start(const Options& options)
{
    // Every window reads right to left, and Qt draws some texts, such as a menu item's key, in the
    // application's direction rather than their window's.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    ui::setZoom(options.zoom.value_or(
        ui::zoomToFit(QApplication::primaryScreen()->availableSize(), screens::largestClient())));
    ui::voice().setMuted(options.mute);

    Forms& forms = app::forms();
    screens::registerAll(forms);
    Started started{screens::byOption(options.start).id, nullptr};
    if (options.kiosk)
        started.locked = std::make_unique<Locked>(forms);
    forms.show(started.first);
    return started;
}

Started startWithVoice(const Options& options)
{
    Started started = start(options);
    afterFirstFrame(*forms().instance(started.first), [] {
        QApplication::setWindowIcon(ui::toIcon(clipart::writingInNotebook));
        ui::voice().startEngine();
    });
    return started;
}

} // namespace app
