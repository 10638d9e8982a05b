// The window with its GL context and the renderers that draw into it, made once and kept to the
// end of the process. Mesa leaks a little inside the driver when a context is torn down, and when
// GL objects go while it is still compiling their shaders on its own threads; the leak checker would
// lay both at the game's door. The system takes everything back when the process ends.
#pragma once

#include <optional>
#include <string>

#include "app/ScreenPainter.h"
#include "engine/gfx/Window.h"

namespace app {

struct LastingGraphics {
    engine::gfx::Window& window;
    ScreenPainter& painter;
};

// Empty with the reason in `error` when SDL's video, a GL context or the renderers cannot be had.
// Made once per process.
std::optional<LastingGraphics> OpenLastingGraphics(const engine::gfx::WindowOptions& options,
                                                   std::string& error);

// Takes the window off the screen at once, for a player who closed it while the game stores the
// records and ends.
void HideLastingWindow(engine::gfx::Window& window);

}  // namespace app
