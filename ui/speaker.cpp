/*
 * Runs the engine on its own low-priority thread, where it is made, called and destroyed. speak
 * keeps only the newest utterance under the mutex and posts speakPending only when none was
 * waiting, so a burst of calls runs one task that says the latest.
 */
#include "ui/speaker.h"

#include "ui/engine.h"

namespace ui {

Speaker::Speaker()
{
    thread_.setObjectName(QStringLiteral("voice"));
    worker_.moveToThread(&thread_);
    // A direct connection runs the reset on the ending thread itself, where the engine lives.
    QObject::connect(
        &thread_, &QThread::finished, &worker_, [this] { engine_.reset(); }, Qt::DirectConnection);
    thread_.start(QThread::LowPriority);
    QMetaObject::invokeMethod(&worker_, [this] { engine_ = makeEngine(); });
}

Speaker::~Speaker()
{
    stop();
}

void Speaker::speak(const Speech& speech)
{
    QMutexLocker lock(&mutex_);
    const bool waiting = pending_.has_value();
    pending_ = speech;
    if (!waiting)
        QMetaObject::invokeMethod(&worker_, [this] { speakPending(); });
}

bool Speaker::stop()
{
    thread_.quit();
    // False when the thread is still inside the engine after three seconds.
    return thread_.wait(QDeadlineTimer(3000));
}

void Speaker::speakPending()
{
    std::optional<Speech> speech;
    {
        QMutexLocker lock(&mutex_);
        speech = std::exchange(pending_, std::nullopt);
    }
    if (engine_ && speech)
        engine_->say(*speech);
}

} // namespace ui
