#include "game/frame/BiomeSetting.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "game/frame/SettingsFields.h"

namespace game {

BiomeSetting BiomeSetting::Read(engine::ContentReader& reader) {
    BiomeSetting setting;
    setting._fixedBiome = reader.RequiredEnum<game::Biome>("fixedBiome", BIOME_NAMES);
    // The order look-up divides the cleared levels by the interval.
    setting._biomeChangeInterval = reader.Required<int32_t>("biomeChangeInterval", {1, 1000});
    setting._skyColorBoost = ReadColor(reader, "skyColorBoost");
    setting._skyEquatorColorBoost = ReadColor(reader, "skyEquatorColorBoost");
    setting._skyGroundColorBoost = ReadColor(reader, "skyGroundColorBoost");
    setting._skyColorEndGame = ReadColor(reader, "skyColorEndGame");
    setting._skyEquatorColorEndGame = ReadColor(reader, "skyEquatorColorEndGame");
    setting._skyGroundColorEndGame = ReadColor(reader, "skyGroundColorEndGame");
    reader.Array("biomeOrder",
                 [&](engine::ContentReader& entry) {
                     setting._biomeOrder.push_back(entry.AsEnum<game::Biome>(BIOME_NAMES));
                 },
                 {1, 256});
    // The look-up falls back to the first record, so there must be one; a second record of the same
    // biome could never be found and is a mistake.
    reader.Array("biomes",
                 [&](engine::ContentReader& entry) {
                     BiomeInfo info = BiomeInfo::Read(entry);
                     const auto earlier =
                         std::find_if(setting._biomes.begin(), setting._biomes.end(),
                                      [&](const BiomeInfo& other) { return other.Biome() == info.Biome(); });
                     if (earlier != setting._biomes.end()) {
                         entry.FailField("biome",
                                         fmt::format("this biome is already described by {}.biomes[{}]",
                                                     reader.Path(), earlier - setting._biomes.begin()));
                     }
                     setting._biomes.push_back(std::move(info));
                 },
                 {1, std::size(BIOME_NAMES)});
    return setting;
}

const BiomeInfo& BiomeSetting::GetInfo(game::Biome targetBiome) const {
    const auto found = std::find_if(_biomes.begin(), _biomes.end(),
                                    [&](const BiomeInfo& info) { return info.Biome() == targetBiome; });
    return found != _biomes.end() ? *found : _biomes.front();
}

game::Biome BiomeSetting::GetOrderedBiome(int32_t clearCount) const {
    const auto step = static_cast<std::size_t>(std::max(clearCount, 0) / _biomeChangeInterval);
    return _biomeOrder[step % _biomeOrder.size()];
}

}  // namespace game
