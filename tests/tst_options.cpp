// The command line as a parent types it: through the real start for what opens a window, and
// through the program itself for what must answer in the terminal and open none.
#include "app/start.h"
#include "screens/screens.h"
#include "tests/support/input.h"
#include "tests/support/main.h"
#include "tests/support/shipped_pack.h"
#include "ui/form.h"
#include "ui/voice.h"
#include "ui/zoom.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using app::FormId;

namespace {

// The exact second line of standard error after every rejected command line. answersInTheTerminal
// compares it whole, so a change to the options or their values must be made here as well.
const QString allowed = "Allowed: --start calculator|arabic|english|menu|contact|pictures, "
                        "--zoom 1|1.25|1.5|1.75|2, --mute, --kiosk, --pack DIR, --check-pack DIR, --help, "
                        "--version.";

// Splits on spaces and drops empty parts, so words("") is an empty list. Rows whose arguments must
// keep a particular shape, such as "--start=", build the list directly.
QStringList words(const char* line)
{
    return QString(line).split(' ', Qt::SkipEmptyParts);
}

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT

    std::optional<app::Started> started;
    // The directory lives as long as the test object, so every child run in the class shares it.
    QTemporaryDir runtimeDir; // for the program's runs, which Qt would warn about without one

    // Starts the built program with XDG_RUNTIME_DIR set to the temporary directory and waits up to
    // 30 seconds. It returns an empty string when the program finished, or otherwise a message for
    // the failure check: a run that opened a window does not exit on its own.
    QString run(const QStringList& arguments, QProcess& program)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
        program.setProcessEnvironment(environment);
        program.start(MARZUN_PROGRAM, arguments);
        if (!program.waitForFinished(30000))
            return "the program still runs: it opened a window";
        return {};
    }

