// On a desktop the window is the screen: its drawable pixels are what the canvases cover, and its
// safe area is the part of it inside the display's usable bounds (clear of panels and docks).
#pragma once

#include <glm/vec2.hpp>

namespace engine::gfx {
class Window;
}

namespace app {

// Sets the canvases' screen and the device screen from the window as it is now, and gives the
// drawable pixels per window point. Leaves both alone, and gives 1, while the window has no size.
glm::vec2 ApplyWindowScreen(const engine::gfx::Window& window);

}  // namespace app
