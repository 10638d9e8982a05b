// The skin reward window's tree: a dim backdrop over the whole screen, the title, the won skin on
// the preview picture over a radiating glow, confetti, the answers "use" and "not use", and the
// SkinRewardWindowHandler with its references.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/play/SkinRewardWindowHandler.h"

namespace game {

// Builds the tree under `window`, a window root stretched over the screen, and puts the handler
// on it.
SkinRewardWindowHandler& BuildSkinRewardWindow(engine::SceneObject& window);

}  // namespace game
