#include <gtest/gtest.h>

#include "game/frame/DevelopmentBuild.h"
#include "game/frame/GameEventType.h"
#include "game/ui/play/FailedWindowHandler.h"
#include "game/ui/play/ReviveWindowHandler.h"
#include "tests/game/support/GameEventLog.h"
#include "tests/game/ui/play/EndWindowFixture.h"

namespace game::testing {
namespace {

class FailedWindowTest : public EndWindowFixture {
protected:
    FailedWindowTest() { FailedWindowHandler::FailedCount = 0; }
    ~FailedWindowTest() override { FailedWindowHandler::FailedCount = 0; }

    engine::SceneObject& Window() { return failed->GetSceneObject(); }
    // What the window lays out inside the screen's safe area.
    engine::SceneObject& Parts() { return Find(Window(), "SafeArea/Margins")->GetSceneObject(); }
    engine::SceneObject& ReviveButton() { return Find(Parts(), "ReviveButton")->GetSceneObject(); }
    engine::CanvasGroup& ReviveGroup() { return *ReviveButton().GetComponent<engine::CanvasGroup>(); }
    engine::SceneObject& DebugReviveButton() { return Find(Parts(), "DebugReviveButton")->GetSceneObject(); }

    // A death, then the window 1 s later with its fade.
    void Die() {
        InGameEvents::Trigger(GameEventType::PlayerDeath);
        ASSERT_TRUE(runtime->RunUntil([&] { return Alpha(Window()) >= 1.0f; }, 2.0));
    }
    void Retry() {
        const int builds = mainBuilds;
        Click(Parts(), "RetryPanel/RetryButton");
        ASSERT_TRUE(runtime->RunUntil([&] { return mainBuilds > builds; }, 2.0));
        runtime->Step();
    }
};

TEST_F(FailedWindowTest, EveryThirdFailureShowsAnInterstitialAndStartsTheCountAgain) {
    Start();
    Die();
    EXPECT_FALSE(ShowingAdvert().has_value());
    Retry();
    Die();
    EXPECT_FALSE(ShowingAdvert().has_value());
    Retry();
    Die();
    ASSERT_EQ(ShowingAdvert(), engine::AdvertKind::Interstitial);
    EXPECT_EQ(FailedWindowHandler::FailedCount, 3);
    FinishAdvert(false);
    EXPECT_EQ(FailedWindowHandler::FailedCount, 0);

    Retry();
    Die();
    EXPECT_FALSE(ShowingAdvert().has_value());
    EXPECT_EQ(FailedWindowHandler::FailedCount, 1);
}

TEST_F(FailedWindowTest, ARevivedLevelOffersNoSecondRevive) {
    Start();
    GameEventLog events;
    Die();
    ASSERT_TRUE(IsShown(ReviveButton()));
    EXPECT_TRUE(ReviveGroup().Interactable());

    Click(Parts(), "ReviveButton");
    ASSERT_EQ(ShowingAdvert(), engine::AdvertKind::RewardedVideo);
    FinishAdvert(true);
    EXPECT_EQ(events.Count(GameEventType::NeedsRevive), 1);
    EXPECT_TRUE(failed->AlreadyRevived());
    EXPECT_EQ(Alpha(Window()), 0.0f);
    EXPECT_EQ(Alpha(UiWindow("PlayingWindow")), 1.0f);
    EXPECT_FALSE(Window().GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
    EXPECT_FALSE(IsShown(ReviveButton()));

    Die();
    EXPECT_FALSE(IsShown(ReviveButton()));
}

TEST_F(FailedWindowTest, TheRetryPanelReplaysTheLevelFromItsStartWithTheReviveOnOfferAgain) {
    Start();
    ASSERT_NE(Find(Parts(), "RetryPanel")->GetSceneObject().GetComponent<ReviveWindowHandler>(), nullptr);
    Die();
    Click(Parts(), "ReviveButton");
    FinishAdvert(true);
    Die();
    ASSERT_FALSE(IsShown(ReviveButton()));

    Retry();
    EXPECT_EQ(mainBuilds, 2);
    EXPECT_EQ(Save().ClearCount, 0);
    EXPECT_EQ(Alpha(Window()), 0.0f);
    EXPECT_FALSE(failed->AlreadyRevived());
    Die();
    EXPECT_TRUE(IsShown(ReviveButton()));
}

TEST_F(FailedWindowTest, DevelopmentBuildsOfferADebugReviveThatLeavesTheVideoReviveOnOffer) {
    Start();
    GameEventLog events;
    Die();
    ASSERT_EQ(IsShown(DebugReviveButton()), DevelopmentBuild::IsOn());
    if (!DevelopmentBuild::IsOn()) {
        return;
    }
    Click(Parts(), "DebugReviveButton");
    runtime->Step();
    EXPECT_EQ(events.Count(GameEventType::NeedsRevive), 1);
    EXPECT_EQ(Alpha(Window()), 0.0f);
    EXPECT_EQ(Alpha(UiWindow("PlayingWindow")), 1.0f);
    EXPECT_FALSE(failed->AlreadyRevived());

    Die();
    EXPECT_TRUE(IsShown(ReviveButton()));
}

TEST_F(FailedWindowTest, AVideoClosedEarlyLeavesTheWindowWithTheReviveGreyedAndRetryWorking) {
    Start();
    GameEventLog events;
    Die();
    Click(Parts(), "ReviveButton");
    FinishAdvert(false);
    EXPECT_EQ(events.Count(GameEventType::NeedsRevive), 0);
    EXPECT_EQ(Alpha(Window()), 1.0f);
    EXPECT_FLOAT_EQ(ReviveGroup().Alpha(), 0.4f);
    EXPECT_FALSE(ReviveGroup().Interactable());
    Retry();
    EXPECT_EQ(mainBuilds, 2);
}

}  // namespace
}  // namespace game::testing
