// The settings' two switches as the next run meets them: a record with vibration and sound off
// gives a run that sends no haptic pulse and asks for no sound, and a window run whose sound goes
// to SDL's disk output writes what was played, or silence once sound is off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/SaveStore.h"
#include "engine/scene/Runtime.h"
#include "game/frame/SaveDataManager.h"
#include "tests/e2e/support/RunApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// What the settings window leaves behind: the player's record with the two switches set.
void WriteSwitches(const fs::path& folder, bool haptic, bool sounds) {
    engine::SaveStore store(folder);
    engine::Runtime runtime;
    auto& manager = runtime.Scenes()
                        .CreateScene("Main")
                        .CreateObject("SaveDataManager")
                        .AddComponent<SaveDataManager>(store);
    runtime.Step();
    manager.Data().HapticEnabled = haptic;
    manager.Data().SoundsEnabled = sounds;
    ASSERT_TRUE(manager.Save());
}

struct Counts {
    int64_t pulses = -1;
    int64_t sounds = -1;
};

std::optional<Counts> ResultCounts(const std::string& output) {
    std::smatch match;
    static const std::regex result(R"(result: .* pulses=(\d+) sounds=(\d+))");
    if (!std::regex_search(output, match, result)) {
        return std::nullopt;
    }
    return Counts{std::stoll(match[1]), std::stoll(match[2])};
}

TEST(FeedbackSwitchTest, ARunFromARecordWithBothSwitchesOffIsSilentAndStill) {
    struct Case {
        bool on;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.on ? "both on" : "both off");
        engine::testing::TempFolder data;
        WriteSwitches(data.Path(), c.on, c.on);
        const testing::RunResult run = testing::RunApp(
            "--headless --autoplay --level v3-Stage-1 --seconds 15 "
            "--data-dir " +
            data.Path().string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::optional<Counts> counts = ResultCounts(run.output);
        ASSERT_TRUE(counts) << run.output;
        if (c.on) {
            EXPECT_GT(counts->pulses, 0);
            EXPECT_GT(counts->sounds, 0);
        } else {
            EXPECT_EQ(counts->pulses, 0);
            EXPECT_EQ(counts->sounds, 0);
        }
    }
}

// The loudest sample SDL's disk output wrote (32-bit floats, as the game asks for); none when
// it wrote nothing.
std::optional<float> DiskPeak(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < sizeof(float)) {
        return std::nullopt;
    }
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

TEST(FeedbackSwitchTest, AWindowRunWritesItsSoundToTheDiskOutputAndSilenceWithSoundOff) {
    for (const bool sounds : {true, false}) {
        SCOPED_TRACE(sounds ? "sound on" : "sound off");
        engine::testing::TempFolder data;
        WriteSwitches(data.Path(), true, sounds);
        const fs::path output = data.Path() / "audio.raw";
        const testing::RunResult run = testing::RunApp(
            "--autoplay --level v3-Stage-1 --seconds 4 --data-dir " + data.Path().string(),
            "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" +
                output.string());
        if (run.exitCode != 0 && run.output.find("cannot be drawn") != std::string::npos) {
            GTEST_SKIP() << "no GL here: " << run.output;
        }
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, ::testing::HasSubstr("Sound on disk"));
        const std::optional<float> peak = DiskPeak(output);
        ASSERT_TRUE(peak) << "the disk output wrote nothing";
        if (sounds) {
            EXPECT_GT(*peak, 0.02f);
            EXPECT_LE(*peak, 1.0f);
        } else {
            EXPECT_EQ(*peak, 0.0f);
        }
    }
}

}  // namespace
}  // namespace game
