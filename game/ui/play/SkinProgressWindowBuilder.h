// The skin progress window's tree: a dim backdrop, the caption and the gift bar with its
// percentage, the preview picture over a radiating glow, confetti, the answers to a won skin
// ("use", "not use") and the way on without one ("continue"), and the SkinProgressWindowHandler.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/play/SkinProgressWindowHandler.h"

namespace game {

// Builds the tree under `window`, a window root stretched over the screen, and puts the handler
// on it.
SkinProgressWindowHandler& BuildSkinProgressWindow(engine::SceneObject& window);

}  // namespace game
