#include "app/eventloop.h"
#include "app/forms.h"
#include "app/start.h"
#include "screens/screens.h"
#include "ui/hooks.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    app::useQtEventLoop();
    QApplication application(argc, argv);
    ui::installHooks();
    QApplication::setApplicationName(QStringLiteral("marzun"));
    QApplication::setApplicationVersion(QStringLiteral(MARZUN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(MARZUN_APP_ID));
    const auto commandLine = app::readCommandLine(QApplication::arguments(), screens::optionNames());
    if (const auto* misuse = std::get_if<app::Misuse>(&commandLine)) {
        std::fputs(misuse->message.toLocal8Bit().constData(), stderr);
        return misuse->status;
    }
    const app::Started started = app::startWithVoice(std::get<app::Options>(commandLine));
    const int status = app::exec();
    app::forms().reset();
    return status;
}
