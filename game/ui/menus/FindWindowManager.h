// How a window reaches the window manager of its interface, whichever of the two managers the
// interface carries.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/menus/WindowManager.h"

namespace game {

// The UIManager or UIManagerFB on the object or the nearest of its parents; null when there is none.
WindowManager* FindWindowManager(const engine::SceneObject& object);

}  // namespace game
