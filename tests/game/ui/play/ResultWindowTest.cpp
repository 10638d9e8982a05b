#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/frame/GameEventType.h"
#include "game/ui/play/CoinMultiplierRVGauge.h"
#include "game/ui/play/ResultWindowHandler.h"
#include "tests/game/ui/play/EndWindowFixture.h"

namespace game::testing {
namespace {

// An angle in degrees as -180 to 180, whichever way the transform reports it.
float Signed(float degrees) {
    return std::remainder(degrees, 360.0f);
}

class ResultWindowTest : public EndWindowFixture {
protected:
    engine::SceneObject& Window() { return result->GetSceneObject(); }
    // What the window lays out inside the screen's safe area.
    engine::SceneObject& Parts() { return Find(Window(), "SafeArea/Margins")->GetSceneObject(); }
    CoinMultiplierRVGauge& Gauge() {
        return *Find(Parts(), "RewardCard/RVGauge")->GetSceneObject().GetComponent<CoinMultiplierRVGauge>();
    }
    engine::SceneObject& NextLevelButton() { return Find(Parts(), "NextLevelButton")->GetSceneObject(); }
    engine::CanvasGroup& RewardedGroup() {
        return *Find(Parts(), "RewardCard/RewardedButton")
                    ->GetSceneObject()
                    .GetComponent<engine::CanvasGroup>();
    }

