#include "game/frame/SkinSetting.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace game {
namespace {

// Far more than the shop shows; the bound keeps a broken file from making the catalogue huge.
constexpr std::size_t MOST_SKINS = 64;
constexpr engine::Bounds<int32_t> COINS{0, 100'000'000};

std::vector<SkinInfo> ReadSkins(engine::ContentReader& reader, std::string_view key, SkinType type,
                                std::size_t fewest) {
    std::vector<SkinInfo> skins;
    reader.Array(key, [&](engine::ContentReader& entry) { skins.push_back(SkinInfo::Read(entry, type)); },
                 {fewest, MOST_SKINS});
    return skins;
}

}  // namespace

SkinSetting SkinSetting::Read(engine::ContentReader& reader) {
    SkinSetting setting;
    setting._increaseProgressAmountWhenLevelClear =
        reader.Required<int32_t>("increaseProgressAmountWhenLevelClear", {0, 100});
    setting._unlockCostCommon = reader.Required<int32_t>("unlockCostCommon", COINS);
    setting._unlockCostRare = reader.Required<int32_t>("unlockCostRare", COINS);
    setting._unlockCostEpic = reader.Required<int32_t>("unlockCostEpic", COINS);
    setting._rewardAmount = reader.Required<int32_t>("rewardAmount", COINS);
    // A new save owns and wears common skin 0 of both types.
    setting._charSkinsCommon = ReadSkins(reader, "charSkinsCommon", SkinType::Char, 1);
    setting._charSkinsRare = ReadSkins(reader, "charSkinsRare", SkinType::Char, 0);
    setting._charSkinsEpic = ReadSkins(reader, "charSkinsEpic", SkinType::Char, 0);
    setting._barbellSkinsCommon = ReadSkins(reader, "barbellSkinsCommon", SkinType::Barbell, 1);
    setting._barbellSkinsRare = ReadSkins(reader, "barbellSkinsRare", SkinType::Barbell, 0);
    setting._barbellSkinsEpic = ReadSkins(reader, "barbellSkinsEpic", SkinType::Barbell, 0);
    // A gift is appended to the unlock list, which must hold each index once and only indexes that
    // have a model.
    const auto commonCount = static_cast<int32_t>(setting._barbellSkinsCommon.size());
    auto& priority = setting._giftCommonBarbellSkinPriority;
    reader.Array("giftCommonBarbellSkinPriority",
                 [&](engine::ContentReader& entry) {
                     const auto index = entry.As<int32_t>({0, commonCount - 1});
                     if (std::find(priority.begin(), priority.end(), index) != priority.end()) {
                         entry.Fail(fmt::format("index {} is listed more than once", index));
                     }
                     priority.push_back(index);
                 },
                 {0, MOST_SKINS});
    return setting;
}

const std::vector<SkinInfo>& SkinSetting::GetSkins(SkinType type, SkinRarity rarity) const {
    static const std::vector<SkinInfo> none;
    if (type == SkinType::Char) {
        switch (rarity) {
            case SkinRarity::Common:
                return _charSkinsCommon;
            case SkinRarity::Rare:
                return _charSkinsRare;
            case SkinRarity::Epic:
                return _charSkinsEpic;
        }
    } else if (type == SkinType::Barbell) {
        switch (rarity) {
            case SkinRarity::Common:
                return _barbellSkinsCommon;
            case SkinRarity::Rare:
                return _barbellSkinsRare;
            case SkinRarity::Epic:
                return _barbellSkinsEpic;
        }
    }
    return none;
}

const SkinInfo* SkinSetting::GetSkin(SkinType type, SkinRarity rarity, int32_t index) const {
    const auto& skins = GetSkins(type, rarity);
    if (index < 0 || static_cast<std::size_t>(index) >= skins.size()) {
        return nullptr;
    }
    return &skins[static_cast<std::size_t>(index)];
}

std::optional<int32_t> SkinSetting::GetUnlockCost(SkinRarity rarity) const {
    switch (rarity) {
        case SkinRarity::Common:
            return _unlockCostCommon;
        case SkinRarity::Rare:
            return _unlockCostRare;
        case SkinRarity::Epic:
            return _unlockCostEpic;
    }
    return std::nullopt;
}

}  // namespace game
