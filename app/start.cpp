#include "app/start.h"

#include "app/firstframe.h"
#include "app/forms.h"
#include "assets/clipart.h"
#include "screens/screens.h"
#include "ui/voice.h"

#include <QApplication>
#include <QScreen>

namespace app {

void start()
{
    QApplication::setApplicationName(QStringLiteral("marzun"));
    QApplication::setDesktopFileName(QStringLiteral(MARZUN_APP_ID));
    // Every window reads right to left, and Qt draws some texts, such as a menu item's key, in the
    // application's direction rather than their window's.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    ui::setZoom(ui::zoomToFit(QApplication::primaryScreen()->availableSize(), screens::largestClient()));

    Forms& instances = forms();
    screens::registerAll(instances);
    instances.show(FormId::Form1);
    afterFirstFrame(*instances.instance(FormId::Form1), [] {
        QApplication::setWindowIcon(ui::toIcon(clipart::writingInNotebook));
        ui::voice().startEngine();
    });
}

} // namespace app
