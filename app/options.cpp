/*
 * Turns the program's arguments into Options or a Misuse. A QCommandLineParser is given six
 * options plus help and version. After parsing, stray positional arguments are refused, help and
 * version are handed to process(), and the start screen, zoom factor and pack folders are each
 * checked in turn. The first failure returns at once as status 2, with a message of the program's
 * name, the problem and the allowed forms.
 */
#include "app/options.h"

#include "app/locked.h"
#include "ui/zoom.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QKeySequence>

#include <algorithm>

namespace app {

namespace {

QStringList zoomNames()
{
    QStringList names;
    // QString::number writes the shortest form, so a step of 2.0 is listed as 2 and one of 1.5 as
    // 1.5.
    for (double step : ui::zoomSteps)
        names << QString::number(step);
    return names;
}

std::optional<double> zoomStep(const QString& text)
{
    bool number = false;
    const double value = text.toDouble(&number);
    // Matching is exact on the parsed double: "1.50" would equal a step of 1.5 and be accepted,
    // "1.49" would not. When parsing fails the value is 0, and the number check below discards the
    // result.
    const auto step = std::ranges::find(ui::zoomSteps, value);
    if (!number || step == ui::zoomSteps.end())
        return std::nullopt;
    return *step;
}

} // namespace

std::variant<Options, Misuse> readCommandLine(const QStringList& arguments, const QStringList& screens)
{
    const QString screenNames = screens.join(QLatin1Char('|'));
    const QCommandLineOption start(
        QStringLiteral("start"),
        QStringLiteral("Opens the program on SCREEN, one of %1; %2 unless given. Every other screen is "
                       "reached from the main menu as usual.")
            .arg(screens.join(QStringLiteral(", ")), screens.front()),
        QStringLiteral("SCREEN"));
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QStringLiteral("Shows the windows FACTOR times their size, one of %1, "
                                                 "instead of the largest that fits the screen.")
                                      .arg(zoomNames().join(QStringLiteral(", "))),
                                  QStringLiteral("FACTOR"));
    const QCommandLineOption mute(QStringLiteral("mute"),
                                  QStringLiteral("Starts with the voice off; F2 or the main menu's sound "
                                                 "menu turns it on."));
    const QCommandLineOption kiosk(
        QStringLiteral("kiosk"),
        QStringLiteral("Locked mode, for a child alone: a backdrop covers the screen behind the windows, "
                       "closing a window does nothing, and the road sign opens a grown-up's gate instead "
                       "of ending the program. %1 ends it at once.")
            .arg(QKeySequence(endChord).toString()));
    const QCommandLineOption pack(
        QStringLiteral("pack"),
        QStringLiteral("Adds the lessons of the word pack in the folder DIR to those "
                       "of the packs installed (marzun-pack(5))."),
        QStringLiteral("DIR"));
    const QCommandLineOption checkPack(
        QStringLiteral("check-pack"),
        QStringLiteral("Checks the word pack in the folder DIR and prints each fault as FILE:LINE: what is "
                       "wrong, instead of starting; ends with status 0 when the pack is good, 1 otherwise."),
        QStringLiteral("DIR"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Learning games for young Arabic-speaking children."));
    // Lets a single dash take a whole word, so -kiosk means --kiosk rather than a cluster of
    // one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({start, zoom, mute, kiosk, pack, checkPack});
    parser.addHelpOption();
    parser.addVersionOption();

    const QString allowed =
        QStringLiteral(
            "Allowed: --start %1, --zoom %2, --mute, --kiosk, --pack DIR, --check-pack DIR, --help, "
            "--version.")
            .arg(screenNames, zoomNames().join(QLatin1Char('|')));
    const auto misuse = [&](const QString& what) {
        return Misuse{2,
                      QStringLiteral("%1: %2\n%3\n").arg(QCoreApplication::applicationName(), what, allowed)};
    };

    // parse() rather than process(), so errors come back here and are reported in the program's
    // own form instead of ending the process.
    if (!parser.parse(arguments))
        return misuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return misuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
    // Answers and ends the process.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version")))
        parser.process(arguments);

    // value() of an absent option is empty, which is how pack and checkPack say they were not
    // given.
    Options options{.start = parser.isSet(start) ? parser.value(start) : screens.front(),
                    .zoom = std::nullopt,
                    .mute = parser.isSet(mute),
                    .kiosk = parser.isSet(kiosk),
                    .pack = parser.value(pack),
                    .checkPack = parser.value(checkPack)};
    // The default, screens.front(), always passes; only a name given to --start can fail.
    if (!screens.contains(options.start))
        return misuse(QStringLiteral("Unknown screen '%1' for --start.").arg(options.start));
    if (parser.isSet(zoom)) {
        options.zoom = zoomStep(parser.value(zoom));
        if (!options.zoom)
            return misuse(QStringLiteral("Unknown factor '%1' for --zoom.").arg(parser.value(zoom)));
    }
    for (const auto& [folder, option] :
         {std::pair{options.pack, pack}, std::pair{options.checkPack, checkPack}})
        if (parser.isSet(option) && !QFileInfo(folder).isDir())
            return misuse(QStringLiteral("No folder '%1' for --%2.").arg(folder, option.names().front()));
    return options;
}

} // namespace app
