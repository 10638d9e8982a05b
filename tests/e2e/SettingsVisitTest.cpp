// The autoplay bot opens the settings from the home window before a run, through the real buttons,
// and switches vibration and sound: off, and in a later start of the game on again. The save file
// holds what it switched, the start after the switch-off plays its level without one pulse or sound,
// and the run goes on as usual.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "tests/e2e/support/RunApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::RunApp;
using testing::RunResult;

struct Switches {
    bool haptic;
    bool sounds;
    bool operator==(const Switches&) const = default;
};

Switches StoredSwitches(const engine::testing::TempFolder& data) {
    std::ifstream in(data.Path() / "SaveData.json");
    const nlohmann::json record = nlohmann::json::parse(in);
    return {record.at("HapticEnabled").get<bool>(), record.at("SoundsEnabled").get<bool>()};
}

TEST(SettingsVisitTest, TheBotSwitchesVibrationAndSoundOffThenOnAgainAndTheSaveKeepsEach) {
    engine::testing::TempFolder data;
    const std::string common = "--headless --autoplay --levels 1 --seed 3 --data-dir " + data.Path().string();

    const RunResult quiet = RunApp(common + " --choices quiet");
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_THAT(quiet.output, HasSubstr("level: n=1 name=v3-Stage-1 outcome=clear choice=quiet+plain "));
    EXPECT_THAT(quiet.output, Not(HasSubstr("note:")));
    EXPECT_EQ(StoredSwitches(data), (Switches{false, false}));

    const RunResult still = RunApp(common + " --choices plain");
    ASSERT_EQ(still.exitCode, 0) << still.output;
    EXPECT_THAT(still.output, HasSubstr("outcome=clear choice=plain "));
    EXPECT_THAT(still.output, HasSubstr(" pulses=0 sounds=0"));

    const RunResult loud = RunApp(common + " --choices loud");
    ASSERT_EQ(loud.exitCode, 0) << loud.output;
    EXPECT_THAT(loud.output, HasSubstr("outcome=clear choice=loud+plain "));
    EXPECT_THAT(loud.output, Not(HasSubstr("note:")));
    EXPECT_EQ(StoredSwitches(data), (Switches{true, true}));
    EXPECT_THAT(loud.output, Not(HasSubstr(" pulses=0 ")));
    EXPECT_THAT(loud.output, Not(HasSubstr(" sounds=0")));
}

}  // namespace
}  // namespace game
