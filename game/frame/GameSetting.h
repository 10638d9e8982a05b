// The registry of the game's eight settings assets, loaded from the resource store by their fixed
// resource names when the first instance is created and kept for the process. The level list and
// the character tuning come in two versions; the ad-creative switch picks one at every read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ResourceStore.h"
#include "game/frame/BiomeSetting.h"
#include "game/frame/CharacterSetting.h"
#include "game/frame/CountrySetting.h"
#include "game/frame/IncrementalsSetting.h"
#include "game/frame/LevelDatabase.h"
#include "game/frame/SingletonBehaviour.h"
#include "game/frame/SkinSetting.h"

namespace game {

class GameSetting : public SingletonBehaviour<GameSetting> {
public:
    // The store must outlive the registry.
    explicit GameSetting(engine::ResourceStore& resources) : _resources(&resources) {}

    // Null for an asset that could not be loaded (see Problems).
    const LevelDatabase* Level() const;
    const BiomeSetting* Biome() const { return BiomeProd.get(); }
    const CharacterSetting* Character() const;
    const CountrySetting* Country() const { return CountryProd.get(); }
    const SkinSetting* Skin() const { return SkinProd.get(); }
    const IncrementalsSetting* Incrementals() const { return IncrementalsProd.get(); }

    // Why assets are missing, one line per asset naming the file (and, for a broken one, the JSON
    // path); empty when all eight are in place. The game needs them all to play a level.
    const std::vector<std::string>& Problems() const { return _problems; }

protected:
    void Awake() override;

private:
    template <class T>
    std::shared_ptr<const T> LoadAsset(const char* resourceName);

    engine::ResourceStore* _resources;
    std::vector<std::string> _problems;
    std::shared_ptr<const LevelDatabase> LevelProd;
    std::shared_ptr<const LevelDatabase> LevelFB;
    std::shared_ptr<const BiomeSetting> BiomeProd;
    std::shared_ptr<const CharacterSetting> CharacterProd;
    std::shared_ptr<const CharacterSetting> CharacterFB;
    std::shared_ptr<const CountrySetting> CountryProd;
    std::shared_ptr<const SkinSetting> SkinProd;
    std::shared_ptr<const IncrementalsSetting> IncrementalsProd;
};

}  // namespace game
