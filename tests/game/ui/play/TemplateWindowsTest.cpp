#include <gtest/gtest.h>

#include "game/frame/GameEventType.h"
#include "game/ui/play/TemplateFailedWindowHandler.h"
#include "game/ui/play/TemplateResultWindowHandler.h"
#include "tests/game/ui/play/EndWindowFixture.h"

namespace game::testing {
namespace {

class TemplateWindowsTest : public EndWindowFixture {
protected:
    engine::RectTransform& Header(engine::SceneObject& window) {
        return *Find(window, "Header")->GetSceneObject().GetComponent<engine::RectTransform>();
    }
    void WaitForReload(int builds) {
        ASSERT_TRUE(runtime->RunUntil([&] { return mainBuilds >= builds; }, 2.0));
    }
};

TEST_F(TemplateWindowsTest, TheResultPaysTheCoinsAsCollectedAndDropsItsHeaderIn) {
    Start(true, [](SaveData& save) {
        save.ClearCount = 11;
        save.StoredCoin = 50;
    });
    engine::SceneObject& window = templateResult->GetSceneObject();
    EXPECT_EQ(Text(window, "Header/ClearLevelText"), "LEVEL12");
    ASSERT_FLOAT_EQ(Header(window).Size().y, 400.0f);
    EXPECT_FLOAT_EQ(Header(window).AnchoredPosition().y, 400.0f);

    for (int coin = 0; coin < 9; ++coin) {
        InGameEvents::Trigger(GameEventType::CoinPicked);
    }
    InGameEvents::Trigger(GameEventType::LevelClear);
    EXPECT_EQ(Save().StoredCoin, 59);

    engine::SceneObject& title = Find(window, "Title")->GetSceneObject();
    engine::CanvasGroup& button =
        *Find(window, "NextLevelButton")->GetSceneObject().GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(title.GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(button.Alpha(), 0.0f);
    ASSERT_TRUE(runtime->RunUntil([&] { return Alpha(window) >= 1.0f; }, 2.5));
    runtime->RunFor(1.2);
    EXPECT_NEAR(Header(window).AnchoredPosition().y, 180.0f, 1e-3f);
    EXPECT_NEAR(title.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(title.GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(button.Alpha(), 1.0f);
    EXPECT_EQ(Find(window, "Confetti")->GetSceneObject().GetComponent<ConfettiRain>()->PlayCount(), 1);
    EXPECT_EQ(Save().StoredCoin, 59);

    Click(window, "NextLevelButton");
    WaitForReload(2);
}

TEST_F(TemplateWindowsTest, TheFailedWindowBouncesItsTitleInAndRetries) {
    Start(true);
    engine::SceneObject& window = templateFailed->GetSceneObject();
    auto& title = *Find(window, "Title")->GetSceneObject().GetComponent<engine::TextLabel>();
    EXPECT_EQ(title.GetColor().a, 0.0f);
    EXPECT_EQ(title.GetTransform().LocalScale().x, 2.0f);

    InGameEvents::Trigger(GameEventType::PlayerDeath);
    ASSERT_TRUE(runtime->RunUntil([&] { return Alpha(window) >= 1.0f; }, 1.5));
    runtime->RunFor(1.2);
    EXPECT_NEAR(Header(window).AnchoredPosition().y, 180.0f, 1e-3f);
    EXPECT_NEAR(title.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(title.GetColor(), engine::Color::White());
    EXPECT_EQ(Find(window, "RetryButton")->GetSceneObject().GetComponent<engine::CanvasGroup>()->Alpha(),
              1.0f);

    Click(window, "RetryButton");
    WaitForReload(2);
}

}  // namespace
}  // namespace game::testing
