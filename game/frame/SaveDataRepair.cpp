#include "game/frame/SaveDataRepair.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/frame/IncrementalsSetting.h"
#include "game/frame/SaveRecordReader.h"
#include "game/frame/SkinSetting.h"

namespace game {
namespace {

std::string_view RarityName(SkinRarity rarity) {
    switch (rarity) {
        case SkinRarity::Common:
            return "common";
        case SkinRarity::Rare:
            return "rare";
        case SkinRarity::Epic:
            return "epic";
    }
    return "unknown";
}

std::string_view TypeName(SkinType type) {
    return type == SkinType::Char ? "character" : "barbell";
}

// A (rarity, index) pair that names no skin of the catalogue becomes `fallback`'s pair.
void KeepSkinInCatalogue(const SkinSetting& skins, SkinType type, SkinRarity& rarity, int32_t& index,
                         SkinRarity fallbackRarity, int32_t fallbackIndex, std::string_view key,
                         const SaveRecordReader& reader) {
    if (skins.GetSkin(type, rarity, index)) {
        return;
    }
    reader.Warn(key, fmt::format("the catalogue has no {} {} skin {}; using {} skin {}", RarityName(rarity),
                                 TypeName(type), index, RarityName(fallbackRarity), fallbackIndex));
    rarity = fallbackRarity;
    index = fallbackIndex;
}

void DropUnknownSkins(const SkinSetting& skins, SkinType type, SkinRarity rarity, std::vector<int32_t>& list,
                      std::string_view key, const SaveRecordReader& reader) {
    const auto known = static_cast<int32_t>(skins.GetSkins(type, rarity).size());
    const auto dropped = std::erase_if(list, [&](int32_t index) { return index >= known; });
    if (dropped > 0) {
        reader.Warn(key, fmt::format("dropped {} entries past the {} {} {} skins of the catalogue", dropped,
                                     known, RarityName(rarity), TypeName(type)));
    }
}

void KeepLevelInPriceList(const IncrementalsSetting& upgrades, UpgradeType type, int32_t& level,
                          std::string_view key, const SaveRecordReader& reader) {
    const int32_t top = upgrades.GetInfo(type).MaxLevel();
    if (level <= top) {
        return;
    }
    reader.Warn(key,
                fmt::format("level {} is past the top level {} of its prices; using {}", level, top, top));
    level = top;
}

}  // namespace

void RepairSaveDataAgainstSettings(SaveData& data, const SkinSetting& skins,
                                   const IncrementalsSetting& upgrades, const SaveRecordReader& reader) {
    // The first common skin of each type is in every catalogue and every player owns it.
    KeepSkinInCatalogue(skins, SkinType::Char, data.CurrentCharSkinRarity, data.CurrentCharSkinIndex,
                        SkinRarity::Common, 0, "CurrentCharSkinIndex", reader);
    KeepSkinInCatalogue(skins, SkinType::Barbell, data.CurrentBarbellSkinRarity, data.CurrentBarbellSkinIndex,
                        SkinRarity::Common, 0, "CurrentBarbellSkinIndex", reader);
    // A gift the player owns already makes the gift bar pick the next one from its priority list.
    KeepSkinInCatalogue(skins, SkinType::Barbell, data.NextBarbellSkinRarityInGiftProgress,
                        data.NextBarbellSkinIndexInGiftProgress, SkinRarity::Common, 0,
                        "NextBarbellSkinIndexInGiftProgress", reader);

    struct UnlockList {
        SkinType type;
        SkinRarity rarity;
        std::vector<int32_t>& list;
        std::string_view key;
    };
    for (const UnlockList& unlocked : {
             UnlockList{SkinType::Char, SkinRarity::Common, data.UnlockedCommonCharSkins,
                        "UnlockedCommonCharSkins"},
             UnlockList{SkinType::Char, SkinRarity::Rare, data.UnlockedRareCharSkins,
                        "UnlockedRareCharSkins"},
             UnlockList{SkinType::Char, SkinRarity::Epic, data.UnlockedEpicCharSkins,
                        "UnlockedEpicCharSkins"},
             UnlockList{SkinType::Barbell, SkinRarity::Common, data.UnlockedCommonBarbellSkins,
                        "UnlockedCommonBarbellSkins"},
             UnlockList{SkinType::Barbell, SkinRarity::Rare, data.UnlockedRareBarbellSkins,
                        "UnlockedRareBarbellSkins"},
             UnlockList{SkinType::Barbell, SkinRarity::Epic, data.UnlockedEpicBarbellSkins,
                        "UnlockedEpicBarbellSkins"},
         }) {
        DropUnknownSkins(skins, unlocked.type, unlocked.rarity, unlocked.list, unlocked.key, reader);
    }

    KeepLevelInPriceList(upgrades, UpgradeType::DefaultWeight, data.CurrentLevelOfDefaultWeight,
                         "CurrentLevelOfDefaultWeight", reader);
    KeepLevelInPriceList(upgrades, UpgradeType::HorizontalMoveSpeed, data.CurrentLevelOfHorizontalMoveSpeed,
                         "CurrentLevelOfHorizontalMoveSpeed", reader);
}

}  // namespace game
