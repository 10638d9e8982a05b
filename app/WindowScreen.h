// On a desktop the window is the screen: the portrait game area of its drawable pixels is what the
// canvases cover (the rest are bars, engine/gfx/PortraitViewport.h), and its safe area is the part
// of that area inside the display's usable bounds (clear of panels and docks).
#pragma once

#include <glm/vec2.hpp>

#include "engine/gfx/PortraitViewport.h"

namespace engine::gfx {
class Window;
}

namespace app {

// How the window's pointer positions reach the game.
struct WindowScreen {
    glm::vec2 pixelsPerPoint{1.0f};
    engine::gfx::PortraitViewport viewport;

    // Window points to game pixels, both top-down; points in the bars land outside the game area.
    glm::vec2 ToGamePixels(glm::vec2 points) const {
        return viewport.FromSurfaceTopDown(points * pixelsPerPoint);
    }
};

// Sets the canvases' screen and the device screen from the window as it is now. Leaves both alone,
// and gives one pixel per point over a one-pixel game, while the window has no size.
WindowScreen ApplyWindowScreen(const engine::gfx::Window& window);

}  // namespace app
