// The home window: buying upgrades, the price states, what the first level hides, the offer of the
// maximum weight after a rewarded video, which touches start the run, and the steering hint.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/kit/InterfaceStyle.h"
#include "game/ui/menus/UpgradeButton.h"
#include "game/ui/play/widgets/SteeringHint.h"
#include "tests/game/ui/menus/HomeWindowFixture.h"

namespace game::testing {
namespace {

const std::string WeightCard = "Upgrades/UpgradeButton_DefaultWeight";
const std::string SpeedCard = "Upgrades/UpgradeButton_HorizontalMoveSpeed";

class HomeWindowTest : public HomeWindowFixture {
protected:
    // What a card shows and allows.
    struct CardState {
        std::string level;
        std::string cost;
        bool interactable;
        bool greyed;
        bool coinShown;
        bool operator==(const CardState&) const = default;
    };
    CardState Card(const std::string& card) const {
        return {PartOf<engine::TextLabel>(card + "/Level").Text(),
                PartOf<engine::TextLabel>(card + "/Price/Cost").Text(),
                PartOf<engine::Button>(card).IsInteractable(),
                PartOf<engine::Image>(card + "/Price").GetColor() == style::Grey,
                Part(card + "/Price/Coin").ActiveSelf()};
    }
    engine::CanvasGroup& Offer() const { return PartOf<engine::CanvasGroup>("MaxWeightButton"); }
};

TEST_F(HomeWindowTest, BuyingWithExactlyThePriceSpendsEveryCoinAndRefreshesBothCards) {
    // The first steps cost 90 (weight) and 80 (speed).
    Start([](SaveData& save) {
        save.ClearCount = 2;
        save.StoredCoin = 90;
    });
    EXPECT_EQ(Card(WeightCard), (CardState{"Lv 1", "90", true, false, true}));
    EXPECT_EQ(Card(SpeedCard), (CardState{"Lv 1", "80", true, false, true}));
    const std::filesystem::path stored = saves->PathOf(SaveDataManager::SaveDataKey);
    const bool storedBefore = std::filesystem::exists(stored);

    Tap(ScreenCentre(WeightCard));

    EXPECT_EQ(Save().StoredCoin, 0);
    EXPECT_EQ(Save().CurrentLevelOfDefaultWeight, 2);
    EXPECT_EQ(log.Count(GameEventType::DefaultWeightUpgraded), 1);
    EXPECT_EQ(Card(WeightCard), (CardState{"Lv 2", "140", false, true, true}));
    EXPECT_EQ(Card(SpeedCard), (CardState{"Lv 1", "80", false, true, true}));
    EXPECT_EQ(PartOf<engine::TextLabel>("StoredCoinArea/CoinText").Text(), "0");
    // The purchase stays in memory until the scene is reloaded.
    EXPECT_EQ(std::filesystem::exists(stored), storedBefore);
    EXPECT_EQ(log.Count(GameEventType::LevelStart), 0);

    // A greyed card ignores taps and direct calls alike.
    Tap(ScreenCentre(SpeedCard));
    PartOf<UpgradeButton>(SpeedCard).OnClickUpgradeButton();
    EXPECT_EQ(Save().CurrentLevelOfHorizontalMoveSpeed, 1);
    EXPECT_EQ(Save().StoredCoin, 0);
}

TEST_F(HomeWindowTest, SpeedUpgradeRaisesItsOwnLevelOnly) {
    Start([](SaveData& save) {
        save.ClearCount = 2;
        save.StoredCoin = 500;
    });
    Tap(ScreenCentre(SpeedCard));
    EXPECT_EQ(Save().CurrentLevelOfHorizontalMoveSpeed, 2);
    EXPECT_EQ(Save().CurrentLevelOfDefaultWeight, 1);
    EXPECT_EQ(Save().StoredCoin, 420);
    EXPECT_EQ(log.Count(GameEventType::HorizontalMoveSpeedUpgraded), 1);
    EXPECT_EQ(log.Count(GameEventType::DefaultWeightUpgraded), 0);
    EXPECT_EQ(Card(SpeedCard), (CardState{"Lv 2", "120", true, false, true}));
}

TEST_F(HomeWindowTest, NoNextStepShowsMaxAndCannotBeBought) {
    struct Case {
        nlohmann::json prices;
        int32_t level;
        std::string levelText;
    };
    // The last level of a list, a save beyond the list, and an empty list at level 1.
    for (const Case& c : std::vector<Case>{
             {{100, 200}, 3, "Lv 3"}, {{100, 200}, 9, "Lv 9"}, {nlohmann::json::array(), 1, "Lv 1"}}) {
        SCOPED_TRACE(c.levelText + " of " + c.prices.dump());
        SetPrices("DefaultWeight", c.prices);
        Start([&](SaveData& save) {
            save.ClearCount = 2;
            save.StoredCoin = 100000;
            save.CurrentLevelOfDefaultWeight = c.level;
        });
        EXPECT_TRUE(PartOf<UpgradeButton>(WeightCard).IsMaxLevel());
        EXPECT_EQ(Card(WeightCard), (CardState{c.levelText, "MAX", false, true, false}));
        Tap(ScreenCentre(WeightCard));
        PartOf<UpgradeButton>(WeightCard).OnClickUpgradeButton();
        EXPECT_EQ(Save().StoredCoin, 100000);
        EXPECT_EQ(Save().CurrentLevelOfDefaultWeight, c.level);
        EXPECT_EQ(log.Count(GameEventType::DefaultWeightUpgraded), 0);
    }
}

// The playing HUD shows the same number for the same record (PlayingHudTest).
TEST_F(HomeWindowTest, TheLargestClearCountNamesTheLevelAfterIt) {
    Start([](SaveData& save) { save.ClearCount = INT32_MAX; });
    EXPECT_TRUE(PartOf<engine::TextLabel>("LevelText").Text().ends_with(" 2147483648"));
}

TEST_F(HomeWindowTest, TheFirstLevelHidesTheUpgradesAndTheOfferAndTeachesSteeringOnTheTrack) {
    for (int32_t clearCount : {0, 1}) {
        SCOPED_TRACE(clearCount);
        Start([&](SaveData& save) { save.ClearCount = clearCount; });
        const bool shown = clearCount > 0;
        EXPECT_EQ(Part("Upgrades").ActiveSelf(), shown);
        EXPECT_EQ(Part("MaxWeightButton").ActiveSelf(), shown);
        // The track with its ends marked for a first-time player, the thumb pad afterwards.
        EXPECT_EQ(Part("SwipeHint").ActiveSelf(), !shown);
        EXPECT_EQ(Part("JoystickHint").ActiveSelf(), shown);
        EXPECT_TRUE(Part("StoredCoinArea").ActiveInHierarchy());
        EXPECT_TRUE(
            PartOf<engine::TextLabel>("LevelText").Text().ends_with(fmt::format(" {}", clearCount + 1)));
    }
}

TEST_F(HomeWindowTest, AWatchedVideoStartsWithMaxWeightAndUsesTheOfferUpForTheVisit) {
    Start([](SaveData& save) { save.ClearCount = 1; }, engine::AdvertPolicy::Complete);
    // No video has loaded yet.
    EXPECT_FLOAT_EQ(Offer().Alpha(), HomeWindowHandler::GreyedOfferAlpha);
    EXPECT_FALSE(Offer().Interactable());
    RunFor(VideoLoadSeconds + 0.1);
    EXPECT_FLOAT_EQ(Offer().Alpha(), 1.0f);
    ASSERT_TRUE(Offer().Interactable());

    Tap(ScreenCentre("MaxWeightButton"));
    Step(2);
    EXPECT_EQ(log.Count(GameEventType::MaxWeightRVCompleted), 1);
    EXPECT_FLOAT_EQ(Offer().Alpha(), HomeWindowHandler::GreyedOfferAlpha);
    EXPECT_FALSE(Offer().Interactable());
    EXPECT_EQ(log.Count(GameEventType::LevelStart), 0);

    // The next video loads, but the reward was given: the offer stays greyed and asks for none.
    RunFor(VideoLoadSeconds + 0.1);
    ASSERT_TRUE(services->Adverts().IsRewardedVideoAvailable());
    EXPECT_FLOAT_EQ(Offer().Alpha(), HomeWindowHandler::GreyedOfferAlpha);
    EXPECT_FALSE(Offer().Interactable());
    home->OnClickMaxWeightButton();
    Step(2);
    EXPECT_EQ(log.Count(GameEventType::MaxWeightRVCompleted), 1);

    // The next visit to the home screen offers it again.
    Start([](SaveData& save) { save.ClearCount = 2; }, engine::AdvertPolicy::Complete);
    RunFor(VideoLoadSeconds + 0.1);
    EXPECT_TRUE(Offer().Interactable());
}

TEST_F(HomeWindowTest, AVideoClosedEarlyGreysTheOfferAndGivesNothingUntilTheNextLoads) {
    Start([](SaveData& save) { save.ClearCount = 1; }, engine::AdvertPolicy::Abort);
    RunFor(VideoLoadSeconds + 0.1);
    ASSERT_TRUE(Offer().Interactable());
    Tap(ScreenCentre("MaxWeightButton"));
    Step(2);
    EXPECT_EQ(log.Count(GameEventType::MaxWeightRVCompleted), 0);
    EXPECT_FLOAT_EQ(Offer().Alpha(), HomeWindowHandler::GreyedOfferAlpha);
    EXPECT_FALSE(Offer().Interactable());
    // Nothing was given, so another video may still give it.
    RunFor(VideoLoadSeconds + 0.1);
    EXPECT_TRUE(Offer().Interactable());
}

TEST_F(HomeWindowTest, WithoutAVideoTheOfferStaysGreyAndAsksForNone) {
    Start([](SaveData& save) { save.ClearCount = 1; }, engine::AdvertPolicy::Unavailable);
    RunFor(VideoLoadSeconds + 0.1);
    EXPECT_FALSE(Offer().Interactable());
    home->OnClickMaxWeightButton();
    Step(2);
    EXPECT_FALSE(services->Adverts().Showing().has_value());
    EXPECT_EQ(log.Count(GameEventType::MaxWeightRVCompleted), 0);
}

TEST_F(HomeWindowTest, OnlyAPressOffTheButtonsAfterTheSpawnStartsTheRun) {
    Start([](SaveData& save) {
        save.ClearCount = 1;
        save.StoredCoin = 0;
    });
    // Before the character stands at the start.
    Tap(OpenSpot);
    EXPECT_EQ(log.Count(GameEventType::LevelStart), 0);

    InGameEvents::Trigger(GameEventType::PlayerSpawned);
    // Greyed buttons still stop the finger.
    for (const std::string& button : {WeightCard, SpeedCard, std::string("MaxWeightButton")}) {
        Tap(ScreenCentre(button));
        EXPECT_EQ(log.Count(GameEventType::LevelStart), 0) << button;
    }
    // The coin counter, the title and the hint are no targets: a press on them is a press on the road.
    for (const std::string& part :
         {std::string("StoredCoinArea"), std::string("LevelText"), std::string("JoystickHint/Instruction"),
          std::string("JoystickHint/Pad"), std::string("JoystickHint/Finger")}) {
        script->Press(ScreenCentre(part)).Hold(1);
        Step(2);
        EXPECT_FALSE(InputManager::Instance()->PressedOnGui()) << part;
        script->Release();
        Step(2);
    }
    EXPECT_EQ(log.Count(GameEventType::LevelStart), 1);
    EXPECT_FALSE(Part("JoystickHint").ActiveSelf());
    Tap(OpenSpot);
    EXPECT_EQ(log.Count(GameEventType::LevelStart), 1);
}

TEST_F(HomeWindowTest, EachSteeringHintTracesItsWaypointsEveryTwoSeconds) {
    struct Case {
        int32_t clearCount;
        std::string hint;
        // The waypoints, each reached at an equal share of the loop.
        std::vector<std::string> marks;
    };
    for (const Case& c :
         std::vector<Case>{{0, "SwipeHint", {"Left", "Right"}},
                           {1, "JoystickHint", {"Middle", "Left", "BackFromLeft", "Right"}}}) {
        SCOPED_TRACE(c.hint);
        Start([&](SaveData& save) { save.ClearCount = c.clearCount; });
        auto& finger = PartOf<engine::RectTransform>(c.hint + "/Finger");
        // On the screen: the marks and the finger sit in different parents.
        auto at = [](const engine::RectTransform& rect) { return rect.TransformPoint({0.0f, 0.0f}); };
        auto mark = [&](const std::string& name) {
            return at(PartOf<engine::RectTransform>(c.hint + "/FingerPath/" + name));
        };
        // The loop has run for the first frame already.
        const float frameTravel = 20.0f;
        const double share = SteeringHint::LoopSeconds / static_cast<double>(c.marks.size());
        for (const std::string& name : c.marks) {
            EXPECT_NEAR(at(finger).x, mark(name).x, frameTravel) << name;
            EXPECT_NEAR(at(finger).y, mark(name).y, 1.0f) << name;
            RunFor(share);
        }
        // Round the closed path and back at the first waypoint.
        EXPECT_NEAR(at(finger).x, mark(c.marks.front()).x, frameTravel);

        // Starting the run puts the finger back at the start.
        RunFor(0.3);
        home->OnClickStartButton();
        EXPECT_NEAR(at(finger).x, mark(c.marks.front()).x, 1.0f);
    }
}

TEST(MoveNavigationPathTest, AClosedPathVisitsEachWaypointAtItsShareOfTheLength) {
    // Sides of 3, 4 and 5: the corners come at 3/12 and 7/12 of the way.
    const std::vector<engine::Vec2> points{{0.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, 4.0f}};
    struct Case {
        float fraction;
        engine::Vec2 expected;
    };
    for (const Case& c : std::vector<Case>{{0.0f, {0.0f, 0.0f}},
                                           {0.125f, {1.5f, 0.0f}},
                                           {0.25f, {3.0f, 0.0f}},
                                           {7.0f / 12.0f, {3.0f, 4.0f}},
                                           {1.0f, {0.0f, 0.0f}},
                                           {1.5f, {0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.fraction);
        const engine::Vec2 point = SteeringHint::PointOnClosedPath(points, c.fraction);
        EXPECT_NEAR(point.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(point.y, c.expected.y, 1e-4f);
    }
    EXPECT_EQ(SteeringHint::PointOnClosedPath({{2.0f, 5.0f}}, 0.5f), (engine::Vec2{2.0f, 5.0f}));
}

}  // namespace
}  // namespace game::testing
