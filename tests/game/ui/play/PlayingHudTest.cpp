#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/course/Barbell.h"
#include "game/course/BarbellTemplate.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/ui/play/PowerGauge.h"
#include "game/ui/play/widgets/SquaredButton.h"
#include "game/ui/play/widgets/StoredCoinArea.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/ui/play/HudFixture.h"

namespace game::testing {
namespace {

using E = GameEventType;

class PlayingHudTest : public HudFixture {
protected:
    // A character at the spawn point and a goal line ahead of it, as a level has them.
    engine::SceneObject& SpawnRun(float goalZ) {
        engine::SceneObject& player = main->CreateObject("Player");
        player.SetTag(TagName::PLAYER);
        engine::SceneObject& goal = main->CreateObject("GoalLine");
        goal.SetTag(TagName::GOAL_LINE);
        goal.GetTransform().SetPosition({0.0f, 0.0f, goalZ});
        engine::SceneObject& point = player.CreateChild("StackUIPos");
        point.SetTag(TagName::STACK_UIPOS);
        point.GetTransform().SetLocalPosition({0.0f, 2.5f, 0.0f});
        InGameEvents::Trigger(E::PlayerSpawned);
        return player;
    }
    float Progress() { return Find(*playingWindow, "Fill")->GetTransform().LocalScale().x; }
    engine::CanvasGroup& Group(const std::string& name) {
        return Part<engine::CanvasGroup>(*playingWindow, name);
    }
    // Where the main camera shows a world point, in screen pixels.
    engine::Vec2 SeenAt(const engine::Vec3& world) const {
        const engine::Vec3 viewport = mainCamera->WorldToViewportPoint(world, ScreenSize.x / ScreenSize.y);
        return {viewport.x * ScreenSize.x, viewport.y * ScreenSize.y};
    }
    // The labels of that name made at run time under `parent` (the safe area unless told).
    std::vector<engine::SceneObject*> Labels(const std::string& name, engine::SceneObject* parent = nullptr) {
        std::vector<engine::SceneObject*> found;
        parent = parent ? parent : Find(*playingWindow, "SafeArea");
        for (engine::Transform* child : parent->GetTransform().Children()) {
            if (child->GetSceneObject().Name() == name) {
                found.push_back(&child->GetSceneObject());
            }
        }
        return found;
    }
};

TEST_F(PlayingHudTest, LevelTextsNameTheLevelBeingPlayedAndTheNext) {
    StartWindows(4);
    EXPECT_EQ(HudText("LevelText").Text(), "") << "empty until the stage is loaded";
    InGameEvents::Trigger(E::StageLoaded);
    EXPECT_EQ(HudText("LevelText").Text(), "Stage 5");
    EXPECT_EQ(Part<engine::TextLabel>(*Find(*playingWindow, "NowLevel"), "Number").Text(), "5");
    EXPECT_EQ(Part<engine::TextLabel>(*Find(*playingWindow, "NextLevel"), "Number").Text(), "6");
    EXPECT_TRUE(Find(*playingWindow, "ReloadButton")->ActiveSelf());
}

// The home window shows the same number for the same record (HomeWindowTest).
TEST_F(PlayingHudTest, TheLargestClearCountStillNamesTheNextLevelsUp) {
    StartWindows(INT32_MAX);
    InGameEvents::Trigger(E::StageLoaded);
    EXPECT_EQ(HudText("LevelText").Text(), "Stage 2147483648");
    EXPECT_EQ(Part<engine::TextLabel>(*Find(*playingWindow, "NowLevel"), "Number").Text(), "2147483648");
    EXPECT_EQ(Part<engine::TextLabel>(*Find(*playingWindow, "NextLevel"), "Number").Text(), "2147483649");
}

TEST_F(PlayingHudTest, AFirstTimePlayerSeesNoReloadButton) {
    StartWindows(0);
    EXPECT_FALSE(Find(*playingWindow, "ReloadButton")->ActiveSelf());
}

TEST_F(PlayingHudTest, ProgressBarRunsFromSpawnToGoalAndFreezesThere) {
    StartWindows(4);
    engine::SceneObject& player = SpawnRun(100.0f);
    EXPECT_FLOAT_EQ(Progress(), 0.0f);
    player.GetTransform().SetPosition({0.0f, 0.0f, 50.0f});
    Step();
    EXPECT_FLOAT_EQ(Progress(), 0.5f);

    InGameEvents::Trigger(E::PlayerReachGoal);
    player.GetTransform().SetPosition({0.0f, 0.0f, 80.0f});
    Step();
    EXPECT_FLOAT_EQ(Progress(), 0.5f);
}

TEST_F(PlayingHudTest, ProgressBarStaysOnItsTrackAndStopsWithoutACharacter) {
    StartWindows(4);
    engine::SceneObject& player = SpawnRun(100.0f);
    player.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    Step();
    EXPECT_FLOAT_EQ(Progress(), 0.0f) << "backing off the spawn point never draws a negative bar";
    player.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    Step();
    runtime->Destroy(player);
    Step(2);
    EXPECT_FLOAT_EQ(Progress(), 0.3f);
}

TEST_F(PlayingHudTest, PickedCoinsCountUpOnTheCounterButNotInTheSaveData) {
    StartWindows(4);
    auto& counter = Part<StoredCoinArea>(*playingWindow, "StoredCoinArea");
    counter.Refresh();
    for (int coin = 0; coin < 7; ++coin) {
        InGameEvents::Trigger(E::CoinPicked);
    }
    Step();
    EXPECT_EQ(HudText("CoinText").Text(), "27");
    EXPECT_EQ(Save().StoredCoin, StoredCoins);
}

TEST_F(PlayingHudTest, ComboCountsTheBlowsOfAPhase) {
    StartWindows(4);
    EXPECT_FLOAT_EQ(Group("Combo").Alpha(), 0.0f);
    for (int blow = 0; blow < 3; ++blow) {
        InGameEvents::Trigger(E::BlowEnemy);
    }
    EXPECT_FLOAT_EQ(Group("Combo").Alpha(), 1.0f);
    EXPECT_EQ(HudText("ComboText").Text(), "x3\nChain!");
}

TEST_F(PlayingHudTest, AQuickSecondBlowRestartsThePulseFromRest) {
    StartWindows(4);
    engine::Transform& combo = Find(*playingWindow, "ComboText")->GetTransform();
    InGameEvents::Trigger(E::BlowEnemy);
    RunFor(0.03);
    const float swollen = combo.LocalScale().x;
    ASSERT_GT(swollen, 1.05f);
    InGameEvents::Trigger(E::BlowEnemy);
    Step();
    EXPECT_LT(combo.LocalScale().x, swollen) << "the second pulse starts again from scale 1";
    RunFor(0.2);
    EXPECT_FLOAT_EQ(combo.LocalScale().x, 1.0f) << "and settles back at rest";
}

TEST_F(PlayingHudTest, ComboGoesAfterThePhaseAndComesBackForTheNext) {
    StartWindows(4);
    InGameEvents::Trigger(E::BlowEnemy);
    InGameEvents::Trigger(E::BlowEnemy);
    InGameEvents::Trigger(E::FightEnemiesPhaseEnded);
    RunFor(1.5);
    EXPECT_TRUE(Find(*playingWindow, "ComboText")->ActiveSelf()) << "still fading";
    RunFor(0.7);
    EXPECT_FALSE(Find(*playingWindow, "ComboText")->ActiveSelf());

    // A revived character fights the phase again: the count starts over and shows.
    InGameEvents::Trigger(E::BlowEnemy);
    EXPECT_TRUE(Find(*playingWindow, "ComboText")->ActiveSelf());
    EXPECT_FLOAT_EQ(HudText("ComboText").GetColor().a, 1.0f);
    EXPECT_EQ(HudText("ComboText").Text(), "x1\nChain!");
}

TEST_F(PlayingHudTest, FightBannerPopsHoldsFadesAndResets) {
    StartWindows(4);
    engine::TextLabel& banner = HudText("FightThemAllText");
    EXPECT_FLOAT_EQ(banner.GetTransform().LocalScale().x, 0.0f);
    InGameEvents::Trigger(E::FightEnemiesPhaseStarted);
    RunFor(1.0);
    EXPECT_NEAR(banner.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(banner.GetColor().a, 1.0f);
    RunFor(1.6);
    EXPECT_LT(banner.GetColor().a, 1.0f);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(banner.GetTransform().LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(banner.GetColor().a, 1.0f);
}

TEST_F(PlayingHudTest, EndRunMultiplierShowsPulsesAndFadesAfterTheRun) {
    StartWindows(4);
    engine::CanvasGroup& group = Group("BonusMultiplier");
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    hud->UpdateFightEndMultiplierText(12);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(HudText("BonusMultiplierText").Text(), "x12");
    InGameEvents::Trigger(E::FightEnemiesGameNormalEnded);
    RunFor(3.5);
    EXPECT_GT(group.Alpha(), 0.0f);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}

struct HintCase {
    int32_t clearCount;
    bool shown;
};

class FirstTimeHintTest : public PlayingHudTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(FirstTimeHintTest, HintsShowForFiveSecondsOnlyBeforeTheFirstClearEachTakingOverFromTheLast) {
    StartWindows(GetParam().clearCount);
    const auto expectShown = [&](const char* shownHint) {
        for (const char* name : {"OnboardingCollectWeights", "OnboardingFightPhase", "OnboardingEndGame"}) {
            const bool shown = GetParam().shown && std::string_view(name) == shownHint;
            EXPECT_FLOAT_EQ(HudText(name).GetColor().a, shown ? 1.0f : 0.0f) << name;
        }
    };
    InGameEvents::Trigger(E::LevelStart);
    RunFor(0.4);
    expectShown("OnboardingCollectWeights");
    InGameEvents::Trigger(E::FightEnemiesPhaseStarted);
    RunFor(2.0);
    InGameEvents::Trigger(E::ShouldShowEndGameOnboardingText);
    RunFor(0.4);
    expectShown("OnboardingEndGame");
    // The full time counts from the hint's own start, not from the one it replaced.
    RunFor(4.2);
    expectShown("OnboardingEndGame");
    RunFor(1.0);
    for (const char* name : {"OnboardingCollectWeights", "OnboardingFightPhase", "OnboardingEndGame"}) {
        EXPECT_FLOAT_EQ(HudText(name).GetColor().a, 0.0f) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(ClearCounts, FirstTimeHintTest,
                         ::testing::Values(HintCase{0, true}, HintCase{1, false}, HintCase{4, false}));

// The ad-creative mode puts the labels on the window itself, whose rect is not the safe area's.
class StackPointLabelTest : public PlayingHudTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StackPointLabelTest, PopsWhereTheCameraSeesTheBarPunchesAndGoes) {
    const bool adCreative = GetParam();
    StartWindows(4, {.adCreativeMode = adCreative});
    engine::SceneObject& player = SpawnRun(100.0f);
    Step();
    hud->ShowStackPointUI(5);
    engine::SceneObject* parent = adCreative ? playingWindow : nullptr;
    ASSERT_EQ(Labels("StackPointText", parent).size(), 1u);
    engine::SceneObject& label = *Labels("StackPointText", parent).front();
    EXPECT_EQ(Part<engine::TextLabel>(label, "Text").Text(), "+5");
    // Over the bar's point, clear of the plates: the canvas is at its reference size, so a canvas
    // unit is a pixel.
    const engine::Vec2 seen = SeenAt(player.GetTransform().Find("StackUIPos")->Position()) +
                              engine::Vec2{0.0f, PlayingWindowHandler::StackPointAbove};
    const engine::Vec2 placed = ScreenCenter(label);
    EXPECT_NEAR(placed.x, seen.x, 0.5f);
    EXPECT_NEAR(placed.y, seen.y, 0.5f);

    // It swells past its size, then settles at it.
    float largest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        largest = std::max(largest, label.GetTransform().LocalScale().x);
    }
    EXPECT_GT(largest, 1.3f);
    EXPECT_NEAR(label.GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_GT(ScreenCenter(label).y, seen.y) << "rising";

    RunFor(PlayingWindowHandler::StackPointSeconds);
    EXPECT_TRUE(Labels("StackPointText", parent).empty()) << "gone, not just hidden";
}

INSTANTIATE_TEST_SUITE_P(BuildModes, StackPointLabelTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AdCreative" : "Normal";
                         });

// On the character's barbell the "+N" pops over both ends of the bar, where the outermost plates
// are; however many pickups come, every label goes when its show is over.
TEST_F(PlayingHudTest, StackPointLabelsPopOverBothEndsOfTheBarbellAndNoneStays) {
    StartWindows(4);
    engine::SceneObject& player = main->CreateObject("Player");
    player.SetTag(TagName::PLAYER);
    auto& barbell = *runtime
                         ->Instantiate(BarbellTemplate(), {0.0f, 1.5f, 0.0f}, engine::IdentityRotation,
                                       &player.GetTransform())
                         .GetComponent<Barbell>();
    barbell.Place(6);
    InGameEvents::Trigger(E::PlayerSpawned);
    Step();

    hud->ShowStackPointUI(2);
    const std::vector<engine::SceneObject*> labels = Labels("StackPointText");
    ASSERT_EQ(labels.size(), 2u);
    const engine::Vec3 lift =
        barbell.GetTransform().Find("StackUIPos")->Position() - barbell.GetTransform().Position();
    for (size_t i = 0; i < labels.size(); ++i) {
        const engine::Vec2 end = SeenAt(barbell.PlateEnd(i == 0) + lift) +
                                 engine::Vec2{0.0f, PlayingWindowHandler::StackPointAbove};
        EXPECT_NEAR(ScreenCenter(*labels[i]).x, end.x, 0.5f) << (i == 0 ? "left" : "right");
        EXPECT_NEAR(ScreenCenter(*labels[i]).y, end.y, 0.5f) << (i == 0 ? "left" : "right");
    }
    EXPECT_LT(ScreenCenter(*labels[0]).x, ScreenCenter(*labels[1]).x - 100.0f);

    for (int pickup = 0; pickup < 20; ++pickup) {
        hud->ShowStackPointUI(1);
        Step();
    }
    RunFor(PlayingWindowHandler::StackPointSeconds + 0.1);
    EXPECT_TRUE(Labels("StackPointText").empty());
}

TEST_F(PlayingHudTest, StackPointLabelsNeedAPointToShowAt) {
    StartWindows(4);
    hud->ShowStackPointUI(3);
    Step();
    EXPECT_TRUE(Labels("StackPointText").empty());
    EXPECT_EQ(hud->StackPointText(), "+3");
}

TEST_F(PlayingHudTest, CollectedCoinFliesToTheCounterAndGoes) {
    StartWindows(4);
    Step();
    hud->ShowCoinCorrectUI({1.0f, 1.0f, 10.0f});
    ASSERT_EQ(Labels("CoinCorrectImage").size(), 1u);
    engine::SceneObject& icon = *Labels("CoinCorrectImage").front();
    const engine::Vec2 counter = ScreenCenter(*Find(*playingWindow, "CoinIcon"));
    const float startDistance = glm::length(ScreenCenter(icon) - counter);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1.4f);
    RunFor(PlayingWindowHandler::CoinFlightSeconds - 0.05);
    ASSERT_EQ(Labels("CoinCorrectImage").size(), 1u);
    EXPECT_LT(glm::length(ScreenCenter(icon) - counter), startDistance * 0.25f);
    RunFor(0.1);
    EXPECT_TRUE(Labels("CoinCorrectImage").empty());
}

TEST_F(PlayingHudTest, TheReloadButtonIsASquareButtonThatReloadsTheLevel) {
    StartWindows(4);
    auto& reload = Part<SquaredButton>(*playingWindow, "ReloadButton");
    Save().StoredCoin = 77;
    Tap(*reload.GetComponent<engine::RectTransform>());
    // A reload stores the record before it leaves the scene.
    EXPECT_EQ(nlohmann::json::parse(engine::testing::ReadText(data.Path() / "SaveData.json"))["StoredCoin"],
              77);
    RunFor(SquaredButton::TapSeconds);
    EXPECT_LT(reload.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(PlayingHudTest, ThePowerGaugeStaysTransparentAndReportsNoPowerAtOnce) {
    StartWindows(4);
    engine::SceneObject* panel = Find(*playingWindow, "PowerGauge");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Tag(), TagName::POWER_GAUGE);
    EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);

    std::vector<float> reported;
    panel->GetComponent<PowerGauge>()->Show([&](float power) { reported.push_back(power); });
    EXPECT_EQ(reported, std::vector<float>{0.0f});
    InGameEvents::Trigger(E::LevelStart);
    RunFor(1.0);
    EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
}

TEST_F(PlayingHudTest, OnlyTheReloadButtonStopsAFinger) {
    StartWindows(4);
    InGameEvents::Trigger(E::StageLoaded);
    InGameEvents::Trigger(E::BlowEnemy);
    InGameEvents::Trigger(E::FightEnemiesPhaseStarted);
    hud->UpdateFightEndMultiplierText(8);
    RunFor(0.7);
    const engine::RectTransform& reload = Part<engine::RectTransform>(*playingWindow, "ReloadButton");
    const engine::EventSystem& events = *engine::EventSystem::Current();
    for (float y = 10.0f; y < ScreenSize.y; y += 40.0f) {
        for (float x = 10.0f; x < ScreenSize.x; x += 40.0f) {
            ASSERT_EQ(events.IsPointerOverInterface({x, y}), reload.ContainsScreenPoint({x, y}))
                << "at " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace game::testing
