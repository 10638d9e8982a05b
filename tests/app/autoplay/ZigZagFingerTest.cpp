#include "app/autoplay/ZigZagFinger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {
namespace {

constexpr double Frame = 1.0 / 60.0;

// A minute of the finger, frame by frame, from a start some seconds into the game.
std::vector<float> Minute(uint64_t seed, double start = 3.0) {
    ZigZagFinger finger(seed);
    std::vector<float> shares;
    for (int frame = 0; frame < 3600; ++frame) {
        shares.push_back(finger.ShareAt(start + frame * Frame));
    }
    return shares;
}

TEST(ZigZagFingerTest, SweepsFromSideToSideWithinTheScreenWithoutJumps) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const std::vector<float> shares = Minute(seed);
        ASSERT_NEAR(shares.front(), 0.5f, 0.05f) << "it starts where the finger went down";
        int crossings = 0;
        double sinceCrossing = 0.0;
        double longestSide = 0.0;
        for (size_t i = 1; i < shares.size(); ++i) {
            // Clear of the edges, where the bot would have to lift and grip again.
            EXPECT_GE(shares[i], 0.1f);
            EXPECT_LE(shares[i], 0.9f);
            EXPECT_LT(std::abs(shares[i] - shares[i - 1]), 0.05f) << "a drag, not a jump, at frame " << i;
            sinceCrossing += Frame;
            if ((shares[i] - 0.5f) * (shares[i - 1] - 0.5f) < 0.0f) {
                ++crossings;
                longestSide = std::max(longestSide, sinceCrossing);
                sinceCrossing = 0.0;
            }
        }
        // Sweeps last 0.4 s to 1.2 s: a side is never held for longer than two of them.
        EXPECT_GE(crossings, 50);
        EXPECT_LE(longestSide, 2.5);
    }
}

TEST(ZigZagFingerTest, ASeedRepeatsItsSweepsAndAnotherSeedSweepsOtherwise) {
    EXPECT_EQ(Minute(1), Minute(1));
    EXPECT_NE(Minute(1), Minute(2));
}

}  // namespace
}  // namespace app
