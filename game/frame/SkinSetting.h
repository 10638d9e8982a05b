// The skin catalogue: character and barbell skins by rarity, the shop's unlock prices, the gift
// bar's step and the order in which common barbell skins are given. A skin is identified by its
// type, rarity and index in the list of that type and rarity.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/ContentReader.h"
#include "game/frame/SkinInfo.h"
#include "game/frame/SkinRarity.h"
#include "game/frame/SkinType.h"

namespace game {

class SkinSetting {
public:
    // Fields: "increaseProgressAmountWhenLevelClear" (0 to 100 percentage points),
    // "unlockCostCommon", "unlockCostRare", "unlockCostEpic", "rewardAmount" (coins), the lists of
    // SkinInfo "charSkinsCommon", "charSkinsRare", "charSkinsEpic", "barbellSkinsCommon",
    // "barbellSkinsRare", "barbellSkinsEpic" (up to 64 each; the common lists hold at least the
    // skin every new save wears), and "giftCommonBarbellSkinPriority" (distinct indexes into
    // barbellSkinsCommon).
    static SkinSetting Read(engine::ContentReader& reader);

    int32_t IncreaseProgressAmountWhenLevelClear() const { return _increaseProgressAmountWhenLevelClear; }
    int32_t UnlockCostCommon() const { return _unlockCostCommon; }
    int32_t UnlockCostRare() const { return _unlockCostRare; }
    int32_t UnlockCostEpic() const { return _unlockCostEpic; }
    // Authored with the catalogue; nothing pays it.
    int32_t RewardAmount() const { return _rewardAmount; }
    const std::vector<SkinInfo>& CharSkinsCommon() const { return _charSkinsCommon; }
    const std::vector<SkinInfo>& CharSkinsRare() const { return _charSkinsRare; }
    const std::vector<SkinInfo>& CharSkinsEpic() const { return _charSkinsEpic; }
    const std::vector<SkinInfo>& BarbellSkinsCommon() const { return _barbellSkinsCommon; }
    const std::vector<SkinInfo>& BarbellSkinsRare() const { return _barbellSkinsRare; }
    const std::vector<SkinInfo>& BarbellSkinsEpic() const { return _barbellSkinsEpic; }
    const std::vector<int32_t>& GiftCommonBarbellSkinPriority() const {
        return _giftCommonBarbellSkinPriority;
    }

    // Look-ups by the values a save holds; a type or rarity outside the enumeration, or an index
    // outside the list, finds nothing instead of reading past the catalogue.
    const std::vector<SkinInfo>& GetSkins(SkinType type, SkinRarity rarity) const;
    const SkinInfo* GetSkin(SkinType type, SkinRarity rarity, int32_t index) const;
    std::optional<int32_t> GetUnlockCost(SkinRarity rarity) const;

private:
    // Only Read makes one, so that both types always have the common skin a new save wears.
    SkinSetting() = default;

    int32_t _increaseProgressAmountWhenLevelClear = 0;
    int32_t _unlockCostCommon = 0;
    int32_t _unlockCostRare = 0;
    int32_t _unlockCostEpic = 0;
    int32_t _rewardAmount = 0;
    std::vector<SkinInfo> _charSkinsCommon;
    std::vector<SkinInfo> _charSkinsRare;
    std::vector<SkinInfo> _charSkinsEpic;
    std::vector<SkinInfo> _barbellSkinsCommon;
    std::vector<SkinInfo> _barbellSkinsRare;
    std::vector<SkinInfo> _barbellSkinsEpic;
    std::vector<int32_t> _giftCommonBarbellSkinPriority;
};

}  // namespace game
