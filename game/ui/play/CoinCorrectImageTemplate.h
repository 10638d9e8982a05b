// "CoinCorrectImage": the coin icon that flies from a collected diamond to the HUD's coin counter:
// a gold disc with a darker ring, anchored at the middle of its parent, never a raycast target.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& CoinCorrectImageTemplate();

}  // namespace game
