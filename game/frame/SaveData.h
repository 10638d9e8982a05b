// The player's progress from one run of the game to the next: levels, skins, upgrades, settings,
// coins and the leaderboard standing. A plain record that the game reads and changes in memory
// through SaveDataManager; it is stored whole, under the property names, at fixed moments.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/SkinRarity.h"

namespace game {

class SaveRecordReader;

struct SaveData {
    // Bounds of a stored record; a record beyond them is clamped when it loads.
    static constexpr std::size_t MaxUnlockedSkins = 1000;
    static constexpr std::size_t MaxPlayerNameLength = 256;

    int32_t ClearCount = 0;
    int32_t NextLevelIndex = 0;
    // -1: not yet looked up in the level list.
    int32_t PickedLevelIndex = -1;
    // Empty: pick a new level.
    std::string CurrentLevelName;
    SkinRarity CurrentCharSkinRarity = SkinRarity::Common;
    int32_t CurrentCharSkinIndex = 0;
    std::vector<int32_t> UnlockedCommonCharSkins{0};
    std::vector<int32_t> UnlockedRareCharSkins;
    std::vector<int32_t> UnlockedEpicCharSkins;
    SkinRarity CurrentBarbellSkinRarity = SkinRarity::Common;
    int32_t CurrentBarbellSkinIndex = 0;
    std::vector<int32_t> UnlockedCommonBarbellSkins{0};
    std::vector<int32_t> UnlockedRareBarbellSkins;
    std::vector<int32_t> UnlockedEpicBarbellSkins;
    int32_t CurrentSkinGiftProgress = 0;
    int32_t NextBarbellSkinIndexInGiftProgress = 0;
    SkinRarity NextBarbellSkinRarityInGiftProgress = SkinRarity::Common;
    int32_t CurrentLevelOfDefaultWeight = 1;
    int32_t CurrentLevelOfHorizontalMoveSpeed = 1;
    bool HapticEnabled = true;
    bool SoundsEnabled = true;
    int32_t StoredCoin = 0;
    std::string PlayerName = "Player";
    int32_t TotalScore = 0;
    int32_t CurrentRank = 15894;

    // The counters stop at the largest int32 rather than overflow.
    void IncrementClearCount();
    void IncrementNextLevelIndex();
    // StoredCoin += coins (a negative sum takes coins away), kept within int32: no sum wraps the
    // purse round.
    void AddCoins(int64_t coins);
    // TotalScore += score, kept within int32 the same way.
    void AddTotalScore(int64_t score);
    // The loop-back index: after the last level, play resumes at the fifth.
    void ResetNextLevelIndex() { NextLevelIndex = 4; }

    bool operator==(const SaveData&) const = default;

    nlohmann::json ToJson() const;
    // Never fails: each field that is missing, of the wrong type or out of range takes its
    // new-record value (or is clamped) with a warning, and the rest is kept. Unlock lists lose
    // repeated entries and the common ones always hold skin 0. Needs no settings assets: the ranges
    // the catalogue and the price lists set are RepairSaveDataAgainstSettings'.
    static SaveData FromJson(SaveRecordReader& reader);
};

}  // namespace game
