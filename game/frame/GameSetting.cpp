#include "game/frame/GameSetting.h"

#include "game/frame/BuildSettings.h"
#include "game/frame/SettingsAssetTypes.h"

namespace game {

const LevelDatabase* GameSetting::Level() const {
    return BuildSettings::IsFacebookAdMode() ? LevelFB.get() : LevelProd.get();
}

const CharacterSetting* GameSetting::Character() const {
    return BuildSettings::IsFacebookAdMode() ? CharacterFB.get() : CharacterProd.get();
}

void GameSetting::Awake() {
    SingletonBehaviour::Awake();
    // The instance that stays has the assets already; a copy has nothing to add.
    if (IsDuplicate()) {
        return;
    }
    LevelDatabase::Register(*_resources);
    RegisterSettingsAssetTypes(*_resources);
    LevelProd = LoadAsset<LevelDatabase>("LevelDatabase");
    LevelFB = LoadAsset<LevelDatabase>("LevelDatabaseFB");
    BiomeProd = LoadAsset<BiomeSetting>("BiomeSetting");
    CharacterProd = LoadAsset<CharacterSetting>("CharacterSetting");
    CharacterFB = LoadAsset<CharacterSetting>("CharacterSettingFB");
    CountryProd = LoadAsset<CountrySetting>("CountrySetting");
    SkinProd = LoadAsset<SkinSetting>("SkinSetting");
    IncrementalsProd = LoadAsset<IncrementalsSetting>("IncrementalsSetting");
}

// Not logged here: the game flow reports the problems when it cannot start a level for them.
template <class T>
std::shared_ptr<const T> GameSetting::LoadAsset(const char* resourceName) {
    engine::AssetLoad<T> load = _resources->TryLoad<T>(resourceName);
    if (!load) {
        _problems.push_back(std::move(load.error));
    }
    return std::move(load.asset);
}

}  // namespace game
