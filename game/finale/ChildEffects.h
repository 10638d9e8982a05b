// Bursts of celebration effects kept as the children of one transform.
#pragma once

#include "engine/scene/Transform.h"

namespace game {

// Plays the particle effect of every child of `effects` (a child without one is skipped).
void PlayChildEffects(const engine::Transform& effects);

}  // namespace game
