#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/course/EnterDoorText.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/ui/play/MoveNavigationVerticalFlick.h"
#include "game/ui/play/PraiseText.h"
#include "game/ui/play/SaveFailureBanner.h"
#include "tests/game/ui/play/HudFixture.h"

namespace game::testing {
namespace {

using E = GameEventType;

class NoticeWindowTest : public HudFixture {
protected:
    std::vector<engine::SceneObject*> Notices(const std::string& name, bool activeOnly = true) {
        std::vector<engine::SceneObject*> found;
        for (engine::Transform* child : Find(*noticeWindow, "SafeArea")->GetTransform().Children()) {
            engine::SceneObject& object = child->GetSceneObject();
            if (object.Name() == name && (!activeOnly || object.ActiveSelf())) {
                found.push_back(&object);
            }
        }
        return found;
    }
    static std::string TextOf(engine::SceneObject& notice) {
        return notice.GetComponentInChildren<engine::TextLabel>(true)->Text();
    }
    static SaveFailureBanner& BannerOf(engine::SceneObject& window) {
        return *Find(window, "SaveFailureBanner")->GetComponent<SaveFailureBanner>();
    }
    // A directory where the store writes its temporary file fails every save of the record, even
    // for a user whom no permission stops; removing it lets saves through again.
    void BlockSaves(bool blocked) {
        const std::filesystem::path temporary = data.Path() / fmt::format("SaveData.json.{}.tmp", ::getpid());
        if (blocked) {
            std::filesystem::create_directories(temporary);
        } else {
            std::filesystem::remove(temporary);
        }
    }
    // The application goes to the background, which saves, and comes back.
    void PauseAndResume() {
        runtime->SendApplicationPause(true);
        runtime->SendApplicationPause(false);
        Step();
    }
};

TEST_F(NoticeWindowTest, PraiseLabelsOverlapEachRunningItsOwnAnimation) {
    StartWindows(4);
    InGameEvents::Trigger(E::GotManyPlates);
    RunFor(0.5);
    InGameEvents::Trigger(E::GotManyPlates);
    RunFor(0.05);
    std::vector<engine::SceneObject*> shown = Notices("PraiseText");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_GT(shown[0]->GetTransform().LocalScale().x, 0.99f) << "the first has popped in";
    EXPECT_LT(shown[1]->GetTransform().LocalScale().x, 0.9f) << "the second is still growing";

    const std::vector<std::string> praise{"Nice!", "Wow!", "Awesome!", "Bigger!", "Stronger!"};
    for (engine::SceneObject* label : shown) {
        EXPECT_NE(std::ranges::find(praise, TextOf(*label)), praise.end()) << TextOf(*label);
    }

    RunFor(0.95);
    EXPECT_EQ(Notices("PraiseText").size(), 1u) << "the first is done after 1.4 s";
    RunFor(0.5);
    EXPECT_TRUE(Notices("PraiseText").empty());
    EXPECT_EQ(Notices("PraiseText", false).size(), 2u) << "labels are not reused";
}

TEST_F(NoticeWindowTest, PraiseRisesAndFadesAfterPoppingIn) {
    StartWindows(4);
    InGameEvents::Trigger(E::DestructWall);
    Step();
    engine::SceneObject& label = *Notices("PraiseText").front();
    const std::vector<std::string> praise{"Super Power!", "Nice Hit!", "Super Hero!"};
    EXPECT_NE(std::ranges::find(praise, TextOf(label)), praise.end()) << TextOf(label);
    auto& rect = *label.GetComponent<engine::RectTransform>();
    const float startY = rect.AnchoredPosition().y;
    RunFor(PraiseText::PopSeconds + PraiseText::RiseSeconds - 0.05);
    EXPECT_NEAR(rect.AnchoredPosition().y - startY, PraiseText::Rise, 6.0f);
    EXPECT_LT(label.GetComponentInChildren<engine::TextLabel>()->GetColor().a, 0.5f);
}

TEST_F(NoticeWindowTest, DoorBannersTellGoodFromBadAndGo) {
    StartWindows(4);
    InGameEvents::Trigger(E::EnteredGoodDoor);
    InGameEvents::Trigger(E::EnteredBadDoor);
    Step();
    std::vector<engine::SceneObject*> banners = Notices("EnterDoorText");
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(TextOf(*banners[0]), EnterDoorText::GoodText);
    EXPECT_EQ(TextOf(*banners[1]), EnterDoorText::BadText);
    RunFor(2.1);
    EXPECT_TRUE(Notices("EnterDoorText").empty());
}

TEST_F(NoticeWindowTest, AdCreativeModePutsNoticesOnTheWindowItself) {
    StartWindows(4, {.adCreativeMode = true});
    InGameEvents::Trigger(E::GotManyPlates);
    Step();
    EXPECT_TRUE(Notices("PraiseText").empty());
    EXPECT_NE(noticeWindow->GetTransform().Find("PraiseText"), nullptr);
}

TEST_F(NoticeWindowTest, NoticesNeverStopAFinger) {
    StartWindows(4);
    InGameEvents::Trigger(E::GotManyPlates);
    InGameEvents::Trigger(E::EnteredGoodDoor);
    RunFor(0.5);
    const engine::EventSystem& events = *engine::EventSystem::Current();
    for (engine::SceneObject* notice : {Notices("PraiseText").front(), Notices("EnterDoorText").front()}) {
        EXPECT_FALSE(events.IsPointerOverInterface(ScreenCenter(*notice))) << notice->Name();
    }
}

TEST_F(NoticeWindowTest, AFailedSaveShowsItsBannerUntilASaveGoesThrough) {
    StartWindows(4);
    SaveFailureBanner& banner = BannerOf(*noticeWindow);
    EXPECT_FALSE(banner.IsShown());

    BlockSaves(true);
    PauseAndResume();
    EXPECT_TRUE(banner.IsShown()) << "the player comes back to a game whose progress is not on the disk";
    EXPECT_EQ(Part<engine::TextLabel>(*noticeWindow, "SaveFailureText").Text(), "Not saved");
    EXPECT_FALSE(engine::EventSystem::Current()->IsPointerOverInterface(
        ScreenCenter(*Find(*noticeWindow, "SaveFailureStrip"))))
        << "the banner never stops the steering finger";

    // The main scene's next build (a reload saves first) shows it from its first frame.
    {
        engine::Runtime::BuildScope scope(*runtime);
        NoticeWindowTemplate().Build(AddWindowRoot(Ui(), "NextNoticeWindow", false));
    }
    Step();
    EXPECT_TRUE(BannerOf(*Find(Ui(), "NextNoticeWindow")).IsShown());

    BlockSaves(false);
    PauseAndResume();
    EXPECT_FALSE(banner.IsShown());
}

TEST_F(NoticeWindowTest, TheFlickHintShowsItsLoopOnceForThreeSecondsWhenAsked) {
    StartWindows(0);
    auto& flick = Part<MoveNavigationVerticalFlick>(*noticeWindow, "FlickHint");
    auto& group = Part<engine::CanvasGroup>(*noticeWindow, "FlickHint");
    auto& finger = Part<engine::RectTransform>(*noticeWindow, "Finger");
    const float restY = finger.AnchoredPosition().y;
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.BlocksRaycasts());
    // Nothing in the run asks for it.
    InGameEvents::Trigger(E::LevelStart);
    RunFor(1.0);
    EXPECT_EQ(group.Alpha(), 0.0f);

    flick.StartRoutine(flick.Show());
    EXPECT_EQ(group.Alpha(), 1.0f);
    RunFor(MoveNavigationVerticalFlick::FlickSeconds);
    EXPECT_NEAR(finger.AnchoredPosition().y, MoveNavigationVerticalFlick::FlickDepth, 1.0f);
    RunFor(MoveNavigationVerticalFlick::TipSeconds);
    EXPECT_NEAR(finger.GetTransform().LocalEulerAngles().z, 360.0f + MoveNavigationVerticalFlick::TipDegrees,
                1.0f);
    // After its rest the loop starts again from where the finger began.
    RunFor(MoveNavigationVerticalFlick::RestSeconds + 0.02);
    EXPECT_NEAR(finger.AnchoredPosition().y, restY, 4.0f);

    RunFor(MoveNavigationVerticalFlick::ShownSeconds);
    EXPECT_EQ(group.Alpha(), 0.0f);
    // Asked again, it stays hidden.
    flick.StartRoutine(flick.Show());
    RunFor(0.1);
    EXPECT_EQ(group.Alpha(), 0.0f);
}

}  // namespace
}  // namespace game::testing
