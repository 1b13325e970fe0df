#include "app/eventloop.h"
#include "app/forms.h"
#include "app/start.h"
#include "packs/pack.h"
#include "screens/screens.h"
#include "screens/word_games/pack_rules.h"
#include "ui/hooks.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

// Prints each fault of the pack in `folder`, pictures decoded, in the language of the user's
// session; the status is 0 for a good pack.
int checkPack(const QString& folder)
{
    const packs::Read read =
        packs::read(folder, screens::packRules(), packs::Depth::Full, packs::toldInArabic());
    for (const packs::Fault& fault : read.faults)
        std::fputs((packs::toString(fault) + u'\n').toUtf8().constData(), stdout);
    return read.faults.empty() ? 0 : 1;
}

// Whether the command line asks for an answer on standard output rather than a window: help, the
// version or a pack's check, which a console without a display must be able to give.
bool answersWithoutWindow(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (!option.starts_with('-'))
            continue;
        option.remove_prefix(option.starts_with("--") ? 2 : 1);
        option = option.substr(0, option.find('='));
        if (option == "help" || option == "h" || option == "help-all" || option == "version" ||
            option == "v" || option == "check-pack")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    app::useQtEventLoop();
    if (answersWithoutWindow(argc, argv) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    const auto& options = std::get<app::Options>(commandLine);
    if (!options.checkPack.isEmpty())
        return checkPack(options.checkPack);
    const app::Started started = app::startWithVoice(options);
    const int status = app::exec();
    app::forms().reset();
    return status;
}
