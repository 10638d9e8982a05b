// "CoinEffectFragment": a small gold coin thrown out for show, carrying a CoinEffectFragment, a
// rigid body that flies under gravity through everything (it has no solid collider, so it can never
// shove the runner) and an ObjectVanish that fades it out.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& CoinEffectFragmentTemplate();

}  // namespace game
