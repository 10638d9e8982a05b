// The failed window's tree: a dim backdrop over the whole screen and, inside the safe area, the
// title that drops in, a dropped barbell, the pulsing revive-by-video button, the retry panel with
// its ReviveWindowHandler and the debug revive button (hidden unless run-time debugging is on), and
// the FailedWindowHandler with its references.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/play/FailedWindowHandler.h"

namespace game {

// Builds the tree under `window`, a window root stretched over the screen, and puts the handler
// on it.
FailedWindowHandler& BuildFailedWindow(engine::SceneObject& window);

}  // namespace game
