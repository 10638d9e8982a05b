// The ironstack executable itself: a headless run from process start to quitting, as a player's
// machine would run it, leaving its record and reports in the data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Logger.h"
#include "tests/e2e/support/RunApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using testing::RunResult;

using testing::RunApp;

TEST(AppRunTest, AHeadlessRunPlaysTheNamedLevelAndStoresTheRecordWhenItQuits) {
    engine::testing::TempFolder data;
    const RunResult run =
        RunApp("--headless --seconds 2 --level TestLevel --data-dir " + data.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json record =
        nlohmann::json::parse(engine::testing::ReadText(data.Path() / "SaveData.json"));
    EXPECT_EQ(record["CurrentLevelName"], "TestLevel");
    EXPECT_EQ(record["ClearCount"], 0);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "PresetSaveData.json"));
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("[ERROR]")));
    // Piped output is plain text: no colour codes, no markup.
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("\x1b[")));
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("<color")));
    if (engine::Logger::InfoEnabled()) {
        EXPECT_THAT(run.output, ::testing::HasSubstr("\n[INFO] SaveDataManager: Save Data\n"));
    }
}

TEST(AppRunTest, ARunStoppedBySigtermStoresTheRecordAndEndsCleanly) {
    if (!engine::Logger::InfoEnabled()) {
        GTEST_SKIP()
            << "the run is watched through its information lines, which only development builds write";
    }
    engine::testing::TempFolder data;
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const std::string folder = data.Path().string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child sends both output streams into the one pipe, so a log line is seen whichever
    // stream it is written to.
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        // The path is given twice, as the file to run and as the program's own first argument. An
        // hour of run time means the signal, not the clock, ends the run.
        execl(IRONSTACK_APP_PATH, IRONSTACK_APP_PATH, "--headless", "--seconds", "3600", "--level",
              "TestLevel", "--data-dir", folder.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    // While the parent holds a write end, read cannot report the end of the output and the second
    // loop would hang.
    close(output[1]);
    // Stop it once the game holds the player's records.
    std::string seen;
    char buffer[4096];
    // The search covers all text so far, since one read may end in the middle of a line.
    while (seen.find("SaveDataManager: Load Preset Data") == std::string::npos) {
        const ssize_t count = read(output[0], buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        seen.append(buffer, static_cast<size_t>(count));
    }
    ASSERT_EQ(kill(child, SIGTERM), 0);
    // Reading to the end comes before waitpid: a child blocked on a full pipe could not exit.
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<size_t>(count));
    }
    close(output[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False when the signal itself killed the process, so this tells a handled SIGTERM from the
    // default one.
    ASSERT_TRUE(WIFEXITED(status)) << seen;
    EXPECT_EQ(WEXITSTATUS(status), 0) << seen;

    EXPECT_THAT(seen, ::testing::HasSubstr("SaveDataManager: Save Data"));
    const nlohmann::json record =
        nlohmann::json::parse(engine::testing::ReadText(data.Path() / "SaveData.json"));
    EXPECT_EQ(record["CurrentLevelName"], "TestLevel");
}

TEST(AppRunTest, BadCommandLineInputIsRefusedWithTheOptionNamedAndNothingStored) {
    engine::testing::TempFolder data;
    engine::testing::TempFolder empty;
    struct Case {
        std::string arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"--level ../TestLevel", "--level"},
        {"--level NoSuchLevel", "--level: there is no level file NoSuchLevel.json"},
        {"--level v3-Stage-99", "(levels are looked for in " +
                                    (std::filesystem::path(IRONSTACK_CONTENT_DIR) / "levels").string() + ")"},
        // A day of game time at most, for every duration the command line takes.
        {"--seconds 86401", "--seconds: seconds of game time are a number above 0 up to 86400"},
        {"--seconds 1e300", "--seconds"},
        {"--screenshot shot.png --at 1e12", "--at: seconds of game time are a number from 0 to 86400"},
        {"--frames pictures --duration 1 --from 90000", "--from"},
        {"--frames pictures --duration 86401", "--duration"},
        {"--content " + (empty.Path() / "missing").string(), "--content: the folder"},
        {"--content " + empty.Path().string(), "has no settings folder"},
        {"--content " + empty.Path().string() + " --level TestLevel", "has no settings folder"},
        {"--autoplay careless --level TestLevel", "--autoplay: the bot is normal or random"},
        {"--show debug", "--show: there is no debug window yet"},
        {"--show result",
         "--show: a window is one of home, shop, settings, skin-reward, skin-progress, leaderboard"},
    };
    for (const Case& bad : cases) {
        const RunResult run = RunApp("--headless " + bad.arguments + " --data-dir " + data.Path().string());
        EXPECT_NE(run.exitCode, 0) << bad.arguments;
        EXPECT_THAT(run.output, ::testing::HasSubstr(bad.message)) << bad.arguments;
    }
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

// A level designer's copy of the content, with its own edits.
class ContentFolder {
public:
    ContentFolder() {
        std::filesystem::copy(IRONSTACK_CONTENT_DIR, folder_.Path(),
                              std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path& Path() const { return folder_.Path(); }
    void Write(const std::string& file, const std::string& text) const {
        engine::testing::WriteText(folder_.Path() / file, text);
    }

private:
    engine::testing::TempFolder folder_;
};

TEST(AppRunTest, TheBotPlaysTheLevelsOfAContentFolderWithItsEdits) {
    const ContentFolder content;
    content.Write("levels/DesignerLevel.json",
                  engine::testing::ReadText(content.Path() / "levels" / "v3-Stage-1.json"));
    content.Write("settings/LevelDatabase.json",
                  R"({"assetType": "LevelDatabase", "levelSettings": [{"name": "DesignerLevel"}]})");
    engine::testing::TempFolder data;
    const RunResult run = RunApp("--headless --autoplay --levels 1 --content " + content.Path().string() +
                                 " --data-dir " + data.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("level: n=1 name=DesignerLevel outcome=clear"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("result: levels=1 cleared=1"));
}

TEST(AppRunTest, ABrokenLevelEndsTheRunWithOneMessageNamingFileAndPathAndLeavesTheDataAlone) {
    const ContentFolder content;
    content.Write("levels/v3-Stage-1.json", R"({"objects": [{"name": "Level", "children": [
        {"template": "Ground", "fields": {"size": [8, 1, 40], "sped": 3}}]}]})");
    engine::testing::TempFolder data;
    const std::string record = R"({"ClearCount": 3, "NextLevelIndex": 0})";
    engine::testing::WriteText(data.Path() / "SaveData.json", record);

    for (const std::string play : {"--autoplay --levels 1", "--autoplay --level v3-Stage-1", "--seconds 5"}) {
        SCOPED_TRACE(play);
        const RunResult run = RunApp("--headless --analytics " + play + " --content " +
                                     content.Path().string() + " --data-dir " + data.Path().string());
        EXPECT_EQ(run.exitCode, 1) << run.output;
        const std::string fault = (content.Path() / "levels" / "v3-Stage-1.json").string() +
                                  ": $.objects[0].children[0].fields.sped: unknown field";
        EXPECT_THAT(run.output, ::testing::HasSubstr(fault));
        const size_t first = run.output.find("[ERROR]");
        EXPECT_NE(first, std::string::npos);
        EXPECT_EQ(run.output.find("[ERROR]", first + 1), std::string::npos) << run.output;
        EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("result:")));
    }
    EXPECT_EQ(engine::testing::ReadText(data.Path() / "SaveData.json"), record);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "analytics.jsonl"));
}

}  // namespace
}  // namespace game
