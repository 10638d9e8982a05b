#include "game/frame/SaveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/platform/FileKey.h"
#include "game/frame/SaveRecordReader.h"
#include "game/frame/UpgradeInfo.h"

namespace game {
namespace {

constexpr int32_t kRarityCount = 3;
// Between levels the gift bar stands below 100: reaching 100 gives the skin and starts it at 0.
constexpr int32_t kMostGiftProgress = 99;
constexpr int32_t kMostUpgradeLevel = UpgradeInfo::MostPrices + 1;

// The empty name passes because it is the new-record value and asks for a new level; any other
// name has to be a valid file key.
bool IsLevelName(std::string_view name) {
    return name.empty() || engine::IsValidFileKey(name);
}

// An unlock list holds each skin once: the shop tells a fully owned rarity by the list's length.
// A common list also holds skin 0, which every player owns from the start.
std::vector<int32_t> ReadUnlockList(SaveRecordReader& reader, std::string_view key,
                                    const std::vector<int32_t>& fallback, bool holdsFirstSkin) {
    const std::vector<int32_t> read = reader.IntList(key, fallback, 0, INT32_MAX, SaveData::MaxUnlockedSkins);
    std::vector<int32_t> list;
    std::set<int32_t> seen;
    for (const int32_t index : read) {
        if (seen.insert(index).second) {
            list.push_back(index);
        }
    }
    if (list.size() < read.size()) {
        reader.Warn(key, fmt::format("dropped {} repeated entries", read.size() - list.size()));
    }
    if (holdsFirstSkin && !seen.contains(0)) {
        list.insert(list.begin(), 0);
        reader.Warn(key, "skin 0, which every player owns, was missing; added it");
    }
    return list;
}

}  // namespace

void SaveData::IncrementClearCount() {
    // Incrementing a signed integer at its maximum is undefined behaviour, so the counter stays at
    // INT32_MAX.
    if (ClearCount < INT32_MAX) {
        ++ClearCount;
    }
}

void SaveData::IncrementNextLevelIndex() {
    if (NextLevelIndex < INT32_MAX) {
        ++NextLevelIndex;
    }
}

void SaveData::AddCoins(int64_t coins) {
    StoredCoin = static_cast<int32_t>(std::clamp<int64_t>(int64_t{StoredCoin} + coins, INT32_MIN, INT32_MAX));
}

void SaveData::AddTotalScore(int64_t score) {
    TotalScore = static_cast<int32_t>(std::clamp<int64_t>(int64_t{TotalScore} + score, INT32_MIN, INT32_MAX));
}

// Enums are stored as their numbers, so reordering the rarities would change the meaning of
// existing records.
nlohmann::json SaveData::ToJson() const {
    return {
        {"ClearCount", ClearCount},
        {"NextLevelIndex", NextLevelIndex},
        {"PickedLevelIndex", PickedLevelIndex},
        {"CurrentLevelName", CurrentLevelName},
        {"CurrentCharSkinRarity", static_cast<int32_t>(CurrentCharSkinRarity)},
        {"CurrentCharSkinIndex", CurrentCharSkinIndex},
        {"UnlockedCommonCharSkins", UnlockedCommonCharSkins},
        {"UnlockedRareCharSkins", UnlockedRareCharSkins},
        {"UnlockedEpicCharSkins", UnlockedEpicCharSkins},
        {"CurrentBarbellSkinRarity", static_cast<int32_t>(CurrentBarbellSkinRarity)},
        {"CurrentBarbellSkinIndex", CurrentBarbellSkinIndex},
        {"UnlockedCommonBarbellSkins", UnlockedCommonBarbellSkins},
        {"UnlockedRareBarbellSkins", UnlockedRareBarbellSkins},
        {"UnlockedEpicBarbellSkins", UnlockedEpicBarbellSkins},
        {"CurrentSkinGiftProgress", CurrentSkinGiftProgress},
        {"NextBarbellSkinIndexInGiftProgress", NextBarbellSkinIndexInGiftProgress},
        {"NextBarbellSkinRarityInGiftProgress", static_cast<int32_t>(NextBarbellSkinRarityInGiftProgress)},
        {"CurrentLevelOfDefaultWeight", CurrentLevelOfDefaultWeight},
        {"CurrentLevelOfHorizontalMoveSpeed", CurrentLevelOfHorizontalMoveSpeed},
        {"HapticEnabled", HapticEnabled},
        {"SoundsEnabled", SoundsEnabled},
        {"StoredCoin", StoredCoin},
        {"PlayerName", PlayerName},
        {"TotalScore", TotalScore},
        {"CurrentRank", CurrentRank},
    };
}

SaveData SaveData::FromJson(SaveRecordReader& reader) {
    const SaveData fresh;
    SaveData data;
    // Counts and indices are never negative; the upgrade levels and the rank start at 1.
    data.ClearCount = reader.Int("ClearCount", fresh.ClearCount, 0);
    data.NextLevelIndex = reader.Int("NextLevelIndex", fresh.NextLevelIndex, 0);
    data.PickedLevelIndex = reader.Int("PickedLevelIndex", fresh.PickedLevelIndex, -1);
    // A level name names a level file, so nothing else may pass.
    data.CurrentLevelName = reader.String("CurrentLevelName", fresh.CurrentLevelName, 100, &IsLevelName);
    data.CurrentCharSkinRarity =
        reader.Enum("CurrentCharSkinRarity", fresh.CurrentCharSkinRarity, kRarityCount);
    data.CurrentCharSkinIndex = reader.Int("CurrentCharSkinIndex", fresh.CurrentCharSkinIndex, 0);
    const auto common = [&](const char* key, const std::vector<int32_t>& fallback) {
        return ReadUnlockList(reader, key, fallback, true);
    };
    const auto skins = [&](const char* key, const std::vector<int32_t>& fallback) {
        return ReadUnlockList(reader, key, fallback, false);
    };
    data.UnlockedCommonCharSkins = common("UnlockedCommonCharSkins", fresh.UnlockedCommonCharSkins);
    data.UnlockedRareCharSkins = skins("UnlockedRareCharSkins", fresh.UnlockedRareCharSkins);
    data.UnlockedEpicCharSkins = skins("UnlockedEpicCharSkins", fresh.UnlockedEpicCharSkins);
    data.CurrentBarbellSkinRarity =
        reader.Enum("CurrentBarbellSkinRarity", fresh.CurrentBarbellSkinRarity, kRarityCount);
    data.CurrentBarbellSkinIndex = reader.Int("CurrentBarbellSkinIndex", fresh.CurrentBarbellSkinIndex, 0);
    data.UnlockedCommonBarbellSkins = common("UnlockedCommonBarbellSkins", fresh.UnlockedCommonBarbellSkins);
    data.UnlockedRareBarbellSkins = skins("UnlockedRareBarbellSkins", fresh.UnlockedRareBarbellSkins);
    data.UnlockedEpicBarbellSkins = skins("UnlockedEpicBarbellSkins", fresh.UnlockedEpicBarbellSkins);
    data.CurrentSkinGiftProgress =
        reader.Int("CurrentSkinGiftProgress", fresh.CurrentSkinGiftProgress, 0, kMostGiftProgress);
    data.NextBarbellSkinIndexInGiftProgress =
        reader.Int("NextBarbellSkinIndexInGiftProgress", fresh.NextBarbellSkinIndexInGiftProgress, 0);
    data.NextBarbellSkinRarityInGiftProgress = reader.Enum(
        "NextBarbellSkinRarityInGiftProgress", fresh.NextBarbellSkinRarityInGiftProgress, kRarityCount);
    // Within the longest price list here; within the game's own lists once the settings are known
    // (RepairSaveDataAgainstSettings).
    data.CurrentLevelOfDefaultWeight =
        reader.Int("CurrentLevelOfDefaultWeight", fresh.CurrentLevelOfDefaultWeight, 1, kMostUpgradeLevel);
    data.CurrentLevelOfHorizontalMoveSpeed = reader.Int(
        "CurrentLevelOfHorizontalMoveSpeed", fresh.CurrentLevelOfHorizontalMoveSpeed, 1, kMostUpgradeLevel);
    data.HapticEnabled = reader.Bool("HapticEnabled", fresh.HapticEnabled);
    data.SoundsEnabled = reader.Bool("SoundsEnabled", fresh.SoundsEnabled);
    data.StoredCoin = reader.Int("StoredCoin", fresh.StoredCoin, 0);
    data.PlayerName = reader.String("PlayerName", fresh.PlayerName, MaxPlayerNameLength);
    data.TotalScore = reader.Int("TotalScore", fresh.TotalScore, 0);
    data.CurrentRank = reader.Int("CurrentRank", fresh.CurrentRank, 1);
    reader.Finish();
    return data;
}

}  // namespace game
