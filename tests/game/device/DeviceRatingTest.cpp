/*
 * Checks how hardware figures become a rank and how that rank sets the engine's quality level. CPU
 * and GPU figures are scored separately, DeviceRating combines the two results, and AutoQuality
 * applies either the device's rating or a forced rank to QualitySettings. The rating tests compare
 * returned values, while the AutoQuality tests work on static state and assess again after
 * changing the override, before they read the outcome.
 */
#include <gtest/gtest.h>

#include "engine/platform/QualitySettings.h"
#include "game/device/AutoQuality.h"
#include "game/device/DeviceRating.h"

namespace game {
namespace {

// Paired rows pin both sides of a step: 8 cores earn 3 points and 7 earn 2, 2000 MHz earns 3 and
// 1999 earns 2. Sums of 7, 4 and 1 are the lowest for the three upper ranks, and negative readings
// score nothing.
TEST(CPURatingTest, PointsForCoresFrequencyAndMemoryGiveTheRank) {
    const struct {
        int cores, frequency, ram;
        DeviceRank rank;
    } cases[] = {
        {8, 2000, 4000, DeviceRank::HIGH_END},      // 3 + 3 + 3
        {8, 2000, 2499, DeviceRank::HIGH_END},      // 3 + 3 + 1: the lowest high-end sum
        {7, 1999, 3999, DeviceRank::MID_END},       // 2 + 2 + 2
        {4, 1700, 1199, DeviceRank::MID_END},       // 2 + 2 + 0: the lowest mid-end sum
        {3, 1699, 2499, DeviceRank::LOW_END},       // 1 + 1 + 1
        {2, 1400, 1200, DeviceRank::LOW_END},       // 1 + 1 + 1, each at its lowest step
        {1, 1399, 1200, DeviceRank::LOW_END},       // 0 + 0 + 1
        {1, 1399, 1199, DeviceRank::VERY_LOW_END},  // 0 + 0 + 0
        {1, 1000, 1000, DeviceRank::VERY_LOW_END}, {-4, -1, -1, DeviceRank::VERY_LOW_END},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.cores << " cores, " << c.frequency << " MHz, " << c.ram << " MB");
        EXPECT_EQ(CPURating::Rate("cpu", c.cores, c.frequency, c.ram).rank, c.rank);
    }
}

// The base point keeps the sum from reaching 0, so even negative readings give LOW_END. The bounds
// are lower than for the CPU: 5 points give HIGH_END and 3 give MID_END.
TEST(GPURatingTest, BasePointDriverShaderAndMemoryGiveTheRankNeverBelowLowEnd) {
    const struct {
        bool multiThreaded;
        int shaderLevel, ram;
        DeviceRank rank;
    } cases[] = {
        {true, 50, 4000, DeviceRank::HIGH_END},   // 1 + 1 + 3 + 3
        {false, 50, 1200, DeviceRank::HIGH_END},  // 1 + 0 + 3 + 1: the lowest high-end sum
        {false, 49, 2499, DeviceRank::MID_END},   // 1 + 0 + 2 + 1
        {false, 45, 2000, DeviceRank::MID_END},   // 1 + 0 + 2 + 1
        {true, 40, 1199, DeviceRank::MID_END},    // 1 + 1 + 1 + 0: the lowest mid-end sum
        {false, 40, 1199, DeviceRank::LOW_END},   // 1 + 0 + 1 + 0
        {false, 39, 1199, DeviceRank::LOW_END},   // 1 + 0 + 0 + 0
        {true, 30, 0, DeviceRank::LOW_END},       // no memory reported, old shaders
        {false, 30, 0, DeviceRank::LOW_END},     {false, -1, -5, DeviceRank::LOW_END},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.multiThreaded ? "multi-threaded, " : "single-threaded, ")
                                          << "shader " << c.shaderLevel << ", " << c.ram << " MB");
        EXPECT_EQ(GPURating::Rate(1, "gpu", c.multiThreaded, c.shaderLevel, c.ram).rank, c.rank);
    }
}

