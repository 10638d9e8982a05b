// The windows one window manager holds, by type, and what both managers do with them: fade one in
// or out, tell whether it is there, and the end of a level (the HUD goes at once, the end window
// fades in after a pause).
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WindowType.h"
#include "game/ui/menus/WindowFader.h"

namespace game {

class ManagedWindows {
public:
    // The pauses between the end of a level and its window, and that window's fade.
    static constexpr float LevelClearPause = 2.0f;
    static constexpr float DeathPause = 1.0f;
    static constexpr float EndWindowFade = 0.3f;

    // A null window is one this interface does not have.
    ManagedWindows(std::initializer_list<std::pair<WindowType, engine::SceneObject*>> windows,
                   bool switchesCanvas);

    // A type that is not held is ignored.
    void SetVisible(WindowType windowType, bool isVisible, float duration, float delay) const;
    bool Holds(WindowType windowType) const { return Find(windowType) != nullptr; }

    // Hides the HUD at once, waits `pause` seconds, then fades `endWindow` in.
    engine::Routine EndOfLevel(WindowType endWindow, float pause) const;

private:
    engine::SceneObject* Find(WindowType windowType) const;

    std::vector<std::pair<WindowType, engine::Ref<engine::SceneObject>>> _windows;
    WindowFader _fader;
};

}  // namespace game
