// The banner that tells the player their progress could not be saved: a red strip across the top
// of the play screen, under the HUD's top row, shown by its SaveFailureBanner.
#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

// Adds the banner, named "SaveFailureBanner", stretched over `parent` (the notice window's safe
// area); it takes no finger.
void AddSaveFailureBanner(engine::SceneObject& parent);

}  // namespace game
