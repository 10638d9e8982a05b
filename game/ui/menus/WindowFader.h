// The fade both window managers give a window: its canvas group's flags follow at once, its alpha
// is tweened, and a window behaviour that implements IGameWindow hears when the fade starts and
// ends. The normal game's manager also switches the window's own canvas on before a fade-in and off
// after a fade-out; the ad-creative mode's manager leaves canvases alone.
#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

class IGameWindow;

class WindowFader {
public:
    explicit WindowFader(bool switchesCanvas) : _switchesCanvas(switchesCanvas) {}

    void Fade(engine::SceneObject& window, bool isVisible, float duration, float delay) const;

    // The behaviour on the window object that implements IGameWindow, if any.
    static IGameWindow* FindGameWindow(const engine::SceneObject& window);

private:
    bool _switchesCanvas;
};

}  // namespace game
