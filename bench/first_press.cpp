// The first press as a child may make it: the program starts as it does, a tile of the calculator is
// pressed on the turn of the event loop after its window's first frame, and the speech service's log
// (written at level 5) tells when the service queued the tile's name. Prints the milliseconds from
// the press to that queueing, and the peak resident memory in KiB at the press and 5 s later, when
// the voice has learnt the service's voices too. One press a process, as only the first one after the start
// counts.
#include "app/eventloop.h"
#include "app/firstframe.h"
#include "app/forms.h"
#include "app/start.h"
#include "bench/proc.h"
#include "tests/support/input.h"
#include "ui/form.h"
#include "ui/hooks.h"
#include "ui/label.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// When the service queued its first message at or after `after`, read from its log; the log gives
// the time of day to the microsecond.
std::optional<QTime> queued(const QString& log, QTime after)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression line(
        R"(\[\w+ \w+ +\d+ (\d\d:\d\d:\d\d) \d+ : (\d+)\][^\n]*Queueing message)");
    for (auto match = line.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();) {
        const auto found = match.next();
        const QTime at =
            QTime::fromString(found.captured(1), "HH:mm:ss").addMSecs(found.captured(2).toInt() / 1000);
        if (at >= after)
            return at;
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    app::useQtEventLoop();
    QApplication application(argc, argv);
    ui::installHooks();
    if (argc != 2) {
        std::fprintf(stderr, "usage: first_press SERVICE_LOG\n");
        return 2;
    }
    const QString log = argv[1];
    app::startWithVoice();
    QWidget& calculator = *app::forms().instance(app::FormId::Form1);
    // The start's own work after the first frame (the voice among it) is queued first.
    app::afterFirstFrame(calculator, [&] {
        QTimer::singleShot(0, [&] {
            const long peakAtPress = proc::peakResidentKiB(getpid());
            const QTime pressed = QTime::currentTime();
            input::click(program::tile(calculator, "7"));
            auto poll = new QTimer(&application);
            QObject::connect(poll, &QTimer::timeout, [=] {
                if (const auto at = queued(log, pressed)) {
                    poll->stop();
                    QTimer::singleShot(5000, [=] {
                        std::printf("%d %ld %ld\n", pressed.msecsTo(*at), peakAtPress,
                                    proc::peakResidentKiB(getpid()));
                        QApplication::quit();
                    });
                } else if (pressed.msecsTo(QTime::currentTime()) > 20000) {
                    std::fprintf(stderr, "the service queued nothing\n");
                    QApplication::exit(1);
                }
            });
            poll->start(2);
        });
    });
    const int status = app::exec();
    app::forms().reset();
    return status;
}
