// A level's pay and its clear reach the store together: a stop in the celebration between the end
// run's payout and the clear (the application paused, then killed, as a phone does and as a
// headless run does on SIGTERM) stores neither, and the next start plays the level and pays it once.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/TagName.h"
#include "game/ui/play/ResultWindowHandler.h"
#include "tests/game/flow/TestGame.h"

namespace game {
namespace {

using testing::TestGame;

class LevelPayTest : public ::testing::Test {
protected:
    void StartGame() {
        game.Start();
        ASSERT_TRUE(game.RunUntilStageLoaded());
    }
    // The end run is over: 12 coins on the way, paid three times by the finale.
    void PayLevel() {
        for (int coin = 0; coin < 12; ++coin) {
            InGameEvents::Trigger(GameEventType::CoinPicked);
        }
        engine::SceneObject* window = game.Host().Runtime().FindWithTag(TagName::RESULT_WINDOW);
        ASSERT_NE(window, nullptr);
        const int32_t before = game.Save().StoredCoin;
        window->GetComponent<ResultWindowHandler>()->OnFinishedEndGame(3);
        ASSERT_EQ(game.Save().StoredCoin, before + 36) << "the coins show at the payout";
    }
    // What a stop from the system does: the application goes to the background, then it quits.
    void Kill() {
        game.Host().Pause(true);
        game.Stop();
    }

    TestGame game;
};

TEST_F(LevelPayTest, AStopInTheCelebrationStoresNeitherThePayNorTheClearAndTheReplayPaysOnce) {
    game.UseLevelCount(3);
    StartGame();
    PayLevel();
    game.Host().Pause(true);
    EXPECT_EQ(game.StoredRecord()["StoredCoin"], 0);
    EXPECT_EQ(game.StoredRecord()["ClearCount"], 0);
    game.Host().Pause(false);
    game.Host().RunFor(1.0);
    Kill();
    EXPECT_EQ(game.StoredRecord()["StoredCoin"], 0);
    EXPECT_EQ(game.StoredRecord()["ClearCount"], 0);
    EXPECT_EQ(game.StoredRecord()["CurrentLevelName"], "Level0");

    StartGame();
    EXPECT_EQ(game.PlayedLevel(), "Level0") << "the level is played again";
    EXPECT_EQ(game.Save().StoredCoin, 0);
    PayLevel();
    InGameEvents::Trigger(GameEventType::LevelClear);
    Kill();
    EXPECT_EQ(game.StoredRecord()["StoredCoin"], 36) << "paid once";
    EXPECT_EQ(game.StoredRecord()["ClearCount"], 1);
    EXPECT_EQ(game.StoredRecord()["CurrentLevelName"], "");
}

TEST_F(LevelPayTest, APayAfterTheClearIsStoredAtOnceAndAPaidLevelLeftWithoutItsClearPaysNothing) {
    game.UseLevelCount(3);
    StartGame();
    InGameEvents::Trigger(GameEventType::LevelClear);
    PayLevel();
    game.Host().Pause(true);
    EXPECT_EQ(game.StoredRecord()["StoredCoin"], 36);
    EXPECT_EQ(game.StoredRecord()["ClearCount"], 1);
    game.Host().Pause(false);

    GameManager::ReloadMainScene();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    PayLevel();
    ASSERT_EQ(game.Save().StoredCoin, 72);
    // The level is left without its clear (a retry): it will be played, and paid, again.
    GameManager::ReloadMainScene();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    EXPECT_EQ(game.Save().StoredCoin, 36);
    EXPECT_EQ(game.StoredRecord()["StoredCoin"], 36);
    EXPECT_EQ(game.PlayedLevel(), "Level1");
}

}  // namespace
}  // namespace game
