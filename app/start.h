#pragma once

#include "app/forms.h"
#include "app/locked.h"
#include "app/options.h"

#include <memory>

namespace app {

// The program started as a parent chose: the screen it opened on, and the locked mode, which
// lasts as long as this.
struct Started {
    FormId first;
    std::unique_ptr<Locked> locked;
};

// Sets the zoom, the voice and the locked mode as the options ask, then shows the first screen.
Started start(const Options& options);

// The start above, and what need not hold up the first window left until its first frame: the
// application's icon, which is the calculator's, and the voice. The program starts so, and the
// benchmarks; the tests listen in the voice's place instead.
Started startWithVoice(const Options& options = {});

} // namespace app
