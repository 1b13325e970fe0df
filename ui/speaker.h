#pragma once

#include "ui/speech.h"

#include <QMutex>
#include <QThread>

#include <memory>
#include <optional>

namespace ui {

class Engine;

// The voice's engine on a thread of its own: a speech service that hangs must never hold up a
// child's click. Only the latest utterance waits for the engine, and each one stops the one before.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // An empty text only stops the one speaking.
    void speak(const Speech& speech);
    // Whether the thread ended within a moment; one stuck in the service is left to the process's end.
    bool stop();

private:
    void speakPending(); // on the engine's thread

    QThread thread_;
    QObject worker_; // lives on thread_, where the engine is made and called
    QMutex mutex_;
    std::optional<Speech> pending_; // guarded by mutex_
    std::unique_ptr<Engine> engine_;
};

} // namespace ui
