#include "app/autoplay/HeightRhythm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr double Frame = 1.0 / 60.0;

// A lifting wall as the level runs it: up 2 m over 1 s, rest 0.5 s, down over 1 s, rest 0.5 s.
float LiftHeight(double time) {
    const double t = std::fmod(time, 3.0);
    if (t < 1.0) {
        return static_cast<float>(2.0 * t);
    }
    if (t < 1.5) {
        return 2.0f;
    }
    if (t < 2.5) {
        return static_cast<float>(2.0 * (2.5 - t));
    }
    return 0.0f;
}

// Watches the lift every frame from `from` to `to`, seen from 0.7 m under its true height so that
// the lowest height seen is not zero.
void Watch(HeightRhythm& rhythm, double from, double to, double every = Frame) {
    for (double t = from; t <= to; t += every) {
        rhythm.See(t, LiftHeight(t) + 0.7f);
    }
}

TEST(HeightRhythmTest, UntilTheLoopRepeatsItPredictsTheLowestHeightSeen) {
    HeightRhythm rhythm;
    // Half a loop from the top rest downwards: the lowest so far is the bottom.
    Watch(rhythm, 1.0, 2.8);
    EXPECT_FLOAT_EQ(rhythm.HeightAt(3.5), 0.7f);
}

TEST(HeightRhythmTest, OnceTheLoopHasRepeatedItPredictsTheHeightLoopsAhead) {
    HeightRhythm rhythm;
    Watch(rhythm, 0.0, 7.0);
    const double last = 7.0;
    for (const double ahead : {0.1, 0.4, 0.9, 1.3, 2.0, 2.7, 4.6, 8.2}) {
        EXPECT_NEAR(rhythm.HeightAt(last + ahead), LiftHeight(last + ahead) + 0.7f, 0.05f) << ahead;
    }
}

TEST(HeightRhythmTest, GapsInTheWatchingStillLetTheLoopBeLearnt) {
    HeightRhythm rhythm;
    // The bot looks ten times a second, with a longer look away now and then.
    Watch(rhythm, 0.0, 3.3, 0.1);
    Watch(rhythm, 4.0, 8.0, 0.1);
    for (const double ahead : {0.5, 1.2, 2.2}) {
        EXPECT_NEAR(rhythm.HeightAt(8.0 + ahead), LiftHeight(8.0 + ahead) + 0.7f, 0.1f) << ahead;
    }
}

TEST(HeightRhythmTest, SomethingStandingStillStaysAtItsHeightAndLateSightingsAreIgnored) {
    HeightRhythm rhythm;
    for (double t = 0.0; t < 5.0; t += Frame) {
        rhythm.See(t, 1.25f);
    }
    // A sighting from before the last one changes nothing.
    rhythm.See(1.0, -3.0f);
    EXPECT_FLOAT_EQ(rhythm.HeightAt(6.0), 1.25f);
    EXPECT_FLOAT_EQ(rhythm.LastHeight(), 1.25f);
    EXPECT_FLOAT_EQ(HeightRhythm{}.HeightAt(1.0), 0.0f);
}

}  // namespace
}  // namespace app
