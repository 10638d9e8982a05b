// The sounds of a real level as the bot plays it in this process: the moments the course, the
// character and the finale meet reach the audio through the feedback door, each under its own
// name, and the plates ring higher as the stack grows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/AutoplaySession.h"
#include "engine/audio/AudioRecorder.h"
#include "game/device/GameSounds.h"
#include "game/scenes/GameHost.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

constexpr double PlayLimitSeconds = 120.0;

TEST(PlaySoundsTest, AClearedLevelSoundsItsMomentsAndThePlatesClimbInPitch) {
    engine::testing::TempFolder data;
    GameHostOptions options;
    options.dataFolder = data.Path();
    options.level = "v3-Stage-1";
    GameHost host(std::move(options));
    app::AutoplaySession session(host, 1, "v3-Stage-1");
    while (!session.Finished() && host.Runtime().GetTime().time < PlayLimitSeconds) {
        session.Step();
    }
    ASSERT_EQ(session.Outcome(), app::AutoplayOutcome::Clear);

    std::set<std::string> names;
    std::vector<float> platePitches;
    for (const engine::RecordedSound& sound : host.Services().Audio().Recorder().Sounds()) {
        names.insert(sound.name);
        if (sound.name == "PlatePicked") {
            platePitches.push_back(sound.pitch);
        }
    }
    // The level's fight with the diamonds its enemies pop, the barbell's return and the stand at
    // its end (the bot's result line for this level and seed: blows=5 finish=stand).
    EXPECT_THAT(names, ::testing::IsSupersetOf({std::string(MusicLoopName), std::string("PlatePicked"),
                                                std::string("Diamond"), std::string("EnemyBlown"),
                                                std::string("BarbellCaught"), std::string("CrowdCheer")}));
    ASSERT_FALSE(platePitches.empty());
    EXPECT_GT(*std::max_element(platePitches.begin(), platePitches.end()),
              *std::min_element(platePitches.begin(), platePitches.end()));
}

}  // namespace
}  // namespace game
