#pragma once

namespace app {

// Starts the program as a child sees it: the calculator shown at the zoom that fits the screen,
// and what need not hold up its window (the application's icon, which is the calculator's, and
// the voice) left until its first frame. The application object must exist.
void start();

} // namespace app
