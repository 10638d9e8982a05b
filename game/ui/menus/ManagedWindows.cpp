#include "game/ui/menus/ManagedWindows.h"

#include "engine/routine/Waits.h"

namespace game {

ManagedWindows::ManagedWindows(std::initializer_list<std::pair<WindowType, engine::SceneObject*>> windows,
                               bool switchesCanvas)
    : _fader(switchesCanvas) {
    for (const auto& [type, window] : windows) {
        if (window) {
            _windows.emplace_back(type, window);
        }
    }
}

engine::SceneObject* ManagedWindows::Find(WindowType windowType) const {
    for (const auto& [type, window] : _windows) {
        if (type == windowType) {
            return window.Get();
        }
    }
    return nullptr;
}

void ManagedWindows::SetVisible(WindowType windowType, bool isVisible, float duration, float delay) const {
    if (engine::SceneObject* window = Find(windowType)) {
        _fader.Fade(*window, isVisible, duration, delay);
    }
}

engine::Routine ManagedWindows::EndOfLevel(WindowType endWindow, float pause) const {
    SetVisible(WindowType::Playing, false, 0.0f, 0.0f);
    co_await engine::WaitForSeconds{pause};
    SetVisible(endWindow, true, EndWindowFade, 0.0f);
}

}  // namespace game
