#include "app/WindowScreen.h"

#include <SDL2/SDL.h>

#include "engine/gfx/Window.h"
#include "engine/ui/Canvas.h"
#include "game/device/DeviceScreen.h"

namespace app {

WindowScreen ApplyWindowScreen(const engine::gfx::Window& window) {
    const glm::ivec2 points = window.Size();
    const glm::ivec2 pixels = window.DrawableSize();
    if (points.x <= 0 || points.y <= 0 || pixels.x <= 0 || pixels.y <= 0) {
        return {};
    }
    const WindowScreen screen{.pixelsPerPoint = glm::vec2{pixels} / glm::vec2{points},
                              .viewport = engine::gfx::PortraitViewport::Fit(pixels)};
    const glm::vec2 gameSize{screen.viewport.size};
    engine::Canvas::SetScreenSize(gameSize);

    SDL_Rect bounds{0, 0, points.x, points.y};
    SDL_GetWindowPosition(window.Handle(), &bounds.x, &bounds.y);
    SDL_Rect usable;
    SDL_Rect safe;
    const int display = SDL_GetWindowDisplayIndex(window.Handle());
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0 ||
        !SDL_IntersectRect(&bounds, &usable, &safe)) {
        game::DeviceScreen::SetScreen(gameSize);
        return screen;
    }
    // From display points with y down to the game area's pixels from its lower-left corner with
    // y up; the device screen cuts off what lies in the bars.
    const glm::vec2 min{static_cast<float>(safe.x - bounds.x),
                        static_cast<float>(bounds.y + bounds.h - (safe.y + safe.h))};
    const glm::vec2 size{static_cast<float>(safe.w), static_cast<float>(safe.h)};
    game::DeviceScreen::SetScreen(
        gameSize, engine::Rect{min * screen.pixelsPerPoint - glm::vec2{screen.viewport.origin},
                               size * screen.pixelsPerPoint});
    return screen;
}

}  // namespace app
