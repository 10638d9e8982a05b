#include "engine/platform/ResourceStore.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFolder.h"
#include "game/frame/BiomeSetting.h"
#include "game/frame/CharacterSetting.h"
#include "game/frame/CountrySetting.h"
#include "game/frame/IncrementalsSetting.h"
#include "game/frame/LevelDatabase.h"
#include "game/frame/SettingsAssetTypes.h"
#include "game/frame/SkinSetting.h"

namespace fuzz {

// One settings file asked for as each asset type the game loads: the one its "assetType" names
// reads it through, the others tell it apart. The store reports, it never throws.
void FeedSettingsAsset(std::string_view input) {
    WriteScratchFile("Asset.json", input);
    engine::ResourceStore store(ScratchFolder());
    game::RegisterSettingsAssetTypes(store);
    game::LevelDatabase::Register(store);
    (void)store.TryLoad<game::CharacterSetting>("Asset");
    (void)store.TryLoad<game::BiomeSetting>("Asset");
    (void)store.TryLoad<game::SkinSetting>("Asset");
    (void)store.TryLoad<game::IncrementalsSetting>("Asset");
    (void)store.TryLoad<game::CountrySetting>("Asset");
    (void)store.TryLoad<game::LevelDatabase>("Asset");
}

}  // namespace fuzz
