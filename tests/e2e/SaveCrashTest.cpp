// A process killed at any moment while it saves leaves a save record that reads in full: the
// store writes a temporary file, flushes it and renames it over the record.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "engine/scene/Runtime.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SaveRecordReader.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

// A record of some size, whose every part says which save wrote it: distinct entries, as an unlock
// list holds each skin once.
std::vector<int32_t> FillerOf(int32_t clearCount) {
    constexpr int32_t kEntries = 500;
    std::vector<int32_t> filler;
    for (int32_t entry = 0; entry < kEntries; ++entry) {
        filler.push_back(clearCount * kEntries + entry);
    }
    return filler;
}

// The child: the game's save data manager storing a growing record as fast as it can, until it is
// killed. It never returns into the test framework.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder) {
    engine::Log::SetConsoleEnabled(false);
    engine::SaveStore store(folder);
    engine::Runtime runtime;
    auto& manager = runtime.Scenes()
                        .CreateScene("Main")
                        .CreateObject("SaveDataManager")
                        .AddComponent<SaveDataManager>(store);
    runtime.Step();
    SaveData& data = manager.Data();
    for (;;) {
        data.IncrementClearCount();
        data.StoredCoin = data.ClearCount * 10;
        data.UnlockedRareCharSkins = FillerOf(data.ClearCount);
        if (!manager.Save()) {
            _exit(2);
        }
    }
}

// 0 while there is no record.
ino_t RecordInode(const std::filesystem::path& record) {
    struct stat info {};
    return ::stat(record.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(SaveCrashTest, EveryKillDuringSavesLeavesAReadableRecord) {
    engine::testing::TempFolder folder;
    const std::filesystem::path record = folder.Path() / "SaveData.json";
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    int32_t lastCount = 0;

    constexpr int kRuns = 60;
    for (int run = 0; run < kRuns; ++run) {
        const ino_t before = RecordInode(record);
        const pid_t child = fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            SaveUntilKilled(folder.Path());
        }
        // Each save renames a new file over the record; once one has landed, the child is saving.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (RecordInode(record) == before && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "run " << run << ": the child stopped by itself, status " << status;

        engine::LogCapture log;
        engine::SaveStore store(folder.Path());
        const std::optional<nlohmann::json> document = store.Load(SaveDataManager::SaveDataKey);
        ASSERT_TRUE(document.has_value()) << "run " << run << ": no readable record";
        SaveRecordReader reader(*document, record.string());
        const SaveData loaded = SaveData::FromJson(reader);
        EXPECT_TRUE(log.Lines().empty()) << "run " << run << ": " << log.Lines().front().text;
        // Each child starts from what the last one stored, so the count only grows.
        EXPECT_GE(loaded.ClearCount, lastCount) << "run " << run;
        EXPECT_EQ(loaded.StoredCoin, loaded.ClearCount * 10);
        EXPECT_EQ(loaded.UnlockedRareCharSkins, FillerOf(loaded.ClearCount)) << "run " << run;
        lastCount = loaded.ClearCount;
    }
    EXPECT_GT(lastCount, 0);
}

}  // namespace
}  // namespace game
