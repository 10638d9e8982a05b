// The window objects of one interface, handed to its window manager. Each is the scene object that
// carries the window's behaviour and canvas group; null is a window this interface does not have.
#pragma once

namespace engine {
class SceneObject;
}

namespace game {

struct InterfaceWindows {
    engine::SceneObject* home = nullptr;
    engine::SceneObject* playing = nullptr;
    // Opened from the home window by both build modes.
    engine::SceneObject* setting = nullptr;
    engine::SceneObject* skinShop = nullptr;
    // Opened from the normal game's home window, over it.
    engine::SceneObject* leaderboard = nullptr;
    // The normal game's end-of-level windows.
    engine::SceneObject* result = nullptr;
    engine::SceneObject* failed = nullptr;
    engine::SceneObject* skinReward = nullptr;
    // The normal game's debug tooling: the small button and the menu it opens.
    engine::SceneObject* debugButton = nullptr;
    engine::SceneObject* debugMenu = nullptr;
    // The ad-creative mode's end-of-level windows.
    engine::SceneObject* templateResult = nullptr;
    engine::SceneObject* templateFailed = nullptr;
};

}  // namespace game