    // The end of a level: coins on the way, the finale's multiplier, then the clear; runs until the
    // window is up (2 s after the clear, then its fade).
    void ClearLevel(int coins, int multiplier) {
        for (int coin = 0; coin < coins; ++coin) {
            InGameEvents::Trigger(GameEventType::CoinPicked);
        }
        result->OnFinishedEndGame(multiplier);
        InGameEvents::Trigger(GameEventType::LevelClear);
        ASSERT_TRUE(runtime->RunUntil([&] { return Alpha(Window()) >= 1.0f; }, 3.0));
    }
    void WaitForReload(int builds) {
        ASSERT_TRUE(runtime->RunUntil([&] { return mainBuilds >= builds; }, 3.0));
        EXPECT_EQ(mainBuilds, builds);
    }
};

TEST_F(ResultWindowTest, PaysTheLevelsCoinsTimesTheEndRunMultiplierBeforeTheWindowShows) {
    Start();
    Save().StoredCoin = 100;
    for (int coin = 0; coin < 12; ++coin) {
        InGameEvents::Trigger(GameEventType::CoinPicked);
    }
    result->OnFinishedEndGame(3);
    EXPECT_EQ(Save().StoredCoin, 136);
    EXPECT_EQ(Text(Parts(), "RewardCard/CoinRow/TotalPickedCoinText"), "12");
    EXPECT_EQ(Text(Parts(), "RewardCard/CoinRow/EndGameCoinMultiplierText"), "x3");
    EXPECT_EQ(Text(Parts(), "RewardCard/CoinRow/TotalCoinValueText"), "36");
    EXPECT_EQ(Text(Parts(), "NextLevelButton/NormalCoinValueText"), "+36");
    EXPECT_EQ(Text(Parts(), "StoredCoinArea/CoinText"), "136");
    EXPECT_EQ(Alpha(Window()), 0.0f);
}

TEST_F(ResultWindowTest, ALevelWithoutCoinsPaysAsOneCoin) {
    Start();
    result->OnFinishedEndGame(5);
    EXPECT_EQ(Save().StoredCoin, 5);
    EXPECT_EQ(result->PickedCoinCount(), 1);
}

TEST_F(ResultWindowTest, AVideoStoppedOnX4PaysFourTimesTheRewardOnTopAndMovesOn) {
    Start();
    ClearLevel(12, 3);
    EXPECT_EQ(Save().StoredCoin, 36);
    EXPECT_EQ(Text(Parts(), "ClearLevelText"), "Level 1");
    // The clear scores the same 36 on the leaderboard, which gains the least, 3 places.
    EXPECT_EQ(Save().TotalScore, 36);
    EXPECT_EQ(Save().CurrentRank, 15894 - 3);

    // The offer follows the cursor while it swings.
    ASSERT_TRUE(runtime->RunUntil([&] { return Gauge().NowMultiplier() == 4; }, 1.0));
    EXPECT_EQ(Text(Parts(), "RewardCard/RewardedButton/Label"), "+144");
    Click(Parts(), "RewardCard/RewardedButton");
    EXPECT_TRUE(Gauge().IsStopped());
    EXPECT_FALSE(IsShown(NextLevelButton()));

    // The video is asked for 0.6 s after the press; the cursor holds still meanwhile.
    runtime->RunFor(0.5);
    EXPECT_FALSE(ShowingAdvert().has_value());
    EXPECT_EQ(Gauge().NowMultiplier(), 4);
    ASSERT_TRUE(runtime->RunUntil([&] { return ShowingAdvert().has_value(); }, 0.5));
    EXPECT_EQ(*ShowingAdvert(), engine::AdvertKind::RewardedVideo);
    // The plain-reward button never comes once the video is chosen.
    runtime->RunFor(2.5);
    EXPECT_FALSE(IsShown(NextLevelButton()));

    FinishAdvert(true);
    EXPECT_EQ(Save().StoredCoin, 36 + 144);
    EXPECT_EQ(Save().TotalScore, 36 + 144) << "the top-up scores too";
    EXPECT_EQ(Save().CurrentRank, 15894 - 3) << "the rank moves at the clear only";
    EXPECT_EQ(mainBuilds, 1);
    WaitForReload(2);
    // The reload stored the record first.
    EXPECT_EQ(nlohmann::json::parse(engine::testing::ReadText(data.Path() / "SaveData.json"))["StoredCoin"],
              180);
}

TEST_F(ResultWindowTest, ThePlainRewardButtonComesAfterTwoAndAHalfSecondsAndReloadsAfterAnInterstitial) {
    Start();
    ClearLevel(4, 2);
    runtime->RunFor(2.3);
    EXPECT_FALSE(IsShown(NextLevelButton()));
    runtime->RunFor(0.3);
    ASSERT_TRUE(IsShown(NextLevelButton()));

    Click(Parts(), "NextLevelButton");
    Click(Parts(), "NextLevelButton");
    runtime->Step();
    ASSERT_EQ(ShowingAdvert(), engine::AdvertKind::Interstitial);
    EXPECT_EQ(mainBuilds, 1);
    FinishAdvert(false);
    WaitForReload(2);
    runtime->RunFor(1.0);
    EXPECT_EQ(mainBuilds, 2);
    EXPECT_EQ(Save().StoredCoin, 8);
}

TEST_F(ResultWindowTest, AVideoClosedEarlyPaysNoBonusAndTakesThePlainPath) {
    Start();
    ClearLevel(10, 1);
    Click(Parts(), "RewardCard/RewardedButton");
    ASSERT_TRUE(runtime->RunUntil([&] { return ShowingAdvert().has_value(); }, 1.0));
    FinishAdvert(false);
    EXPECT_EQ(Save().StoredCoin, 10);
    ASSERT_EQ(ShowingAdvert(), engine::AdvertKind::Interstitial);
    FinishAdvert(false);
    WaitForReload(2);
    EXPECT_EQ(Save().StoredCoin, 10);
}

TEST_F(ResultWindowTest, TheVideoButtonIsGreyedAndDeafWhileNoVideoIsAvailable) {
    Start();
    ClearLevel(3, 1);
    Adverts().SetPolicy(engine::AdvertPolicy::Unavailable);
    runtime->Step();
    runtime->Step();
    EXPECT_FLOAT_EQ(RewardedGroup().Alpha(), 0.4f);
    EXPECT_FALSE(RewardedGroup().Interactable());
    result->OnClickMultiplierRVButton();
    runtime->RunFor(1.0);
    EXPECT_FALSE(ShowingAdvert().has_value());
    EXPECT_FALSE(Gauge().IsStopped());

    Adverts().SetPolicy(engine::AdvertPolicy::Interactive);
    ASSERT_TRUE(runtime->RunUntil([&] { return RewardedGroup().Interactable(); }, 1.0));
    EXPECT_FLOAT_EQ(RewardedGroup().Alpha(), 1.0f);
}

TEST(CoinMultiplierRVGaugeZones, TheMiddlePaysMostAndTheEndsLeast) {
    struct Case {
        float progress;
        int multiplier;
    };
    for (const Case& zone :
         {Case{0.5f, 5}, Case{0.0f, 2}, Case{1.0f, 2}, Case{0.3f, 4}, Case{0.4f, 5}, Case{0.6f, 5},
          Case{0.25f, 4}, Case{0.75f, 4}, Case{0.1f, 3}, Case{0.9f, 3}, Case{0.05f, 2}, Case{0.95f, 2}}) {
        EXPECT_EQ(CoinMultiplierRVGauge::MultiplierAt(zone.progress), zone.multiplier) << zone.progress;
    }
}

TEST_F(ResultWindowTest, TheCursorSwingsOverTheGaugeAndHoldsWhereItStops) {
    Start();
    engine::SceneObject& gaugeObject = Find(Parts(), "RewardCard/RVGauge")->GetSceneObject();
    CoinMultiplierRVGauge& gauge = Gauge();
    engine::Transform& cursor = Find(gaugeObject, "Cursor")->GetSceneObject().GetTransform();
    const float half = gauge.CursorMoveAngle() * 0.5f;
    EXPECT_NEAR(Signed(cursor.LocalEulerAngles().z), -half, 1e-3f);
    EXPECT_TRUE(gauge.IsStopped());

    std::vector<int> heard;
    gauge.StartCursor([&](int multiplier) { heard.push_back(multiplier); });
    EXPECT_EQ(heard, std::vector<int>{2});
    // A swing takes 0.6 s; the middle comes halfway through it.
    for (int frame = 0; frame < 18; ++frame) {
        runtime->Step();
    }
    EXPECT_EQ(gauge.NowMultiplier(), 5);
    EXPECT_NEAR(Signed(cursor.LocalEulerAngles().z), 0.0f, 0.5f);
    EXPECT_EQ(heard, (std::vector<int>{2, 3, 4, 5}));

    for (int frame = 0; frame < 18; ++frame) {
        runtime->Step();
    }
    EXPECT_EQ(gauge.NowMultiplier(), 2);
    EXPECT_NEAR(Signed(cursor.LocalEulerAngles().z), half, 0.5f);

    gauge.StopCursor();
    const float stoppedAt = Signed(cursor.LocalEulerAngles().z);
    runtime->RunFor(1.0);
    EXPECT_FLOAT_EQ(Signed(cursor.LocalEulerAngles().z), stoppedAt);
    EXPECT_EQ(gauge.NowMultiplier(), 2);
    // The stop pulse is over and leaves the needle at its size.
    EXPECT_NEAR(cursor.LocalScale().x, 1.0f, 1e-4f);
}

// Gift progress: the priority list in the settings is 2, 1, 4, 3 and a level adds 25.
class ResultGiftTest : public ResultWindowTest {
protected:
    engine::SceneObject& Gift() { return Find(Parts(), "GiftProgress")->GetSceneObject(); }
    std::string GiftText() { return Text(Parts(), "GiftProgress/Track/GiftProgressText"); }
    float GiftFill() {
        return Find(Parts(), "GiftProgress/Track/Fill")
            ->GetSceneObject()
            .GetComponent<engine::Image>()
            ->FillAmount();
    }
};

TEST_F(ResultGiftTest, ReachingAHundredUnlocksTheGiftAndStartsTheBarAgain) {
    Start(false, [](SaveData& save) {
        save.CurrentSkinGiftProgress = 80;
        save.NextBarbellSkinIndexInGiftProgress = 2;
    });
    EXPECT_EQ(GiftText(), "80%");
    EXPECT_FLOAT_EQ(GiftFill(), 0.8f);
    ClearLevel(1, 1);
    EXPECT_TRUE(result->IsSkinUnlocked());
    EXPECT_EQ(Save().UnlockedCommonBarbellSkins, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(Save().CurrentSkinGiftProgress, 0);

    // The bar counts up from 0.5 s after the window is up, for a second.
    runtime->RunFor(0.4);
    EXPECT_EQ(GiftText(), "80%");
    runtime->RunFor(0.5);
    const int midway = std::stoi(GiftText());
    EXPECT_GT(midway, 80);
    EXPECT_LT(midway, 100);
    runtime->RunFor(0.7);
    EXPECT_EQ(GiftText(), "Unlocked!");
    EXPECT_FLOAT_EQ(GiftFill(), 1.0f);

    // This interface has no skin reward window: the level goes on, the gift is kept.
    Click(Parts(), "RewardCard/RewardedButton");
    ASSERT_TRUE(runtime->RunUntil([&] { return ShowingAdvert().has_value(); }, 1.0));
    FinishAdvert(true);
    WaitForReload(2);
    EXPECT_EQ(Save().UnlockedCommonBarbellSkins, (std::vector<int32_t>{0, 2}));
}

TEST_F(ResultGiftTest, ANewGiftIsTheFirstPrioritySkinNotYetOwned) {
    Start(false, [](SaveData& save) { save.UnlockedCommonBarbellSkins = {0, 2, 1}; });
    ClearLevel(1, 1);
    EXPECT_EQ(Save().NextBarbellSkinIndexInGiftProgress, 4);
    EXPECT_EQ(Save().NextBarbellSkinRarityInGiftProgress, SkinRarity::Common);
    EXPECT_EQ(Save().CurrentSkinGiftProgress, 25);
    EXPECT_TRUE(IsShown(Gift()));
}

TEST_F(ResultGiftTest, AGiftSkinBoughtMeanwhileIsNotAwardedTwice) {
    Start(false, [](SaveData& save) {
        save.CurrentSkinGiftProgress = 80;
        save.NextBarbellSkinIndexInGiftProgress = 2;
        save.UnlockedCommonBarbellSkins = {0, 2};
    });
    ClearLevel(1, 1);
    EXPECT_EQ(Save().NextBarbellSkinIndexInGiftProgress, 1);
    EXPECT_EQ(Save().UnlockedCommonBarbellSkins, (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(Save().CurrentSkinGiftProgress, 0);
}

TEST_F(ResultGiftTest, WithEveryGiftSkinOwnedTheBarHidesAndKeepsItsProgress) {
    Start(false, [](SaveData& save) {
        save.CurrentSkinGiftProgress = 80;
        save.NextBarbellSkinIndexInGiftProgress = 3;
        save.UnlockedCommonBarbellSkins = {0, 1, 2, 3, 4};
    });
    ClearLevel(1, 1);
    EXPECT_FALSE(IsShown(Gift()));
    EXPECT_FALSE(result->IsSkinUnlocked());
    EXPECT_EQ(Save().CurrentSkinGiftProgress, 80);
    EXPECT_EQ(Save().UnlockedCommonBarbellSkins.size(), 5u);
}

}  // namespace
}  // namespace game::testing
