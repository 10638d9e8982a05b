#include "app/WindowScreen.h"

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

    // A desktop window has no notch or rounded corner: the whole game area is safe (a tall phone's
    // insets come from --simulate-notch). The display's usable bounds are no safe area: a window
    // taller than a small display would otherwise pad the interface by what hangs off the screen.
    game::DeviceScreen::SetScreen(gameSize);
    return screen;
}

}  // namespace app
