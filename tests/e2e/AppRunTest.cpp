// The ironstack executable itself: a headless run from process start to quitting, as a player's
// machine would run it, leaving its record and reports in the data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Logger.h"
#include "tests/e2e/support/RunApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using testing::RunResult;

using testing::RunApp;

// The run ends by itself after two seconds of its own time, so both files are read once the
// process is gone.
TEST(AppRunTest, AHeadlessRunPlaysTheNamedLevelAndStoresTheRecordWhenItQuits) {
    engine::testing::TempFolder data;
    const RunResult run =
        RunApp("--headless --seconds 2 --level TestLevel --data-dir " + data.Path().string());
    // A fatal check, because after a failed run SaveData.json may not be there to parse; the
    // program's output is printed as the reason.
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json record =
        nlohmann::json::parse(engine::testing::ReadText(data.Path() / "SaveData.json"));
    EXPECT_EQ(record["CurrentLevelName"], "TestLevel");
    EXPECT_EQ(record["ClearCount"], 0);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "PresetSaveData.json"));
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("[error]")));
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

TEST(AppRunTest, BadCommandLineInputIsRefusedWithTheOptionNamed) {
    engine::testing::TempFolder data;
    const RunResult run = RunApp("--headless --level ../TestLevel --data-dir " + data.Path().string());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, ::testing::HasSubstr("--level"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "SaveData.json"));
}

}  // namespace
}  // namespace game
