// The look of one biome: its sky gradient and fog colours, and the names of its stage-progress
// picture and sky material where it has them.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/platform/ContentReader.h"
#include "game/frame/Biome.h"

namespace game {

class BiomeInfo {
public:
    // Fields: "biome" (by name), "stageProgressImage" and "skyBoxMat" (optional names), and the
    // colours "fogColor", "skyColor", "skyEquatorColor", "skyGroundColor".
    static BiomeInfo Read(engine::ContentReader& reader);

    game::Biome Biome() const { return _biome; }
    // Empty when the biome has none; the game logic draws neither.
    const std::string& StageProgressImage() const { return _stageProgressImage; }
    const engine::Color& FogColor() const { return _fogColor; }
    const std::string& SkyBoxMat() const { return _skyBoxMat; }
    // Top, horizon and bottom of the sky gradient.
    const engine::Color& SkyColor() const { return _skyColor; }
    const engine::Color& SkyEquatorColor() const { return _skyEquatorColor; }
    const engine::Color& SkyGroundColor() const { return _skyGroundColor; }

private:
    game::Biome _biome = game::Biome::RoofBuildings;
    std::string _stageProgressImage;
    engine::Color _fogColor;
    std::string _skyBoxMat;
    engine::Color _skyColor;
    engine::Color _skyEquatorColor;
    engine::Color _skyGroundColor;
};

}  // namespace game
