// The leaderboard in the running game: every clear moves the player up and adds to the total
// score, and the home window's trophy opens the board over it with the player's row in the middle,
// rising from the rank before the last clear.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LeaderboardStanding.h"
#include "game/frame/LevelManager.h"
#include "game/frame/TagName.h"
#include "game/ui/menus/Leaderboard.h"
#include "game/ui/menus/LeaderboardCellTemplate.h"
#include "game/ui/play/ResultWindowHandler.h"
#include "tests/game/device/InputTestSupport.h"
#include "tests/game/flow/TestGame.h"

namespace game {
namespace {

class LeaderboardVisitTest : public ::testing::Test {
protected:
    void SetUp() override {
        LeaderboardStanding::ForgetLastRise();
        game.UseLevelCount(4);
        game.Start();
        ASSERT_TRUE(game.RunUntilStageLoaded());
    }
    void TearDown() override { LeaderboardStanding::ForgetLastRise(); }

    engine::Runtime& Runtime() { return game.Host().Runtime(); }
    engine::SceneObject& Part(const std::string& window, const std::string& path) {
        engine::SceneObject* ui = Runtime().Scenes().GetSceneAt(0).FindRoot("UI");
        engine::Transform* found = ui ? ui->GetTransform().Find(window) : nullptr;
        for (size_t begin = 0; found && begin < path.size();) {
            const size_t end = std::min(path.find('/', begin), path.size());
            found = found->Find(std::string_view(path).substr(begin, end - begin));
            begin = end + 1;
        }
        EXPECT_NE(found, nullptr) << window << "/" << path;
        return found ? found->GetSceneObject() : *ui;
    }
    bool IsOpen(const std::string& window) {
        return Part(window, "").GetComponent<engine::CanvasGroup>()->Alpha() >= 1.0f;
    }
    // A tap on the middle of the part, once nothing stands over it (the loading screen fades out).
    void Tap(engine::SceneObject& part) {
        const auto corners = part.GetComponent<engine::RectTransform>()->WorldCorners();
        const engine::Vec2 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        const auto reachable = [&] {
            const engine::Graphic* hit = engine::EventSystem::Current()->Raycast(middle);
            for (const engine::Transform* at = hit ? &hit->GetSceneObject().GetTransform() : nullptr; at;
                 at = at->Parent()) {
                if (at == &part.GetTransform()) {
                    return true;
                }
            }
            return false;
        };
        ASSERT_TRUE(game.Host().RunUntil(reachable, 3.0));
        engine::EventSystem::Current()->PointerDown(0, middle);
        engine::EventSystem::Current()->PointerUp(0, middle);
        game.Host().RunFor(0.5);
    }
    // A level cleared with `coins` coins paid `multiplier` times, then the next level.
    void Clear(int coins, int multiplier) {
        InGameEvents::Trigger(GameEventType::LevelStart);
        for (int coin = 0; coin < coins; ++coin) {
            InGameEvents::Trigger(GameEventType::CoinPicked);
        }
        engine::SceneObject* result = Runtime().FindWithTag(TagName::RESULT_WINDOW);
        ASSERT_NE(result, nullptr);
        result->GetComponent<ResultWindowHandler>()->OnFinishedEndGame(multiplier);
        InGameEvents::Trigger(GameEventType::LevelClear);
        game.Host().RunFor(1.0);
        GameManager::ReloadMainScene();
        ASSERT_TRUE(game.RunUntilStageLoaded());
    }
    Leaderboard& Board() { return *Part("LeaderboardWindow", "").GetComponentInChildren<Leaderboard>(); }
    float MiddleY(engine::SceneObject& part) {
        const auto corners = part.GetComponent<engine::RectTransform>()->WorldCorners();
        return (corners[0].y + corners[1].y) * 0.5f;
    }

