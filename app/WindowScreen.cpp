/*
 * Measures the window in points and pixels, gives the canvases the pixel size, and cuts the window
 * against its display's usable bounds to find the safe area.
 */
#include "app/WindowScreen.h"

#include <SDL2/SDL.h>

#include "engine/gfx/Window.h"
#include "engine/ui/Canvas.h"
#include "game/device/DeviceScreen.h"

namespace app {

glm::vec2 ApplyWindowScreen(const engine::gfx::Window& window) {
    const glm::ivec2 points = window.Size();
    const glm::ivec2 pixels = window.DrawableSize();
    if (points.x <= 0 || points.y <= 0 || pixels.x <= 0 || pixels.y <= 0) {
        return glm::vec2{1.0f};
    }
    const glm::vec2 scale = glm::vec2{pixels} / glm::vec2{points};
    engine::Canvas::SetScreenSize(glm::vec2{pixels});

    SDL_Rect bounds{0, 0, points.x, points.y};
    SDL_GetWindowPosition(window.Handle(), &bounds.x, &bounds.y);
    SDL_Rect usable;
    SDL_Rect safe;
    const int display = SDL_GetWindowDisplayIndex(window.Handle());
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0 ||
        !SDL_IntersectRect(&bounds, &usable, &safe)) {
        // Without a display, its bounds or any overlap, only the size is passed on.
        game::DeviceScreen::SetScreen(glm::vec2{pixels});
        return scale;
    }
    // From display points with y down to the window's pixels from its lower-left corner with y up.
    const glm::vec2 min{static_cast<float>(safe.x - bounds.x),
                        static_cast<float>(bounds.y + bounds.h - (safe.y + safe.h))};
    const glm::vec2 size{static_cast<float>(safe.w), static_cast<float>(safe.h)};
    // For a window at y 100 and 600 high, with usable bounds ending at 650, min.y is 700 - 650 =
    // 50 points, or 100 pixels at a scale of 2.
    game::DeviceScreen::SetScreen(glm::vec2{pixels}, engine::Rect{min * scale, size * scale});
    return scale;
}

}  // namespace app
