// What a cleared level pays and how it moves the gift bar, on plain records: the level's coins
// times the end run's multiplier, held back from the stored record until the clear, the video's
// bonus, and the gift bar that picks, awards and restarts its common barbell skins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/platform/SaveStore.h"
#include "game/frame/LevelProgress.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SkinSetting.h"
#include "game/frame/SkinUnlocks.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/settings/SettingsFiles.h"

namespace game {
namespace {

using testing::ReadSetting;
using testing::SettingsDocument;

constexpr int32_t MaxCoins = std::numeric_limits<int32_t>::max();

// The player's records without a scene: the manager is never woken, only its record and its
// held pay are used.
class LevelPayTest : public ::testing::Test {
protected:
    LevelProgress LevelWithCoins(int32_t coins) {
        LevelProgress level;
        for (int32_t coin = 0; coin < coins; ++coin) {
            level.CountPickedCoin();
        }
        return level;
    }

    engine::testing::TempFolder folder_;
    engine::SaveStore store_{folder_.Path()};
    SaveDataManager saves_{store_};
};

TEST_F(LevelPayTest, TheEndRunPaysTheCoinsTimesItsMultiplierAndTheVideoItsBonusOnTop) {
    struct Case {
        int32_t coins;
        int32_t multiplier;
        int32_t storedBefore;
        int32_t pay;
        int32_t cursor;
        int32_t bonus;
    };
    const std::vector<Case> cases = {
        {12, 3, 0, 36, 4, 144},
        {12, 3, 100, 36, 2, 72},
        // A level cleared without a coin pays as if one had been collected.
        {0, 5, 0, 5, 5, 25},
        // The panel of an end run that paid nothing.
        {7, 0, 10, 0, 3, 0},
        // Neither the pay nor the bonus wraps round, and the purse stops at its largest value.
        {2, MaxCoins, 0, MaxCoins, 5, MaxCoins},
        {4, 2, MaxCoins - 3, 8, 2, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.coins << " coins x" << c.multiplier);
        saves_.Data().StoredCoin = c.storedBefore;
        LevelProgress level = LevelWithCoins(c.coins);
        level.ClearLevel(&saves_);

        EXPECT_EQ(level.FinishEndGame(c.multiplier, &saves_), c.pay);
        EXPECT_TRUE(level.IsEndGameFinished());
        EXPECT_EQ(level.PickedCoinCount(), std::max(c.coins, 1));
        EXPECT_EQ(level.CoinMultiplierInEndGame(), c.multiplier);
        const int64_t afterPay = std::min<int64_t>(int64_t{c.storedBefore} + c.pay, MaxCoins);
        EXPECT_EQ(saves_.Data().StoredCoin, afterPay);

        EXPECT_EQ(level.Bonus(c.cursor), c.bonus);
        EXPECT_EQ(level.PayBonus(c.cursor, &saves_), c.bonus);
        EXPECT_EQ(saves_.Data().StoredCoin, std::min<int64_t>(afterPay + c.bonus, MaxCoins));
        EXPECT_EQ(saves_.HeldLevelPay(), 0);
    }
}

TEST_F(LevelPayTest, ThePayIsHeldBackUntilTheClearWhicheverComesFirst) {
    // End run first, as in play: the pay shows at once but is held until the clear.
    LevelProgress endRunFirst = LevelWithCoins(4);
    endRunFirst.FinishEndGame(2, &saves_);
    EXPECT_EQ(saves_.Data().StoredCoin, 8);
    EXPECT_EQ(saves_.HeldLevelPay(), 8);
    endRunFirst.ClearLevel(&saves_);
    EXPECT_EQ(saves_.HeldLevelPay(), 0);

    // Clear first: every later pay of the level goes straight with the clear.
    LevelProgress clearFirst = LevelWithCoins(3);
    clearFirst.ClearLevel(&saves_);
    clearFirst.FinishEndGame(3, &saves_);
    EXPECT_EQ(saves_.Data().StoredCoin, 17);
    EXPECT_EQ(saves_.HeldLevelPay(), 0);

    // A level left without its clear gives its pay back.
    LevelProgress abandoned = LevelWithCoins(5);
    abandoned.FinishEndGame(1, &saves_);
    EXPECT_EQ(saves_.HeldLevelPay(), 5);
    saves_.WithdrawLevelPay();
    EXPECT_EQ(saves_.Data().StoredCoin, 17);
}

TEST_F(LevelPayTest, TheAdCreativeEndPaysTheCoinsAsCollected) {
    for (const int32_t coins : {0, 1, 9}) {
        saves_.Data().StoredCoin = 50;
        LevelProgress level = LevelWithCoins(coins);
        level.ClearLevel(&saves_);
        EXPECT_EQ(level.PayPickedCoins(&saves_), coins);
        EXPECT_EQ(saves_.Data().StoredCoin, 50 + coins);
        EXPECT_EQ(saves_.HeldLevelPay(), 0);
    }
}

TEST(LevelPayWithoutRecords, KeepsTheLevelsAccount) {
    LevelProgress level;
    level.CountPickedCoin();
    level.ClearLevel(nullptr);
    EXPECT_EQ(level.FinishEndGame(6, nullptr), 6);
    EXPECT_EQ(level.PayBonus(3, nullptr), 18);
    EXPECT_TRUE(level.IsEndGameFinished());
}

// The gift bar over the game's skin catalogue (5 common barbell skins), with the step and the
// priority list of each case.
struct GiftCase {
    const char* name;
    int32_t step;
    std::vector<int32_t> priority;
    // The record before the level.
    int32_t progress;
    int32_t pendingGift;
    std::vector<int32_t> owned;
    // What the level does.
    int32_t shownTo;
    bool existsGift;
    bool unlocks;
    int32_t storedProgress;
    int32_t nextGift;
    std::vector<int32_t> ownedAfter;
};

SkinSetting SkinsWith(int32_t step, const std::vector<int32_t>& priority) {
    nlohmann::json document = SettingsDocument("SkinSetting");
    document["increaseProgressAmountWhenLevelClear"] = step;
    document["giftCommonBarbellSkinPriority"] = priority;
    return ReadSetting<SkinSetting>(document);
}

TEST(GiftProgress, OneLevelMovesTheBarAndAwardsTheGiftAtAHundred) {
    const std::vector<GiftCase> cases = {
        {"a fresh bar picks the first priority skin not owned",
         25,
         {2, 1, 4, 3},
         0,
         0,
         {0},
         25,
         true,
         false,
         25,
         2,
         {0}},
        {"skins owned already are passed over",
         25,
         {2, 1, 4, 3},
         0,
         0,
         {0, 2, 1},
         25,
         true,
         false,
         25,
         4,
         {0, 2, 1}},
        {"the pending gift is kept on the way", 25, {2, 1, 4, 3}, 50, 1, {0}, 75, true, false, 75, 1, {0}},
        {"reaching 100 awards the gift and starts again from 0",
         25,
         {2, 1, 4, 3},
         80,
         2,
         {0},
         100,
         true,
         true,
         0,
         2,
         {0, 2}},
        {"a step of 100 awards a skin every level",
         100,
         {2, 1, 4, 3},
         0,
         0,
         {0, 2},
         100,
         true,
         true,
         0,
         1,
         {0, 2, 1}},
        {"a step of 0 never moves the bar", 0, {2, 1, 4, 3}, 0, 0, {0}, 0, true, false, 0, 2, {0}},
        {"a pending gift bought meanwhile gives way to the next",
         25,
         {2, 1, 4, 3},
         80,
         2,
         {0, 2},
         100,
         true,
         true,
         0,
         1,
         {0, 2, 1}},
        {"with every gift owned the bar keeps its place",
         25,
         {2, 1, 4, 3},
         80,
         3,
         {0, 1, 2, 3, 4},
         80,
         false,
         false,
         80,
         3,
         {0, 1, 2, 3, 4}},
        {"with every gift owned a fresh bar stays at 0",
         25,
         {1},
         0,
         4,
         {0, 1},
         0,
         false,
         false,
         0,
         4,
         {0, 1}},
    };
    for (const GiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SkinSetting skins = SkinsWith(c.step, c.priority);
        SaveData data;
        data.CurrentSkinGiftProgress = c.progress;
        data.NextBarbellSkinIndexInGiftProgress = c.pendingGift;
        data.UnlockedCommonBarbellSkins = c.owned;

        LevelProgress level;
        level.BeginGift(data, &skins);
        EXPECT_EQ(level.FromSkinProgressValue(), c.progress);
        level.AdvanceGift(data, &skins);

        EXPECT_EQ(level.ToSkinProgressValue(), c.shownTo);
        EXPECT_EQ(level.ExistsUnlockableSkin(), c.existsGift);
        EXPECT_EQ(level.IsSkinUnlocked(), c.unlocks);
        EXPECT_EQ(data.CurrentSkinGiftProgress, c.storedProgress);
        EXPECT_EQ(data.NextBarbellSkinIndexInGiftProgress, c.nextGift);
        EXPECT_EQ(data.NextBarbellSkinRarityInGiftProgress, SkinRarity::Common);
        EXPECT_EQ(data.UnlockedCommonBarbellSkins, c.ownedAfter);
    }
}

TEST(GiftProgress, FourLevelsOfAQuarterGiveOneSkinAndTheNextBarWorksTowardsTheNext) {
    const SkinSetting skins = SkinsWith(25, {2, 1, 4, 3});
    SaveData data;
    std::vector<int32_t> shown;
    for (int level = 0; level < 5; ++level) {
        LevelProgress progress;
        progress.BeginGift(data, &skins);
        progress.AdvanceGift(data, &skins);
        shown.push_back(progress.ToSkinProgressValue());
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{25, 50, 75, 100, 25}));
    EXPECT_EQ(data.UnlockedCommonBarbellSkins, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(data.NextBarbellSkinIndexInGiftProgress, 1);
    EXPECT_EQ(data.CurrentSkinGiftProgress, 25);
}

TEST(GiftProgress, ALevelMovesTheBarOnceHoweverOftenItsStepIsPresented) {
    const SkinSetting skins = SkinsWith(25, {2, 1, 4, 3});
    SaveData data;
    data.CurrentSkinGiftProgress = 75;
    data.NextBarbellSkinIndexInGiftProgress = 2;
    LevelProgress level;
    level.BeginGift(data, &skins);
    level.AdvanceGift(data, &skins);
    level.AdvanceGift(data, &skins);
    EXPECT_EQ(data.CurrentSkinGiftProgress, 0);
    EXPECT_EQ(data.NextBarbellSkinIndexInGiftProgress, 2) << "no second gift picked for the next bar";
    EXPECT_EQ(data.UnlockedCommonBarbellSkins, (std::vector<int32_t>{0, 2}));
    EXPECT_TRUE(level.IsSkinUnlocked());
}

TEST(GiftProgress, WithoutSkinSettingsTheBarStaysPut) {
    SaveData data;
    data.CurrentSkinGiftProgress = 40;
    LevelProgress level;
    level.BeginGift(data, nullptr);
    level.AdvanceGift(data, nullptr);
    EXPECT_EQ(level.ToSkinProgressValue(), 40);
    EXPECT_EQ(data.CurrentSkinGiftProgress, 40);
    EXPECT_EQ(data.UnlockedCommonBarbellSkins, std::vector<int32_t>{0});
}

TEST(SkinUnlocks, EachTypeAndRarityHasItsListAndHoldsASkinOnce) {
    struct Case {
        SkinType type;
        SkinRarity rarity;
        std::vector<int32_t> SaveData::*list;
    };
    const std::vector<Case> cases = {
        {SkinType::Char, SkinRarity::Common, &SaveData::UnlockedCommonCharSkins},
        {SkinType::Char, SkinRarity::Rare, &SaveData::UnlockedRareCharSkins},
        {SkinType::Char, SkinRarity::Epic, &SaveData::UnlockedEpicCharSkins},
        {SkinType::Barbell, SkinRarity::Common, &SaveData::UnlockedCommonBarbellSkins},
        {SkinType::Barbell, SkinRarity::Rare, &SaveData::UnlockedRareBarbellSkins},
        {SkinType::Barbell, SkinRarity::Epic, &SaveData::UnlockedEpicBarbellSkins},
        // A rarity a damaged record may hold reads as the common list instead of past the record.
        {SkinType::Barbell, static_cast<SkinRarity>(7), &SaveData::UnlockedCommonBarbellSkins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << "/" << static_cast<int>(c.rarity));
        SaveData data;
        const std::vector<int32_t> before = data.*c.list;
        EXPECT_FALSE(OwnsSkin(data, c.type, c.rarity, 3));
        EXPECT_TRUE(UnlockSkin(data, c.type, c.rarity, 3));
        EXPECT_FALSE(UnlockSkin(data, c.type, c.rarity, 3));
        EXPECT_TRUE(OwnsSkin(data, c.type, c.rarity, 3));
        std::vector<int32_t> expected = before;
        expected.push_back(3);
        EXPECT_EQ(data.*c.list, expected);
        // Only that list changed.
        SaveData untouched;
        untouched.*c.list = expected;
        EXPECT_EQ(data, untouched);
    }
}

}  // namespace
}  // namespace game