// The lower rank wins outright, with no averaging. The GPU is the weaker part in the first check
// and the CPU in the second, so neither may be ignored.
TEST(DeviceRatingTest, TheDeviceIsAsCapableAsItsWeakerPart) {
    const CPURating highCpu = CPURating::Rate("cpu", 8, 2000, 4000);
    const CPURating veryLowCpu = CPURating::Rate("cpu", 1, 1000, 1000);
    const GPURating midGpu = GPURating::Rate(1, "gpu", false, 45, 2000);
    const GPURating highGpu = GPURating::Rate(1, "gpu", true, 50, 4000);
    EXPECT_EQ(DeviceRating::Rate("phone", highCpu, midGpu).rank, DeviceRank::MID_END);
    EXPECT_EQ(DeviceRating::Rate("phone", veryLowCpu, highGpu).rank, DeviceRank::VERY_LOW_END);
    EXPECT_EQ(DeviceRating::Rate("phone", highCpu, highGpu).rank, DeviceRank::HIGH_END);
}

TEST(DeviceRankTest, NamesRoundTripAndOthersAreRefused) {
    for (DeviceRank rank :
         {DeviceRank::VERY_LOW_END, DeviceRank::LOW_END, DeviceRank::MID_END, DeviceRank::HIGH_END}) {
        EXPECT_EQ(ParseDeviceRank(DeviceRankName(rank)), rank);
    }
    for (const char* bad : {"", "high_end", "HIGH", "2", "HIGH_END "}) {
        EXPECT_FALSE(ParseDeviceRank(bad)) << bad;
    }
}

class AutoQualityTest : public ::testing::Test {
protected:
    // The override is static and would otherwise outlive the test, forcing its rank on later
    // assessments.
    ~AutoQualityTest() override { AutoQuality::SetRankOverride(std::nullopt); }
};

TEST_F(AutoQualityTest, AssessingTakesTheOverrideOrTheRatingAndSelectsThatQualityLevel) {
    for (DeviceRank rank : {DeviceRank::VERY_LOW_END, DeviceRank::MID_END, DeviceRank::HIGH_END}) {
        AutoQuality::SetRankOverride(rank);
        AutoQuality::AssessQuality();
        EXPECT_EQ(AutoQuality::DeviceQuality(), rank);
        // The rank's numeric value serves directly as the quality level, so the order of the
        // enumerators matters.
        EXPECT_EQ(engine::QualitySettings::Level(), static_cast<int>(rank));
    }
    AutoQuality::SetRankOverride(std::nullopt);
    AutoQuality::AssessQuality();
    // Without an override the result depends on the machine running the test, so no fixed rank can
    // be expected here.
    EXPECT_EQ(AutoQuality::DeviceQuality(), DeviceRating::CURRENT().rank);
    EXPECT_EQ(engine::QualitySettings::Level(), static_cast<int>(DeviceRating::CURRENT().rank));
}

TEST_F(AutoQualityTest, StepsUpAndDownStopAtTheEnds) {
    AutoQuality::SetRankOverride(DeviceRank::LOW_END);
    AutoQuality::AssessQuality();
    AutoQuality::DecreaseQuality();
    EXPECT_EQ(AutoQuality::DeviceQuality(), DeviceRank::VERY_LOW_END);
    AutoQuality::DecreaseQuality();
    EXPECT_EQ(AutoQuality::DeviceQuality(), DeviceRank::VERY_LOW_END);
    // Three steps lead from VERY_LOW_END to HIGH_END; the fourth must be absorbed at the top.
    for (int i = 0; i < 4; ++i) {
        AutoQuality::IncreaseQuality();
    }
    EXPECT_EQ(AutoQuality::DeviceQuality(), DeviceRank::HIGH_END);
    EXPECT_EQ(engine::QualitySettings::Level(), 3);
}

}  // namespace
}  // namespace game
