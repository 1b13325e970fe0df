#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace app {

// What a parent chose on the command line. The choices hold for one run: nothing is written down.
struct Options {
    QString start;              // the screen the program opens on, by its name on the command line
    std::optional<double> zoom; // in place of the zoom that fits the screen
    bool mute = false;          // the voice off until F2 or the main menu turns it on
    bool kiosk = false;         // the locked mode (app/locked.h)
    QString pack;               // a word pack's folder, whose lessons join the packs installed
    QString checkPack; // a word pack's folder to check instead of starting; the program shows no window
};

// A command line the program does not start on: the status to end with and the lines for
// standard error.
struct Misuse {
    int status = 2;
    QString message;
};

// Reads the command line, with Qt's own options already taken out by the application object.
// `screens` are the names --start takes, the first one the default. --help and --version print
// their answer and end the process with status 0.
std::variant<Options, Misuse> readCommandLine(const QStringList& arguments, const QStringList& screens);

} // namespace app