private slots:
    void cleanup()
    {
        // Releases what start returned before stopping the program, then returns the voice to
        // unmuted and the zoom to 1, since each row changes these process-wide settings.
        started.reset();
        program::stop();
        ui::voice().setMuted(false);
        ui::setZoom(1);
    }

    void startsAsChosen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<FormId>("screen");
        // A zoom of 0 means the row expects the factor that zoomToFit computes.
        QTest::addColumn<double>("zoom"); // 0: the zoom that fits the screen
        QTest::addColumn<bool>("muted");
        QTest::addColumn<bool>("locked");

        QTest::newRow("nothing chosen") << words("") << FormId::Form1 << 0.0 << false << false;
        const std::pair<const char*, FormId> screens[] = {
            {"calculator", FormId::Form1}, {"menu", FormId::Form4},     {"arabic", FormId::Form2},
            {"english", FormId::Form3},    {"pictures", FormId::Form6}, {"contact", FormId::Form5}};
        for (const auto& [name, id] : screens)
            QTest::addRow("--start %s", name) << QStringList{"--start", name} << id << 0.0 << false << false;
        QTest::newRow("--start=menu") << words("--start=menu") << FormId::Form4 << 0.0 << false << false;
        for (const char* zoom : {"1", "1.25", "1.5", "1.75", "2", "2.0"})
            QTest::addRow("--zoom %s", zoom)
                << QStringList{"--zoom", zoom} << FormId::Form1 << QString(zoom).toDouble() << false << false;
        QTest::newRow("--mute") << words("--mute") << FormId::Form1 << 0.0 << true << false;
        QTest::newRow("--kiosk") << words("--kiosk") << FormId::Form1 << 0.0 << false << true;
        QTest::newRow("all together")
            << words("--kiosk --mute --zoom 1.75 --start pictures") << FormId::Form6 << 1.75 << true << true;
        // When an option is given twice, the last value wins.
        QTest::newRow("the last of two")
            << words("--start english --start menu") << FormId::Form4 << 0.0 << false << false;
    }

    void startsAsChosen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(FormId, screen);
        QFETCH(double, zoom);
        QFETCH(bool, muted);
        QFETCH(bool, locked);
        // Mute and zoom are first set opposite to what the row expects, so the checks below pass
        // only if start sets them. For --zoom 2 the zoom starts at 1; for every other row it
        // starts at 2.
        ui::voice().setMuted(!muted);
        ui::setZoom(zoom == 2 ? 1 : 2);

        // The list starts with a program name, as argv does, and the valid screen names come from
        // the table. Success yields the Options alternative of the variant.
        const auto commandLine =
            app::readCommandLine(QStringList{"marzun"} + arguments, screens::optionNames());
        QVERIFY(std::holds_alternative<app::Options>(commandLine));
        started = app::start(std::get<app::Options>(commandLine));

        QCOMPARE(started->first, screen);
        QCOMPARE(program::visibleForm(), app::forms().instance(screen));
        QVERIFY(QTest::qWaitForWindowActive(app::forms().instance(screen)));
        // Only the started screen may exist; every other screen in the table must have no
        // instance.
        for (const screens::Screen& other : screens::table())
            QCOMPARE(app::forms().instance(other.id) != nullptr, other.id == screen);
        const double fitted =
            ui::zoomToFit(QGuiApplication::primaryScreen()->availableSize(), screens::largestClient());
        QCOMPARE(ui::zoom(), zoom ? zoom : fitted);
        QCOMPARE(ui::voice().muted(), muted);
        QCOMPARE(started->locked != nullptr, locked);
        // The locked mode takes the minimize box away; otherwise each screen keeps its own.
        const auto minimizeBox = [](const QWidget& window) {
            return bool(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        };
        // The shown form's minimize box must match a freshly made form of the same screen, unless
        // kiosk mode took it away.
        QCOMPARE(minimizeBox(*app::forms().instance(screen)),
                 !locked && minimizeBox(*screens::screen(screen).make()));
    }

    // A pack's folder is taken as given; what the program does with it is the start's.
    void readsThePacksFolders()
    {
        // The temporary directory is a real folder. The trailing slash given to --check-pack must
        // come back unchanged, so the reader does not normalise paths.
        const QString folder = runtimeDir.path();
        const auto commandLine = app::readCommandLine(
            {"marzun", "--pack", folder, "--check-pack", folder + "/"}, screens::optionNames());
        QVERIFY(std::holds_alternative<app::Options>(commandLine));
        QCOMPARE(std::get<app::Options>(commandLine).pack, folder);
        QCOMPARE(std::get<app::Options>(commandLine).checkPack, folder + "/");
        // Without these options, both folders are empty strings.
        const auto nothing = app::readCommandLine({"marzun"}, screens::optionNames());
        QCOMPARE(std::get<app::Options>(nothing).pack, QString());
        QCOMPARE(std::get<app::Options>(nothing).checkPack, QString());
    }

    // Run as a parent runs it: an answer in the terminal, its status, and no window, since a window
    // would keep the program running.
    void answersInTheTerminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // what standard output starts with
        QTest::addColumn<QString>(
            "error"); // the first line on standard error; the second says what is allowed

        // MARZUN_PROGRAM is a string literal joined at compile time, so the usage line must begin
        // with the path the program was started by.
        const QString usage = "Usage: " MARZUN_PROGRAM " [options]\n";
        QTest::newRow("--help") << words("--help") << 0 << usage << "";
        QTest::newRow("-h") << words("-h") << 0 << usage << "";
        QTest::newRow("--help-all") << words("--help-all") << 0 << usage << "";
        QTest::newRow("-v") << words("-v") << 0 << "marzun 1.0\n"
                            << "";
        QTest::newRow("--version") << words("--version") << 0 << "marzun 1.0\n"
                                   << "";
        // The row expects Qt's -platform option and its value to be accepted beside the program's
        // own --version.
        QTest::newRow("Qt's own option") << words("-platform offscreen --version") << 0 << "marzun 1.0\n"
                                         << "";
        // Help is answered with status 0, even though a zoom that would be rejected follows it.
        QTest::newRow("help before a mistake") << words("--help --zoom 3") << 0 << usage << "";
        // Every rejected command line exits with status 2, prints nothing on standard output, and
        // names the option without its dashes.
        QTest::newRow("unknown option") << words("--fullscreen") << 2 << ""
                                        << "Unknown option 'fullscreen'.";
        QTest::newRow("unknown short option") << words("-x") << 2 << ""
                                              << "Unknown option 'x'.";
        QTest::newRow("no screen") << words("--start") << 2 << ""
                                   << "Missing value after '--start'.";
        QTest::newRow("no factor") << words("--mute --zoom") << 2 << ""
                                   << "Missing value after '--zoom'.";
        QTest::newRow("screen not in the list") << words("--start garden") << 2 << ""
                                                << "Unknown screen 'garden' for --start.";
        // Screen names are matched case-sensitively, and a form's name is not a screen name.
        QTest::newRow("screen in capitals") << words("--start Menu") << 2 << ""
                                            << "Unknown screen 'Menu' for --start.";
        QTest::newRow("screen's form") << words("--start Form4") << 2 << ""
                                       << "Unknown screen 'Form4' for --start.";
        // The list keeps "--start=" whole, so the value is present but empty.
        QTest::newRow("empty screen") << QStringList{"--start="} << 2 << ""
                                      << "Unknown screen '' for --start.";
        QTest::newRow("zoom not in the list") << words("--zoom 3") << 2 << ""
                                              << "Unknown factor '3' for --zoom.";
        QTest::newRow("zoom between steps") << words("--zoom 1.3") << 2 << ""
                                            << "Unknown factor '1.3' for --zoom.";
        QTest::newRow("zoom in words") << words("--zoom big") << 2 << ""
                                       << "Unknown factor 'big' for --zoom.";
        QTest::newRow("zoom with a comma") << words("--zoom 1,5") << 2 << ""
                                           << "Unknown factor '1,5' for --zoom.";
        QTest::newRow("a word alone") << words("menu") << 2 << ""
                                      << "Unexpected argument 'menu'.";
        QTest::newRow("value of a switch") << words("--mute=yes") << 2 << ""
                                           << "Unexpected value after '--mute'.";
        QTest::newRow("no pack") << words("--pack") << 2 << ""
                                 << "Missing value after '--pack'.";
        QTest::newRow("pack not there") << words("--pack /nowhere/pack") << 2 << ""
                                        << "No folder '/nowhere/pack' for --pack.";
        // The pack must be an existing folder; the program's own path is a file, so it is
        // rejected.
        QTest::newRow("pack that is a file") << QStringList{"--pack", MARZUN_PROGRAM} << 2 << ""
                                             << "No folder '" MARZUN_PROGRAM "' for --pack.";
        QTest::newRow("pack to check not there") << words("--check-pack /nowhere/pack") << 2 << ""
                                                 << "No folder '/nowhere/pack' for --check-pack.";
        QTest::newRow("empty pack to check") << QStringList{"--check-pack="} << 2 << ""
                                             << "No folder '' for --check-pack.";
    }

    void answersInTheTerminal()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, error);

        QProcess program;
        const QString failure = run(arguments, program);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString printed = QString::fromUtf8(program.readAllStandardOutput());
        const QStringList errors =
            QString::fromUtf8(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        // An empty error column marks a row that succeeds, where standard output begins with out
        // and standard error is empty. Otherwise standard output is empty and standard error holds
        // exactly two lines: the message and the allowed list.
        if (error.isEmpty()) {
            QVERIFY2(printed.startsWith(out), qPrintable(printed));
            QCOMPARE(errors, QStringList());
        } else {
            QCOMPARE(printed, QString());
            QCOMPARE(errors, QStringList({"marzun: " + error, allowed}));
        }
    }

    // Help, the version and a pack's check need no display: a console without one answers them.
    void answersOnAConsoleWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        QTest::newRow("help") << QStringList{"--help"} << "Usage:";
        QTest::newRow("version") << QStringList{"-version"} << "marzun ";
        // Checking the shipped pack must print nothing at all and exit with status 0.
        QTest::newRow("good pack") << QStringList{"--check-pack=" + shippedPack().folder} << "";
    }

    void answersOnAConsoleWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        QProcess program;
        QProcessEnvironment console = QProcessEnvironment::systemEnvironment();
        // With every display variable removed, no window can open, yet these runs must still
        // finish with status 0.
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            console.remove(display);
        console.insert("XDG_RUNTIME_DIR", runtimeDir.path());
        program.setProcessEnvironment(console);
        program.start(MARZUN_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString printed = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
    }

    // The help names every option and every value each takes.
    void helpNamesEveryChoice()
    {
        QProcess program;
        QVERIFY(run({"--help"}, program).isEmpty());
        // simplified() collapses runs of whitespace, so choices that the help wraps across lines
        // still match.
        const QString help = QString::fromUtf8(program.readAllStandardOutput()).simplified();
        for (const char* option : {"--start <SCREEN>", "--zoom <FACTOR>", "--mute", "--kiosk", "--pack <DIR>",
                                   "--check-pack <DIR>", "--help", "--version",
                                   "calculator, arabic, english, menu, contact, pictures",
                                   "1, 1.25, 1.5, 1.75, 2", "Ctrl+Shift+Esc"})
            QVERIFY2(help.contains(option), option);
    }

    // The manual page's options and the README's say the same: every option, every screen by its
    // name on the command line, in the table's order, and every zoom.
    void theManualAndTheReadmeNameEveryChoice_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("dash"); // how the document writes a dash of an option
        // The manual page's source writes each dash as "\-", so --check-pack must appear there as
        // "\-\-check\-pack".
        QTest::newRow("manual page") << MARZUN_SOURCE "/packaging/marzun.6.in"
                                     << "\\-";
        QTest::newRow("README") << MARZUN_SOURCE "/README.md"
                                << "-";
    }

    void theManualAndTheReadmeNameEveryChoice()
    {
        QFETCH(QString, file);
        QFETCH(QString, dash);
        QFile document(file);
        QVERIFY(document.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(document.readAll());
        for (const char* option :
             {"start", "zoom", "mute", "kiosk", "pack", "check-pack", "help", "help-all", "version"})
            QVERIFY2(text.contains(dash + dash + QString(option).replace("-", dash)), option);
        // Each screen name must appear as a whole word after the previous one, with the search
        // starting at the first "--start". A name that is missing or out of order leaves at as -1
        // and fails the check.
        qsizetype at = text.indexOf(dash + dash + "start");
        for (const QString& screen : screens::optionNames()) {
            at = text.indexOf(QRegularExpression("\\b" + screen + "\\b"), at + 1);
            QVERIFY2(at > 0, qPrintable(screen + " missing or out of the table's order"));
        }
        // Either wording of the zoom list is accepted.
        QVERIFY(text.contains("1, 1.25, 1.5, 1.75 or 2") || text.contains("1, 1.25, 1.5, 1.75 and 2"));
        QVERIFY(text.contains("Ctrl+Shift+Esc"));
    }
};

PROGRAM_TEST_MAIN(OptionsTest)
#include "tst_options.moc"