    testing::ScreenSizeGuard screen{{1080.0f, 1920.0f}};
    testing::TestGame game;
};

TEST_F(LeaderboardVisitTest, EveryClearMovesTheRankUpAndAddsTheLevelsScore) {
    struct Level {
        int coins;
        int multiplier;
    };
    // 0 coins score as one; 400 x 5 = 2000 gains at least 60 places and at most 123.
    for (const Level level : {Level{12, 3}, Level{0, 4}, Level{400, 5}}) {
        const SaveData before = game.Save();
        Clear(level.coins, level.multiplier);
        const int32_t score = std::max(level.coins, 1) * level.multiplier;
        EXPECT_EQ(game.Save().TotalScore, before.TotalScore + score);
        const int32_t gain = before.CurrentRank - game.Save().CurrentRank;
        EXPECT_GE(gain, std::max(3, static_cast<int>(score * LeaderboardStanding::MinGainRate)));
        EXPECT_LE(gain,
                  std::min(123, std::max(3, static_cast<int>(score * LeaderboardStanding::MaxGainRate))));
        EXPECT_EQ(game.Save().StoredCoin, before.StoredCoin + score) << "the coins are paid once";
    }
    // The reload stored the standing with the rest of the record.
    EXPECT_EQ(game.StoredRecord()["CurrentRank"], game.Save().CurrentRank);
    EXPECT_EQ(game.StoredRecord()["TotalScore"], game.Save().TotalScore);
}

TEST_F(LeaderboardVisitTest, TheTrophyOpensTheBoardWithThePlayerInTheMiddleAndTheCloseButtonGoesHome) {
    Tap(Part("HomeWindow", "SafeArea/LeaderboardButton"));
    ASSERT_TRUE(IsOpen("LeaderboardWindow"));
    EXPECT_TRUE(IsOpen("HomeWindow")) << "the board stands over the home window";
    Leaderboard& board = Board();
    EXPECT_EQ(board.PlayerBeforeRank(), 15894);
    EXPECT_EQ(board.PlayerAfterRank(), 15894) << "no clear yet: no rise";
    const auto* view = board.GetSceneObject().GetComponentInChildren<engine::ScrollRect>()->Viewport();
    EXPECT_NEAR(MiddleY(board.PlayerCell()->GetSceneObject()), MiddleY(view->GetSceneObject()), 1.0f);
    EXPECT_EQ(game.Save().CurrentRank, 15894) << "looking changes nothing";

    Tap(Part("LeaderboardWindow", "SafeArea/Card/CloseButton"));
    EXPECT_FALSE(IsOpen("LeaderboardWindow"));
    EXPECT_TRUE(IsOpen("HomeWindow"));
    EXPECT_FALSE(LevelManager::LevelStarted()) << "the taps on the board started no run";
}

TEST_F(LeaderboardVisitTest, AfterAClearTheBoardRisesFromTheRankBeforeItToTheRankAfterIt) {
    Clear(200, 5);
    const int32_t after = game.Save().CurrentRank;
    ASSERT_LT(after, 15894 - 3);

    Tap(Part("HomeWindow", "SafeArea/LeaderboardButton"));
    Leaderboard& board = Board();
    EXPECT_EQ(board.PlayerBeforeRank(), 15894);
    EXPECT_EQ(board.PlayerAfterRank(), after);
    ASSERT_TRUE(board.IsAnimating());
    ASSERT_TRUE(game.Host().RunUntil([&] { return !board.IsAnimating(); }, 8.0));
    EXPECT_EQ(board.PlayerCell()->GetFields().rankValueText->Text(), fmt::format("#{}", after));
    const auto* view = board.GetSceneObject().GetComponentInChildren<engine::ScrollRect>()->Viewport();
    EXPECT_NEAR(MiddleY(board.PlayerCell()->GetSceneObject()), MiddleY(view->GetSceneObject()),
                LeaderboardRowHeight)
        << "the settled row is in the middle of the view";
}

}  // namespace
}  // namespace game
