// Play in a window: real-time frames at the game's frame rate (the display's vsync, or the app's
// own limiter where vsync cannot do it), the mouse or a touch screen as the finger, the window
// going to the background as an application pause, closing it as quitting. A run that writes
// pictures steps by the fixed frame step instead, so that they show the same moments on every
// machine, and plays on whatever happens to the window.
#pragma once

#include "app/AppOptions.h"

namespace app {

// The process's exit code.
int RunWindowed(const AppOptions& options);

}  // namespace app
