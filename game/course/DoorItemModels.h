// The items choice doors show: small low-poly models of what makes the character strong (on good
// doors) and what does not (on bad doors). Each model is a child named as players read it over the
// door, about 0.8 m across, centred on its object and facing the runner.
#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

// Fills the two holders with one model per candidate item.
void BuildDoorItemModels(engine::SceneObject& goodItems, engine::SceneObject& badItems);

}  // namespace game
