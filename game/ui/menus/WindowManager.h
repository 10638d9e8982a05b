// What a window asks of the window manager it finds among its parents. The normal game's
// UIManager and the ad-creative mode's UIManagerFB both answer it, so a window's buttons work under
// either; a type the manager does not hold is ignored.
#pragma once

#include "game/frame/WindowType.h"

namespace game {

class WindowManager {
public:
    // Fades the window's canvas group to 1 or 0 over `duration` seconds after `delay` seconds; its
    // interactable and blocks-touches flags follow `isVisible` at once.
    virtual void SetWindowVisible(WindowType windowType, bool isVisible, float duration, float delay) = 0;
    // Whether this manager has a window of that type in its interface.
    virtual bool HoldsWindow(WindowType windowType) const = 0;

protected:
    WindowManager() = default;
    WindowManager(const WindowManager&) = default;
    WindowManager& operator=(const WindowManager&) = default;
    ~WindowManager() = default;
};

}  // namespace game
