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
    // The normal game's end-of-level windows.
    engine::SceneObject* result = nullptr;
    engine::SceneObject* failed = nullptr;
    // The ad-creative mode's end-of-level windows.
    engine::SceneObject* templateResult = nullptr;
    engine::SceneObject* templateFailed = nullptr;
};

}  // namespace game
