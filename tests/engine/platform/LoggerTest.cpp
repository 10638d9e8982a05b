/*
 * Checks that log messages carry their level's tag and that switching info off leaves warnings and
 * errors alone. The switch is static and outlives a single test, so the fixture notes it on
 * construction and puts it back on destruction, while LogCapture collects the lines to compare.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Logger.h"

namespace engine {
namespace {

class LoggerTest : public ::testing::Test {
protected:
    // Without this, a test that changes the switch could make InfoFollowsTheBuildKind fail when it
    // runs later in the same process.
    ~LoggerTest() override { Logger::SetInfoEnabled(wasEnabled_); }

    LogCapture capture_;

private:
    bool wasEnabled_ = Logger::InfoEnabled();
};

TEST_F(LoggerTest, InfoFollowsTheBuildKind) {
#ifdef IRONSTACK_DEVELOPMENT
    EXPECT_TRUE(Logger::InfoEnabled());
#else
    EXPECT_FALSE(Logger::InfoEnabled());
#endif
}

TEST_F(LoggerTest, InfoIsTaggedAndWrittenOnlyInDevelopment) {
    Logger::SetInfoEnabled(true);
    Logger::Info("SaveDataManager: Save Data");
    Logger::SetInfoEnabled(false);
    Logger::Info("hidden");

    ASSERT_EQ(capture_.Lines().size(), 1u);
    EXPECT_EQ(capture_.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(capture_.Lines()[0].text, "<color=#0080ff>[INFO]</color> SaveDataManager: Save Data");
}

TEST_F(LoggerTest, WarningsAndErrorsAlwaysLog) {
    Logger::SetInfoEnabled(false);
    Logger::Warning("low disk");
    Logger::Error("broken {0} braces");

    ASSERT_EQ(capture_.Lines().size(), 2u);
    EXPECT_EQ(capture_.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(capture_.Lines()[0].text.ends_with("[WARNING]</color> low disk"));
    EXPECT_EQ(capture_.Lines()[1].level, LogLevel::Error);
    // The message is data, never a format string.
    EXPECT_TRUE(capture_.Lines()[1].text.ends_with("[ERROR]</color> broken {0} braces"));
}

}  // namespace
}  // namespace engine
