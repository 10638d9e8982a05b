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

TEST_F(LoggerTest, InfoIsWrittenOnlyInDevelopment) {
    Logger::SetInfoEnabled(true);
    Logger::Info("SaveDataManager: Save Data");
    Logger::SetInfoEnabled(false);
    Logger::Info("hidden");

    ASSERT_EQ(capture_.Lines().size(), 1u);
    EXPECT_EQ(capture_.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(capture_.Lines()[0].text, "SaveDataManager: Save Data");
}

TEST_F(LoggerTest, WarningsAndErrorsAlwaysLog) {
    Logger::SetInfoEnabled(false);
    Logger::Warning("low disk");
    Logger::Error("broken {0} braces");

    ASSERT_EQ(capture_.Lines().size(), 2u);
    EXPECT_EQ(capture_.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture_.Lines()[0].text, "low disk");
    EXPECT_EQ(capture_.Lines()[1].level, LogLevel::Error);
    // The message is data, never a format string.
    EXPECT_EQ(capture_.Lines()[1].text, "broken {0} braces");
}

// The console tags each line; colour codes only where a terminal reads them, never markup.
TEST(ConsoleLineTest, TagsEachLevelInPlainTextOrColouredForATerminal) {
    struct Case {
        LogLevel level;
        const char* plain;
        const char* coloured;
    };
    const Case cases[] = {
        {LogLevel::Info, "[INFO] a {0} b", "\x1b[1;34m[INFO]\x1b[0m a {0} b"},
        {LogLevel::Warning, "[WARNING] a {0} b", "\x1b[1;33m[WARNING]\x1b[0m a {0} b"},
        {LogLevel::Error, "[ERROR] a {0} b", "\x1b[1;31m[ERROR]\x1b[0m a {0} b"},
    };
    for (const Case& line : cases) {
        EXPECT_EQ(Log::ConsoleLine(line.level, "a {0} b", false), line.plain);
        EXPECT_EQ(Log::ConsoleLine(line.level, "a {0} b", true), line.coloured);
    }
}

}  // namespace
}  // namespace engine
