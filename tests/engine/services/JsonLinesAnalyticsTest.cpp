#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// A newline at the very end adds no empty entry, while a last line without one still counts, so
// the size is the number of lines begun.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    // Declared after the folder because its initialiser uses the folder's path. The first test
    // never creates "data" itself, so the class has to.
    JsonLinesAnalytics analytics{folder.Path() / "data"};
};

TEST_F(JsonLinesAnalyticsTest, EachReportIsOneJsonLineWithItsFields) {
    analytics.GameStarted("1");
    analytics.GameFinished(true, 0, "1");
    analytics.GameFinished(false, 250, "11");

    EXPECT_EQ(analytics.FilePath(), folder.Path() / "data" / "analytics.jsonl");
    const std::string text = testing::ReadText(analytics.FilePath());
    ASSERT_FALSE(text.empty());
    // The closing newline is what lets the next report begin on a line of its own.
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 3u);

    std::vector<nlohmann::json> reports;
    for (const std::string& line : lines) {
        reports.push_back(nlohmann::json::parse(line));
        ASSERT_TRUE(reports.back().contains("time")) << line;
        EXPECT_THAT(
            reports.back()["time"].get<std::string>(),
            ::testing::MatchesRegex(R"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}Z)"));
        // The time differs on each run, so only its format is checked; once it is removed, the
        // whole object can be compared, which also rules out extra fields.
        reports.back().erase("time");
    }
    EXPECT_EQ(reports[0], (nlohmann::json{{"event", "game_started"}, {"level", "1"}}));
    EXPECT_EQ(
        reports[1],
        (nlohmann::json{{"event", "game_finished"}, {"completed", true}, {"score", 0}, {"level", "1"}}));
    EXPECT_EQ(
        reports[2],
        (nlohmann::json{{"event", "game_finished"}, {"completed", false}, {"score", 250}, {"level", "11"}}));
}

TEST_F(JsonLinesAnalyticsTest, AppendsToWhatIsThereAndStartsAfterALineLeftUnfinished) {
    std::filesystem::create_directories(analytics.FilePath().parent_path());
    // One whole line followed by one cut off without a newline, as an interrupted write would
    // leave it.
    testing::WriteText(analytics.FilePath(),
                       "{\"event\":\"game_started\",\"level\":\"1\"}\n{\"event\":\"game_fin");
    analytics.GameStarted("2");
    const std::vector<std::string> lines = Lines(testing::ReadText(analytics.FilePath()));
    // The new report must first end the broken line. Appended directly, it would merge with the
    // fragment, giving two lines of which the second could not be parsed.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"event\":\"game_started\",\"level\":\"1\"}");
    EXPECT_EQ(lines[1], "{\"event\":\"game_fin");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["level"], "2");
}

TEST_F(JsonLinesAnalyticsTest, ALevelTextThatIsNotUtf8StillGivesAValidLine) {
    analytics.GameStarted("level \xff\xfe \"quoted\"\n");
    const std::vector<std::string> lines = Lines(testing::ReadText(analytics.FilePath()));
    // The newline inside the level text has to be written as an escape; a raw one would split the
    // report in two.
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_TRUE(nlohmann::json::accept(lines[0])) << lines[0];
    // Only the ending is compared, which leaves open what the two invalid bytes are turned into.
    EXPECT_THAT(nlohmann::json::parse(lines[0])["level"].get<std::string>(),
                ::testing::EndsWith(" \"quoted\"\n"));
}

TEST(JsonLinesAnalyticsFailureTest, AReportThatCannotBeWrittenIsDroppedWithAWarningNamingTheFile) {
    testing::TempFolder folder;
    // A plain file takes the name the data folder needs, so the folder cannot be created.
    testing::WriteText(folder.Path() / "blocker", "a file where the folder should be");
    JsonLinesAnalytics analytics(folder.Path() / "blocker");
    // Starts after the constructor, so the warning has to come from the report itself.
    LogCapture log;
    analytics.GameStarted("1");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, (folder.Path() / "blocker" / "analytics.jsonl").string()));
    EXPECT_EQ(testing::ReadText(folder.Path() / "blocker"), "a file where the folder should be");
}

TEST(JsonLinesAnalyticsFailureTest, AFifoInPlaceOfTheFileDropsTheReportWithoutWaiting) {
    testing::TempFolder folder;
    JsonLinesAnalytics analytics(folder.Path());
    ASSERT_EQ(mkfifo(analytics.FilePath().c_str(), 0644), 0);
    LogCapture log;
    analytics.GameStarted("1");
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, analytics.FilePath().string() + ": analytics report dropped"));
}

}  // namespace
}  // namespace engine
