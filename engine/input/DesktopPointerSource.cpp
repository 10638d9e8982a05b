/*
 * Mouse events go straight to a MouseTracker, and each sample empties the touch list and flips the
 * tracked position into y-up screen pixels.
 */
#include "engine/input/DesktopPointerSource.h"

namespace engine {

Vec2 DesktopPointerSource::ToScreen(const Vec2& windowPixels) const {
    // On a screen 960 high, window y 100 becomes 860.
    return {windowPixels.x, ScreenSize().y - windowPixels.y};
}

void DesktopPointerSource::MouseMotion(const Vec2& windowPixels) {
    mouse_.Move(windowPixels);
}

void DesktopPointerSource::MouseButton(bool down, const Vec2& windowPixels) {
    mouse_.Button(down, windowPixels);
}

void DesktopPointerSource::FocusLost() {
    mouse_.Button(false);
}

void DesktopPointerSource::Sample(InputState& state) {
    state.touches.clear();
    mouse_.Sample(state.mouse);
    state.mouse.position = ToScreen(state.mouse.position);
}

}  // namespace engine
