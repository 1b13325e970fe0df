#include "app/eventloop.h"
#include "app/firstframe.h"
#include "app/start.h"
#include "assets/clipart.h"
#include "screens/screens.h"
#include "ui/voice.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    app::useQtEventLoop();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marzun"));
    QApplication::setApplicationVersion(QStringLiteral(MARZUN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("example.marzun.Marzun"));
    const auto commandLine = app::readCommandLine(QApplication::arguments(), screens::optionNames());
    if (const auto* misuse = std::get_if<app::Misuse>(&commandLine)) {
        std::fputs(misuse->message.toLocal8Bit().constData(), stderr);
        return misuse->status;
    }

    const app::Started started = app::start(std::get<app::Options>(commandLine));
    // The application's icon is the calculator's, drawn after the first window is up, and the
    // voice starts then too.
    app::afterFirstFrame(*app::forms().instance(started.first), [] {
        QApplication::setWindowIcon(ui::toIcon(clipart::writingInNotebook));
        ui::voice().startEngine();
    });
    const int status = app::exec();
    app::forms().reset();
    return status;
}
