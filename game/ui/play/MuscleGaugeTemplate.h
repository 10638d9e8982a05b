// The muscle gauge over the character: a world-space canvas with the strength's name over a
// rounded bar, and the MuscleGauge that fills, colours, raises and turns it. It has no colliders,
// so the physics never meets it.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

// Fills the gauge's root, a child of the character placed where the gauge of a fresh character sits.
const engine::ObjectTemplate& MuscleGaugeTemplate();

}  // namespace game
