// The background scenery of each biome: low-poly surroundings laid out beside and below the course
// along its whole length, from a little behind the spawn point to SceneryEndZ. Nothing comes inside
// the course's corridor (|x| < SceneryClearX above SceneryClearBelowY), so the scenery never hides
// the track; it has no colliders.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/frame/Biome.h"

namespace game {

inline constexpr float SceneryEndZ = 520.0f;
inline constexpr float SceneryClearX = 6.0f;
inline constexpr float SceneryClearBelowY = -3.0f;

// Fills `root` (at the world origin) with the biome's scenery. The layout is the same every time.
void BuildBiomeScenery(engine::SceneObject& root, Biome biome);

}  // namespace game
