#include "game/frame/SettingsAssetTypes.h"

#include "game/frame/BiomeSetting.h"
#include "game/frame/CharacterSetting.h"
#include "game/frame/CountrySetting.h"
#include "game/frame/IncrementalsSetting.h"
#include "game/frame/SettingsDifferences.h"
#include "game/frame/SkinSetting.h"

namespace game {

void RegisterSettingsAssetTypes(engine::ResourceStore& store) {
    store.Register<CharacterSetting>("CharacterSetting", ReadingDifferences(store, &CharacterSetting::Read));
    store.Register<BiomeSetting>("BiomeSetting", &BiomeSetting::Read);
    store.Register<SkinSetting>("SkinSetting", &SkinSetting::Read);
    store.Register<IncrementalsSetting>("IncrementalsSetting", &IncrementalsSetting::Read);
    store.Register<CountrySetting>("CountrySetting", &CountrySetting::Read);
}

}  // namespace game
