#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/frame/GameEventType.h"
#include "game/frame/TagName.h"
#include "game/ui/menus/SkinDisplay.h"
#include "game/ui/menus/WindowFader.h"
#include "game/ui/play/SkinProgressWindowHandler.h"
#include "tests/game/support/GameEventLog.h"
#include "tests/game/ui/play/EndWindowFixture.h"

namespace game::testing {

// The settings' gift list is 2, 1, 4, 3 and a level adds 25.
class SkinProgressWindowTest : public EndWindowFixture {
protected:
    SkinProgressWindowTest() { withSkinProgress = true; }

    void StartAt(int32_t progress, std::vector<int32_t> owned = {0}) {
        Start(false, [progress, owned](SaveData& save) {
            save.CurrentSkinGiftProgress = progress;
            save.NextBarbellSkinIndexInGiftProgress = 2;
            save.UnlockedCommonBarbellSkins = owned;
        });
    }
    engine::SceneObject& Window() { return skinProgress->GetSceneObject(); }
    void Show() {
        WindowFader(true).Fade(Window(), true, 0.0f, 0.0f);
        runtime->Step();
    }
    // The bar's delay and count, with a frame to spare.
    static double ProgressWindowDelay() {
        return SkinProgressWindowHandler::ProgressDelay + SkinProgressWindowHandler::ProgressSeconds + 0.1;
    }
    std::string ProgressText() { return Text(Window(), "ProgressText"); }
    bool Shown(std::string_view path) { return IsShown(Find(Window(), path)->GetSceneObject()); }
    bool StageFilmed() {
        return runtime->FindWithTag(TagName::SKIN_DISPLAY)
            ->GetComponentInChildren<engine::Camera>(/*includeInactive=*/true)
            ->Enabled();
    }
};

namespace {

TEST_F(SkinProgressWindowTest, AFullBarPresentsTheGiftAndUseWearsItAtOnce) {
    StartAt(75);
    EXPECT_EQ(ProgressText(), "75%");
    InGameEvents::Trigger(GameEventType::LevelClear);
    Show();
    EXPECT_EQ(Save().CurrentSkinGiftProgress, 0);
    EXPECT_EQ(Save().UnlockedCommonBarbellSkins, (std::vector<int32_t>{0, 2}));
    EXPECT_FALSE(Shown("Answers"));

    runtime->RunFor(ProgressWindowDelay());
    EXPECT_EQ(ProgressText(), "Unlocked!");
    EXPECT_TRUE(Shown("Answers"));
    EXPECT_FALSE(Shown("Onward"));
    EXPECT_FALSE(Shown("Progress"));
    EXPECT_TRUE(Shown("SkinDisplayRawImage"));
    EXPECT_TRUE(Shown("RadialGlow"));
    EXPECT_TRUE(StageFilmed());

    GameEventLog events;
    Click(Window(), "Answers/UseButton");
    Click(Window(), "Answers/UseButton");
    EXPECT_EQ(Save().CurrentBarbellSkinIndex, 2);
    EXPECT_EQ(events.Count(GameEventType::BarbellSkinChanged), 1);
    ASSERT_TRUE(runtime->RunUntil([&] { return mainBuilds == 2; }, 3.0)) << "the cleared level goes on";
}

TEST_F(SkinProgressWindowTest, APartBarCountsUpAndContinuesToTheNextLevel) {
    StartAt(25);
    InGameEvents::Trigger(GameEventType::LevelClear);
    Show();
    runtime->RunFor(ProgressWindowDelay());
    EXPECT_EQ(ProgressText(), "50%");
    EXPECT_EQ(Save().CurrentSkinGiftProgress, 50);
    EXPECT_TRUE(Shown("Onward"));
    EXPECT_FALSE(Shown("Answers"));
    Click(Window(), "Onward/ContinueButton");
    ASSERT_TRUE(runtime->RunUntil([&] { return mainBuilds == 2; }, 3.0));
}

TEST_F(SkinProgressWindowTest, BeforeAClearTheBarStandsStillAndContinueClosesTheWindow) {
    StartAt(75);
    Show();
    Show();
    runtime->RunFor(ProgressWindowDelay());
    EXPECT_EQ(ProgressText(), "75%");
    EXPECT_EQ(Save().CurrentSkinGiftProgress, 75);
    EXPECT_EQ(Save().UnlockedCommonBarbellSkins, std::vector<int32_t>{0});
    EXPECT_TRUE(Shown("Onward"));

    Click(Window(), "Onward/ContinueButton");
    runtime->RunFor(0.5);
    EXPECT_EQ(Alpha(Window()), 0.0f);
    EXPECT_EQ(mainBuilds, 1) << "nothing was cleared to go on from";
}

TEST_F(SkinProgressWindowTest, WithEveryGiftOwnedTheBarHidesButTheWayOnStays) {
    StartAt(50, {0, 1, 2, 3, 4});
    InGameEvents::Trigger(GameEventType::LevelClear);
    Show();
    runtime->RunFor(ProgressWindowDelay());
    EXPECT_FALSE(Shown("Progress"));
    EXPECT_TRUE(Shown("Onward"));
    EXPECT_EQ(Save().CurrentSkinGiftProgress, 50);
}

}  // namespace
}  // namespace game::testing
