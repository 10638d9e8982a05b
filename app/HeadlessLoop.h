// A run without a window: the game steps by its exact fixed frame step, as fast as the machine
// goes. Asked for pictures, it draws them with a GL context of its own that shows nothing (the
// offscreen video driver unless SDL_VIDEODRIVER says otherwise), and only in the frames they are
// due in. Content that cannot be used (see GameHost::Faults) ends the run as a failure at once.
#pragma once

#include "app/AppOptions.h"

namespace app {

// The process's exit code: 1 for content faults, pictures that could not be written or progress
// that could not be saved.
int RunHeadless(const AppOptions& options);

}  // namespace app
