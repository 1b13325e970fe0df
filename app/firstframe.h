#pragma once

#include <functional>

class QWidget;

namespace app {

// Calls `then` once, on a turn of the event loop after the window has drawn its first frame on the
// screen (the next turn if it has already): what the start leaves until then does not hold up the
// first window.
void afterFirstFrame(QWidget& window, std::function<void()> then);

} // namespace app
