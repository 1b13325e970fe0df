#pragma once

namespace ui {

// What the controls need of the whole application: their accessibility, the style that zooms what
// Qt draws at sizes of its own, and a wait for the artwork's drawings before the application object
// goes. Made once, after the application object and before the first control; the program and
// every test make it.
void installHooks();

} // namespace ui
