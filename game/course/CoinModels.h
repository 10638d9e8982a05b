// The looks shared by the coin pieces: a gold coin standing on its edge and facing along Z, its
// raised face bordered by a rim, and the short burst of gold sparks left where a coin is taken.
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A coin of the given radius on `parent`, centred on its origin. The model has no collider.
void BuildCoinModel(engine::SceneObject& parent, float radius);

// "CoinPickedEffect": the burst; the object removes itself once the last spark is gone.
const engine::ObjectTemplate& CoinPickedEffectTemplate();

}  // namespace game
