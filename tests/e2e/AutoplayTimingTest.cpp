// What the bot's session counts as the run's cost: the frames from the press that starts the
// level to its end, and the game's CPU in them apart from the bot's own thinking.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/autoplay/AutoplaySession.h"
#include "game/frame/LevelManager.h"
#include "game/scenes/GameHost.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

constexpr double PlayLimitSeconds = 240.0;

TEST(AutoplayTimingTest, OnlyTheFramesOfTheRunCountAndTheBotsThinkingIsKeptApart) {
    engine::testing::TempFolder data;
    GameHostOptions options;
    options.dataFolder = data.Path();
    options.level = "v3-Stage-1";
    GameHost host(std::move(options));
    app::AutoplaySession session(host, 1, "v3-Stage-1");
    int64_t runFrames = 0;
    while (!session.Finished() && host.Runtime().GetTime().time < PlayLimitSeconds) {
        runFrames += LevelManager::LevelStarted() ? 1 : 0;
        session.Step();
    }
    ASSERT_EQ(session.Outcome(), app::AutoplayOutcome::Clear);
    // The loading screen and the look before the first touch are left out.
    EXPECT_EQ(session.PlayedFrames(), runFrames);
    EXPECT_LT(session.PlayedFrames(), session.Frames());
    EXPECT_GT(session.GameMicrosecondsPerPlayedFrame(), 0.0);
    // The bot reads the course and decides every frame, and that is not the game's cost.
    EXPECT_GT(session.BotMicrosecondsPerPlayedFrame(), 0.0);
    // Frames after the end are not the run's either.
    const int64_t played = session.PlayedFrames();
    session.Step();
    EXPECT_EQ(session.PlayedFrames(), played);
}

}  // namespace
}  // namespace game
