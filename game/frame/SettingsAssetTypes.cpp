/*
 * Ties five asset type names to the static Read functions that parse them, so that the store can
 * choose a reader by name.
 */
#include "game/frame/SettingsAssetTypes.h"

#include "game/character/CharacterSetting.h"
#include "game/course/BiomeSetting.h"
#include "game/ui/menus/CountrySetting.h"
#include "game/ui/menus/IncrementalsSetting.h"
#include "game/ui/menus/SkinSetting.h"

namespace game {

void RegisterSettingsAssetTypes(engine::ResourceStore& store) {
    // The string is matched with data, so it must stay as it is even if the C++ type is renamed.
    store.Register<CharacterSetting>("CharacterSetting", &CharacterSetting::Read);
    store.Register<BiomeSetting>("BiomeSetting", &BiomeSetting::Read);
    store.Register<SkinSetting>("SkinSetting", &SkinSetting::Read);
    store.Register<IncrementalsSetting>("IncrementalsSetting", &IncrementalsSetting::Read);
    store.Register<CountrySetting>("CountrySetting", &CountrySetting::Read);
}

}  // namespace game
