// The result window's tree: a dim backdrop and confetti over the whole screen and, inside the safe
// area, the coin counter, the cleared level and its title, a card with the level's coins times the
// end-run multiplier, the swinging multiplier gauge and the rewarded-video button, the plain-reward
// button under it and the gift bar, and the ResultWindowHandler with its references.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/play/ResultWindowHandler.h"

namespace game {

// Builds the tree under `window`, a window root stretched over the screen, and puts the handler
// on it.
ResultWindowHandler& BuildResultWindow(engine::SceneObject& window);

}  // namespace game
