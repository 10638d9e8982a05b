#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "game/frame/GameEventType.h"
#include "game/frame/TagName.h"
#include "game/ui/menus/SkinDisplay.h"
#include "game/ui/play/ResultWindowHandler.h"
#include "game/ui/play/SkinRewardWindowHandler.h"
#include "tests/game/ui/play/EndWindowFixture.h"

namespace game::testing {
namespace {

// The gift bar stands at 75 with common barbell skin 2 pending; a level adds 25, so the level
// cleared here wins it.
class SkinRewardWindowTest : public EndWindowFixture {
protected:
    static constexpr int32_t Gift = 2;

    SkinRewardWindowTest() { withSkinReward = true; }

    void StartWithGiftDue() {
        Start(false, [](SaveData& save) {
            save.CurrentSkinGiftProgress = 75;
            save.NextBarbellSkinIndexInGiftProgress = Gift;
        });
    }
    engine::SceneObject& Reward() { return skinReward->GetSceneObject(); }
    SkinDisplay& Stage() { return *runtime->FindWithTag(TagName::SKIN_DISPLAY)->GetComponent<SkinDisplay>(); }
    // The names of the bar models the stage shows.
    std::vector<std::string> StageBar() {
        std::vector<std::string> shown;
        const engine::Transform& bar = *Stage().GetTransform().Find("BarbellRoot")->Find("Bar");
        for (const engine::Transform* group : bar.Children()) {
            for (const engine::Transform* model : group->Children()) {
                if (model->GetSceneObject().ActiveSelf()) {
                    shown.push_back(model->GetSceneObject().Name());
                }
            }
        }
        return shown;
    }
    bool StageFilmed() {
        return Stage()
            .GetSceneObject()
            .GetComponentInChildren<engine::Camera>(/*includeInactive=*/true)
            ->Enabled();
    }

    // Clears the level and takes the plain reward, which leads to the reward window.
    void WinTheGift() {
        InGameEvents::Trigger(GameEventType::CoinPicked);
        result->OnFinishedEndGame(2);
        InGameEvents::Trigger(GameEventType::LevelClear);
        ASSERT_TRUE(runtime->RunUntil([&] { return Alpha(result->GetSceneObject()) >= 1.0f; }, 3.0));
        ASSERT_TRUE(result->IsSkinUnlocked());
        result->OnClickNormalCoinButton();
        runtime->Step();
        runtime->Step();
    }
    void WaitForReload(int builds) {
        ASSERT_TRUE(runtime->RunUntil([&] { return mainBuilds >= builds; }, 3.0));
        runtime->RunFor(0.5);
        EXPECT_EQ(mainBuilds, builds) << "one reload, however often the buttons were pressed";
    }
};

TEST_F(SkinRewardWindowTest, TheResultWindowHandsOverToThePreviewOfTheWonSkin) {
    StartWithGiftDue();
    EXPECT_FALSE(StageFilmed());
    WinTheGift();

    EXPECT_EQ(Alpha(Reward()), 1.0f);
    EXPECT_EQ(Alpha(result->GetSceneObject()), 0.0f);
    EXPECT_EQ(StageBar(), std::vector<std::string>{"BarbellSkin_Common_2"});
    EXPECT_TRUE(StageFilmed());
    const auto* picture =
        Find(Reward(), "SkinDisplayRawImage")->GetSceneObject().GetComponent<engine::RawImage>();
    EXPECT_EQ(picture->TextureId(), Stage().RenderTexture()->TextureId());
    EXPECT_TRUE(SkinRewardWindowHandler::ShouldShowFSAd);
}

TEST_F(SkinRewardWindowTest, UseWearsTheGiftFromTheNextLevelAfterOneInterstitial) {
    StartWithGiftDue();
    WinTheGift();
    Click(Reward(), "Answers/UseButton");
    Click(Reward(), "Answers/UseButton");
    Click(Reward(), "Answers/NotUseButton");
    EXPECT_EQ(Save().CurrentBarbellSkinRarity, SkinRarity::Common);
    EXPECT_EQ(Save().CurrentBarbellSkinIndex, Gift);
    ASSERT_TRUE(runtime->RunUntil([&] { return ShowingAdvert().has_value(); }, 1.0));
    EXPECT_EQ(*ShowingAdvert(), engine::AdvertKind::Interstitial);
    FinishAdvert(false);
    WaitForReload(2);
    EXPECT_EQ(Save().CurrentBarbellSkinIndex, Gift);
}

TEST_F(SkinRewardWindowTest, NotUseKeepsTheSkinWornAndTheGiftOwned) {
    StartWithGiftDue();
    WinTheGift();
    Click(Reward(), "Answers/NotUseButton");
    Click(Reward(), "Answers/UseButton");
    ASSERT_TRUE(runtime->RunUntil([&] { return ShowingAdvert().has_value(); }, 1.0));
    FinishAdvert(false);
    WaitForReload(2);
    EXPECT_EQ(Save().CurrentBarbellSkinIndex, 0);
    EXPECT_EQ(Save().UnlockedCommonBarbellSkins, (std::vector<int32_t>{0, Gift}));
}

TEST_F(SkinRewardWindowTest, WithoutTheAdvertFlagTheNextLevelComesAtOnceAndTheFlagIsSetAgain) {
    StartWithGiftDue();
    WinTheGift();
    SkinRewardWindowHandler::ShouldShowFSAd = false;
    Click(Reward(), "Answers/NotUseButton");
    runtime->Step();
    EXPECT_FALSE(ShowingAdvert().has_value());
    WaitForReload(2);
    EXPECT_TRUE(SkinRewardWindowHandler::ShouldShowFSAd) << "the next level's window asks for its advert";
}

TEST_F(SkinRewardWindowTest, ASkinNotYetWonCannotBeWorn) {
    StartWithGiftDue();
    // Shown before the bar is full (as a picture of the window), the pending gift is not owned.
    Manager().SetWindowVisible(WindowType::SkinReward, true, 0.0f, 0.0f);
    runtime->Step();
    EXPECT_EQ(StageBar(), std::vector<std::string>{"BarbellSkin_Common_2"});
    Click(Reward(), "Answers/UseButton");
    EXPECT_EQ(Save().CurrentBarbellSkinIndex, 0);
}

}  // namespace
}  // namespace game::testing
