/*
 * Covers the path of a haptic pulse through HapticService: its values are bounded, it goes into
 * the recorder, and it is passed to a device if one is set and available. The recorder is then
 * tested alone for its fixed capacity.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/services/HapticService.h"

namespace engine {
namespace {

// Keeps each pulse it is given, and lets a test switch the device off while the service still
// points at it.
struct FakeRumble : HapticSink {
    bool available = true;
    std::vector<HapticPulse> played;
    bool IsAvailable() const override { return available; }
    void Play(const HapticPulse& pulse) override { played.push_back(pulse); }
};

TEST(HapticServiceTest, PulsesAreRecordedAndReachTheDeviceOnlyWhileItIsThere) {
    HapticService haptics;
    FakeRumble rumble;
    const HapticPulse knock{HapticKind::Impact, 0.5f, 0.04f};

    // Played before there is a device: it is recorded, and is not sent on later when SetDevice is
    // called.
    haptics.Play(knock);
    haptics.SetDevice(&rumble);
    EXPECT_TRUE(haptics.HasDevice());
    haptics.Play(knock);
    rumble.available = false;
    EXPECT_FALSE(haptics.HasDevice());
    haptics.Play(knock);

    // Three plays are counted, yet only the middle one found an available device.
    EXPECT_EQ(haptics.Recorder().TotalCount(), 3);
    EXPECT_EQ(rumble.played, std::vector<HapticPulse>{knock});
}

TEST(HapticServiceTest, OutOfRangeValuesAreBoundedAndNotANumberIsDropped) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float Inf = std::numeric_limits<float>::infinity();
    // Infinity still has a nearest bound and becomes the maximum duration, but NaN has none, so
    // the whole pulse is dropped even if its other value is good.
    const struct {
        HapticPulse asked;
        bool kept;
        float intensity;
        float duration;
    } cases[] = {
        {{HapticKind::Impact, 2.0f, 0.1f}, true, 1.0f, 0.1f},
        {{HapticKind::Impact, -1.0f, -0.1f}, true, 0.0f, 0.0f},
        {{HapticKind::Vibration, 1.0f, Inf}, true, 1.0f, HapticService::MaxDurationSeconds},
        {{HapticKind::Vibration, NaN, 0.1f}, false, 0.0f, 0.0f},
        {{HapticKind::Vibration, 1.0f, NaN}, false, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        HapticService haptics;
        haptics.Play(c.asked);
        // Stops the test on a wrong size, because the checks below index the first pulse.
        ASSERT_EQ(haptics.Recorder().Pulses().size(), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_EQ(haptics.Recorder().Pulses()[0].pulse.intensity, c.intensity);
            EXPECT_EQ(haptics.Recorder().Pulses()[0].pulse.durationSeconds, c.duration);
        }
    }
}

TEST(HapticRecorderTest, KeepsTheNewestPulsesUpToItsCapacityAndCountsThemAll) {
    HapticRecorder recorder(3);
    for (int i = 0; i < 5; ++i) {
        recorder.Record({HapticKind::Impact, 1.0f, 0.01f}, i);
    }
    std::vector<double> times;
    for (const RecordedPulse& recorded : recorder.Pulses()) {
        times.push_back(recorded.time);
    }
    // Five pulses at times 0 to 4 went into room for three, so 0 and 1 were pushed out, while the
    // total still counts them.
    EXPECT_THAT(times, ::testing::ElementsAre(2.0, 3.0, 4.0));
    EXPECT_EQ(recorder.TotalCount(), 5);
    recorder.Clear();
    EXPECT_TRUE(recorder.Pulses().empty());
    EXPECT_EQ(recorder.TotalCount(), 0);
}

}  // namespace
}  // namespace engine
