#pragma once

#include "ui/speech.h"

#include <cstdio>
#include <memory>

namespace ui {

// What speaks, on the voice's thread: speech-dispatcher through its client library where the build
// found that library (Linux), Qt's text-to-speech elsewhere. CMake picks the one built.
class Engine {
public:
    virtual ~Engine() = default;
    // Stops the one speaking and says this one; an empty text only stops.
    virtual void say(const Speech& speech) = 0;
};

// Made on the voice's thread, where it stays.
std::unique_ptr<Engine> makeEngine();

// What becomes of the voice, in one line on standard error.
inline void report(const QString& news)
{
    std::fprintf(stderr, "marzun: %s\n", qPrintable(news));
}

} // namespace ui
