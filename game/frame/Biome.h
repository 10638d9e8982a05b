// The looks a level's surroundings can take. The numbers are fixed: the biome generator's children
// and the build settings refer to biomes by them; content files name them.
#pragma once

#include <cstdint>

#include "engine/platform/ContentReader.h"

namespace game {

enum class Biome : int32_t { RoofBuildings = 0, Island = 1, Island2 = 2, Bonus = 3 };

inline constexpr engine::EnumName<Biome> BIOME_NAMES[] = {
    {"RoofBuildings", Biome::RoofBuildings},
    {"Island", Biome::Island},
    {"Island2", Biome::Island2},
    {"Bonus", Biome::Bonus},
};

}  // namespace game
