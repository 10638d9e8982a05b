// The debug button window's tree: one small button at the left edge, clear of the HUD's top bar
// and of the home window's cards. Only the button stops a finger.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/menus/DebugButtonWindowHandler.h"

namespace game {

// Builds the tree under `window`, a window root stretched over the screen, and puts the handler,
// with its references, on it.
DebugButtonWindowHandler& BuildDebugButtonWindow(engine::SceneObject& window);

}  // namespace game
