// "BiomeGenerator": the BiomeGenerator with one background scenery child per biome, named after
// the biome and in the order of the biomes' numbers. The main scene holds one at the world origin.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& BiomeGeneratorTemplate();

}  // namespace game
