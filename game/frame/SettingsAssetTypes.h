// Teaches a resource store to read the game's character, biome, skin, upgrade and country settings
// assets. The level lists are registered with the game flow that owns them.
#pragma once

#include "engine/platform/ResourceStore.h"

namespace game {

// Registers CharacterSetting, BiomeSetting, SkinSetting, IncrementalsSetting and CountrySetting
// under their own names as "assetType".
void RegisterSettingsAssetTypes(engine::ResourceStore& store);

}  // namespace game
