#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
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

TEST_F(NoticeWindowTest, PraiseWaitsForThePraiseBeforeItToFinish) {
    StartWindows(4);
    InGameEvents::Trigger(E::GotManyPlates);
    RunFor(0.5);
    InGameEvents::Trigger(E::GotManyPlates);
    RunFor(0.05);
    ASSERT_EQ(Notices("PraiseText").size(), 1u) << "one slot: the second waits";
    EXPECT_EQ(Notices("PraiseText", false).size(), 1u) << "and is not made yet";

    RunFor(0.9);
    std::vector<engine::SceneObject*> shown = Notices("PraiseText");
    ASSERT_EQ(shown.size(), 1u) << "the first is done after 1.4 s and the second takes the slot";
    const std::vector<std::string> praise{"Nice!", "Wow!", "Awesome!", "Bigger!", "Stronger!"};
    EXPECT_NE(std::ranges::find(praise, TextOf(*shown.front())), praise.end()) << TextOf(*shown.front());
    EXPECT_LT(shown.front()->GetTransform().LocalScale().x, 0.9f) << "it pops in from the start";
    RunFor(1.45);
    EXPECT_TRUE(Notices("PraiseText").empty());
    EXPECT_EQ(Notices("PraiseText", false).size(), 2u) << "labels are not reused";
}

TEST_F(NoticeWindowTest, NoticesTakeTurnsInTheirOrderAndStalePraiseIsDropped) {
    StartWindows(4);
    InGameEvents::Trigger(E::EnteredBadDoor);
    RunFor(0.1);
    // A wall smashed and plates gathered right behind the door: both wait for the banner's 2 s.
    InGameEvents::Trigger(E::DestructWall);
    InGameEvents::Trigger(E::GotManyPlates);
    InGameEvents::Trigger(E::EnteredGoodDoor);

    const auto shownNow = [&] {
        std::vector<std::string> shown;
        for (const char* kind : {"PraiseText", "EnterDoorText"}) {
            for (engine::SceneObject* notice : Notices(kind)) {
                shown.push_back(TextOf(*notice));
            }
        }
        return shown;
    };
    std::vector<std::string> seen;
    for (double t = 0.0; t < 4.5; t += 0.05) {
        const std::vector<std::string> shown = shownNow();
        ASSERT_LE(shown.size(), 1u) << "at " << t << " s two notices draw over each other";
        if (!shown.empty() && (seen.empty() || seen.back() != shown.front())) {
            seen.push_back(shown.front());
        }
        RunFor(0.05);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Wrong door", "Right door"}))
        << "praise that waited past its moment is not shown; the door banner always is";
    EXPECT_TRUE(Notices("PraiseText", false).empty());

    InGameEvents::Trigger(E::GotManyPlates);
    Step();
    EXPECT_EQ(Notices("PraiseText").size(), 1u) << "with the slot free, praise shows at once";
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

TEST_F(NoticeWindowTest, DoorBannersTellGoodFromBadInTheTermsTextsAndGo) {
    StartWindows(4);
    for (const auto& [event, text] :
         {std::pair{E::EnteredGoodDoor, "Right door"}, std::pair{E::EnteredBadDoor, "Wrong door"}}) {
        InGameEvents::Trigger(event);
        Step();
        std::vector<engine::SceneObject*> banners = Notices("EnterDoorText");
        ASSERT_EQ(banners.size(), 1u);
        EXPECT_EQ(TextOf(*banners.front()), text);
        RunFor(2.05);
        EXPECT_TRUE(Notices("EnterDoorText").empty());
    }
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
    const engine::EventSystem& events = *engine::EventSystem::Current();
    for (const auto& [event, name] :
         {std::pair{E::GotManyPlates, "PraiseText"}, std::pair{E::EnteredGoodDoor, "EnterDoorText"}}) {
        InGameEvents::Trigger(event);
        RunFor(0.5);
        ASSERT_EQ(Notices(name).size(), 1u);
        EXPECT_FALSE(events.IsPointerOverInterface(ScreenCenter(*Notices(name).front()))) << name;
        RunFor(2.0);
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
