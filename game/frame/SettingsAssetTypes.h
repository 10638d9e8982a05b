// Teaches a resource store to read the game's character, biome, skin, upgrade and country settings
// assets. The level lists are registered with the game flow that owns them.
#pragma once

#include "engine/platform/ResourceStore.h"

namespace game {

// Registers CharacterSetting, BiomeSetting, SkinSetting, IncrementalsSetting and CountrySetting
// under their own names as "assetType". A CharacterSetting file may state only how it differs
// from another (SettingsDifferences.h), as the ad-creative tuning does. The store must outlive
// its readers.
void RegisterSettingsAssetTypes(engine::ResourceStore& store);

}  // namespace game
