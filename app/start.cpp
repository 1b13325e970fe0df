#include "app/start.h"

#include "app/firstframe.h"
#include "assets/clipart.h"
#include "screens/screens.h"
#include "screens/word_games/lessons.h"
#include "screens/word_games/library.h"
#include "ui/voice.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace app {

namespace {

// A pack given on the command line joins the lessons menu, and the screen the program opens on
// plays that pack's first lesson for it, if it is a word game and the pack has one.
void offerPack(const QString& folder, FormId first)
{
    screens::offerPack(folder);
    const std::optional<packs::Game> game = screens::screen(first).game;
    if (!game)
        return;
    const auto& lessons = screens::packIn(folder).lessons;
    const auto lesson = std::ranges::find(lessons, *game, [](const auto& each) { return each->game; });
    if (lesson != lessons.end())
        screens::lessons().choose(*game, *lesson);
    else
        std::fprintf(stderr, "marzun: %s has no lesson for %s\n", qUtf8Printable(folder),
                     qUtf8Printable(QString::fromUtf8(screens::screen(first).option)));
}

} // namespace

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
    if (!options.pack.isEmpty())
        offerPack(options.pack, started.first);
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
