/*
 * Pins the four outcomes of IsAllowed, where only a development build with its switch off is
 * refused, and holds SendGAEvent to false.
 */
#include <gtest/gtest.h>

#include "game/frame/AnalyticsRule.h"

namespace game {
namespace {

TEST(AnalyticsRuleTest, ReleaseBuildsAlwaysReportAndDevelopmentBuildsOnlyWithTheSwitchOn) {
    EXPECT_TRUE(AnalyticsRule::IsAllowed(false, false));
    EXPECT_TRUE(AnalyticsRule::IsAllowed(false, true));
    EXPECT_FALSE(AnalyticsRule::IsAllowed(true, false));
    EXPECT_TRUE(AnalyticsRule::IsAllowed(true, true));
    EXPECT_FALSE(AnalyticsRule::SendGAEvent);
}

}  // namespace
}  // namespace game
