#include "game/frame/SkinUnlocks.h"

#include <algorithm>

namespace game {

namespace {

// One look-up for the record and for a read-only record.
template <class Data>
auto& ListOf(Data& data, SkinType type, SkinRarity rarity) {
    const bool isBarbell = type == SkinType::Barbell;
    switch (rarity) {
        case SkinRarity::Rare:
            return isBarbell ? data.UnlockedRareBarbellSkins : data.UnlockedRareCharSkins;
        case SkinRarity::Epic:
            return isBarbell ? data.UnlockedEpicBarbellSkins : data.UnlockedEpicCharSkins;
        default:
            return isBarbell ? data.UnlockedCommonBarbellSkins : data.UnlockedCommonCharSkins;
    }
}

}  // namespace

std::vector<int32_t>& UnlockedSkins(SaveData& data, SkinType type, SkinRarity rarity) {
    return ListOf(data, type, rarity);
}

const std::vector<int32_t>& UnlockedSkins(const SaveData& data, SkinType type, SkinRarity rarity) {
    return ListOf(data, type, rarity);
}

bool OwnsSkin(const SaveData& data, SkinType type, SkinRarity rarity, int32_t index) {
    const std::vector<int32_t>& owned = UnlockedSkins(data, type, rarity);
    return std::find(owned.begin(), owned.end(), index) != owned.end();
}

bool UnlockSkin(SaveData& data, SkinType type, SkinRarity rarity, int32_t index) {
    if (OwnsSkin(data, type, rarity, index)) {
        return false;
    }
    UnlockedSkins(data, type, rarity).push_back(index);
    return true;
}

bool WearGiftSkin(SaveData& data) {
    if (!OwnsSkin(data, SkinType::Barbell, data.NextBarbellSkinRarityInGiftProgress,
                  data.NextBarbellSkinIndexInGiftProgress)) {
        return false;
    }
    data.CurrentBarbellSkinRarity = data.NextBarbellSkinRarityInGiftProgress;
    data.CurrentBarbellSkinIndex = data.NextBarbellSkinIndexInGiftProgress;
    return true;
}

}  // namespace game
