// The biome looks of the levels: one record per biome, the sky of the fight phase (boost) and of
// the end run after a maximum reward (end game), and the order in which biomes follow each other
// over the cleared levels.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/ContentReader.h"
#include "game/frame/Biome.h"
#include "game/frame/BiomeInfo.h"

namespace game {

class BiomeSetting {
public:
    // Fields: "fixedBiome", "biomeChangeInterval" (at least 1), the six sky colours
    // "skyColorBoost", "skyEquatorColorBoost", "skyGroundColorBoost", "skyColorEndGame",
    // "skyEquatorColorEndGame", "skyGroundColorEndGame" (colours as game/frame/SettingsFields.h
    // reads them), "biomeOrder" (a non-empty list of biome names) and "biomes" (a non-empty list of
    // BiomeInfo, each biome described at most once).
    static BiomeSetting Read(engine::ContentReader& reader);

    // An editor value; the biome generator takes the fixed biome from the build settings.
    game::Biome FixedBiome() const { return _fixedBiome; }
    int32_t BiomeChangeInterval() const { return _biomeChangeInterval; }
    const engine::Color& SkyColorBoost() const { return _skyColorBoost; }
    const engine::Color& SkyEquatorColorBoost() const { return _skyEquatorColorBoost; }
    const engine::Color& SkyGroundColorBoost() const { return _skyGroundColorBoost; }
    const engine::Color& SkyColorEndGame() const { return _skyColorEndGame; }
    const engine::Color& SkyEquatorColorEndGame() const { return _skyEquatorColorEndGame; }
    const engine::Color& SkyGroundColorEndGame() const { return _skyGroundColorEndGame; }
    const std::vector<game::Biome>& BiomeOrder() const { return _biomeOrder; }
    const std::vector<BiomeInfo>& Biomes() const { return _biomes; }

    // The record of the biome, or the first record when the biome has none.
    const BiomeInfo& GetInfo(game::Biome targetBiome) const;
    // The entry of the biome order for a number of cleared levels: one step every
    // BiomeChangeInterval levels, starting over after the last entry. A negative count (from a
    // damaged save) counts as 0.
    game::Biome GetOrderedBiome(int32_t clearCount) const;

private:
    // Only Read makes one, so that the look-ups always have a record and an order entry.
    BiomeSetting() = default;

    game::Biome _fixedBiome = game::Biome::RoofBuildings;
    int32_t _biomeChangeInterval = 1;
    engine::Color _skyColorBoost;
    engine::Color _skyEquatorColorBoost;
    engine::Color _skyGroundColorBoost;
    engine::Color _skyColorEndGame;
    engine::Color _skyEquatorColorEndGame;
    engine::Color _skyGroundColorEndGame;
    std::vector<game::Biome> _biomeOrder;
    std::vector<BiomeInfo> _biomes;
};

}  // namespace game
