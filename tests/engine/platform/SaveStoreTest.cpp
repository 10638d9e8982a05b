#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using nlohmann::json;
using testing::ReadText;
using testing::WriteText;

class SaveStoreTest : public ::testing::Test {
protected:
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path File(const std::string& name) const { return folder_.Path() / name; }
    // Where this process writes a record before renaming it into place.
    std::filesystem::path OwnTemporary(const std::string& key) const {
        return File(key + ".json." + std::to_string(getpid()) + ".tmp");
    }

    testing::TempFolder folder_;
    // Built from folder_, which therefore has to be declared first.
    SaveStore store_{folder_.Path()};
    LogCapture log_;
    // Covers a number, a string and an array; {0, 2} becomes an array because its items are not
    // pairs that begin with a string.
    const json record_ = {{"ClearCount", 3}, {"PlayerName", "Player"}, {"UnlockedCommonCharSkins", {0, 2}}};
};

TEST_F(SaveStoreTest, RoundTripsOneRecordPerKey) {
    EXPECT_EQ(store_.Load("SaveData"), std::nullopt);
    EXPECT_FALSE(store_.HasKey("SaveData"));

    ASSERT_TRUE(store_.Save("SaveData", record_));
    ASSERT_TRUE(store_.Save("PresetSaveData", json{{"CurrentPresetName", "Default"}}));
    // Saving the second key must not touch the first, so the first is read back after both saves.
    EXPECT_EQ(store_.Load("SaveData"), record_);
    EXPECT_TRUE(store_.HasKey("SaveData"));
    EXPECT_THAT(FileNames(), ::testing::ElementsAre("PresetSaveData.json", "SaveData.json"));

    ASSERT_TRUE(store_.Delete("SaveData"));
    EXPECT_FALSE(store_.HasKey("SaveData"));
    EXPECT_EQ(store_.Load("SaveData"), std::nullopt);
    EXPECT_TRUE(store_.HasKey("PresetSaveData"));
    EXPECT_TRUE(store_.Delete("SaveData"));  // nothing left to delete is not a failure
    // Loading or deleting an absent key is ordinary use, so it must leave no warning.
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveStoreTest, CreatesAMissingFolderOnSave) {
    // Neither a nor b exists yet, so Save has to create both levels.
    SaveStore nested(folder_.Path() / "a" / "b");
    ASSERT_TRUE(nested.Save("SaveData", record_));
    // A second store on the same folder shows that the record comes from disk and not from the
    // memory of the first.
    EXPECT_EQ(SaveStore(folder_.Path() / "a" / "b").Load("SaveData"), record_);
}

TEST_F(SaveStoreTest, WriteInterruptedBeforeTheRenameKeepsThePreviousRecord) {
    ASSERT_TRUE(store_.Save("SaveData", record_));
    // What a crash halfway through the next save leaves behind, in this process's name or another's.
    WriteText(OwnTemporary("SaveData"), R"({"ClearCount": 4, "Pla)");
    WriteText(File("SaveData.json.1.tmp"), R"({"ClearCount": 5, "Pla)");

    EXPECT_EQ(store_.Load("SaveData"), record_);
    const json next = {{"ClearCount", 4}};
    ASSERT_TRUE(store_.Save("SaveData", next));
    EXPECT_EQ(store_.Load("SaveData"), next);
    EXPECT_THAT(FileNames(), ::testing::ElementsAre("SaveData.json", "SaveData.json.1.tmp"));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveStoreTest, LeftoverTemporariesAreRemovedAndNothingElse) {
    const std::vector<std::string> leftovers = {"SaveData.json.tmp", "SaveData.json.4242.tmp",
                                                "Preferences.json.7.tmp"};
    const std::vector<std::string> others = {"SaveData.json", "notes.tmp", "SaveData.json.x.tmp",
                                             "Save.Data.json.1.tmp", "SaveData.json..tmp"};
    for (const std::string& name : leftovers) {
        WriteText(File(name), "{");
    }
    for (const std::string& name : others) {
        WriteText(File(name), "{}");
    }
    // A folder is nobody's temporary, whatever its name.
    std::filesystem::create_directory(File("PresetSaveData.json.9.tmp"));

    SaveStore::RemoveLeftoverTemporaries(folder_.Path());
    EXPECT_THAT(FileNames(), ::testing::UnorderedElementsAre(
                                 "SaveData.json", "notes.tmp", "SaveData.json.x.tmp", "Save.Data.json.1.tmp",
                                 "SaveData.json..tmp", "PresetSaveData.json.9.tmp"));
    EXPECT_TRUE(log_.Lines().empty());
}

// Two processes saving the same record at once (two copies of the game on one folder) each write
// a temporary of their own: neither removes or renames the other's, so every save lands whole.
TEST_F(SaveStoreTest, TwoProcessesSavingAtOnceNeverSpoilEachOthersSaves) {
    constexpr int kSaves = 300;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetConsoleEnabled(false);
        SaveStore store(folder_.Path());
        for (int save = 0; save < kSaves; ++save) {
            if (!store.Save("SaveData", json{{"Writer", "child"}, {"Save", save}})) {
                _exit(1);
            }
        }
        _exit(0);
    }
    int failed = 0;
    for (int save = 0; save < kSaves; ++save) {
        failed += store_.Save("SaveData", json{{"Writer", "parent"}, {"Save", save}}) ? 0 : 1;
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save of the other process failed";
    EXPECT_EQ(failed, 0);
    const std::optional<json> record = store_.Load("SaveData");
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["Save"], kSaves - 1);
    EXPECT_THAT(FileNames(), ::testing::ElementsAre("SaveData.json"));
}

// What sits in a record's place may be no file at all. Reading it must not wait (a FIFO has no
// writer) and it is kept aside like any record that cannot be read.
TEST_F(SaveStoreTest, ARecordThatIsNotARegularFileIsKeptAsideWithoutWaiting) {
    struct Case {
        std::string what;
        void (*make)(const std::filesystem::path&);
    };
    const std::vector<Case> cases = {
        {"a FIFO", [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a folder",
         [](const std::filesystem::path& path) { std::filesystem::create_directories(path / "inside"); }},
        {"a link to a device",
         [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        testing::TempFolder folder;
        SaveStore store(folder.Path());
        const std::filesystem::path record = folder.Path() / "SaveData.json";
        spoilt.make(record);

        EXPECT_EQ(store.Load("SaveData"), std::nullopt);
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, record.string() + " cannot be used"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(record)));
        ASSERT_TRUE(store.Save("SaveData", record_));
        EXPECT_EQ(store.Load("SaveData"), record_);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
    }
}

TEST_F(SaveStoreTest, UnreadableRecordIsKeptAsideAndANewOneStarts) {
    // A record cut short, an empty file, and bytes that are not JSON at all.
    const std::vector<std::string> spoilt = {"{\"ClearCount\": 3", "", "\x01\x02 not json"};
    for (const std::string& text : spoilt) {
        WriteText(File("SaveData.json"), text);
        // Load also moves the bad file away, so the next round writes to a free name and three
        // separate files build up.
        EXPECT_EQ(store_.Load("SaveData"), std::nullopt);
    }
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "SaveData.json cannot be used"));

    // Each spoilt record sits under a name of its own, with what it held.
    std::vector<std::string> kept;
    for (const std::string& name : FileNames()) {
        // The time in the name goes down to the second, and this loop can set several files aside
        // within one second, so a number may follow to keep the names apart.
        EXPECT_THAT(name, ::testing::MatchesRegex(R"(SaveData\.corrupt-[0-9]{8}T[0-9]{6}Z(-[0-9]+)?\.json)"));
        kept.push_back(ReadText(File(name)));
    }
    // Compared in any order, because the sorted names need not follow the order in which the texts
    // were written.
    EXPECT_THAT(kept, ::testing::UnorderedElementsAreArray(spoilt));

    ASSERT_TRUE(store_.Save("SaveData", record_));
    EXPECT_EQ(store_.Load("SaveData"), record_);
    // The three kept files are still there beside the new record, which makes four.
    EXPECT_EQ(FileNames().size(), spoilt.size() + 1);
}

TEST_F(SaveStoreTest, RecordRejectedByItsReaderCanBeKeptAside) {
    ASSERT_TRUE(store_.Save("SaveData", json{{"ClearCount", "many"}}));
    // The text is valid JSON, so the store accepts it. Only the code that reads the fields can see
    // that ClearCount has the wrong type, and it then calls SetAside with its reason.
    ASSERT_TRUE(store_.Load("SaveData"));
    ASSERT_TRUE(store_.SetAside("SaveData", "$.ClearCount: expected an integer"));
    EXPECT_FALSE(store_.HasKey("SaveData"));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "$.ClearCount: expected an integer"));
    ASSERT_EQ(FileNames().size(), 1u);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(json::parse(ReadText(File(FileNames()[0]))), (json{{"ClearCount", "many"}}));
}

TEST_F(SaveStoreTest, KeysThatAreNotPlainNamesAreRefused) {
    // One character over the limit of 100. The key accepted at the end of this test has 94 + 6 =
    // 100 and also shows the other characters that are allowed.
    const std::string tooLong(101, 'a');
    for (const std::string& key : std::vector<std::string>{"", "..", "../SaveData", "a/b", "a\\b",
                                                           "Save.Data", "Save Data", "Säve", tooLong}) {
        SCOPED_TRACE(key);
        const StoreResult result = store_.Save(key, record_);
        EXPECT_FALSE(result);
        EXPECT_THAT(result.error, ::testing::HasSubstr("is not a valid save key"));
        EXPECT_EQ(store_.Load(key), std::nullopt);
        EXPECT_FALSE(store_.HasKey(key));
        EXPECT_FALSE(store_.Delete(key));
    }
    // No refused key left a file behind, so the check comes before anything is written.
    EXPECT_TRUE(FileNames().empty());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "is not a valid save key"));
    EXPECT_TRUE(store_.Save(std::string(94, 'a') + "_-09AZ", record_));  // the longest key allowed
}

TEST_F(SaveStoreTest, UnwritableFolderReportsFailure) {
    // A file where the folder should be stops even a privileged process.
    WriteText(File("blocked"), "");
    SaveStore store(File("blocked") / "data");
    const StoreResult result = store.Save("SaveData", record_);
    EXPECT_FALSE(result);
    EXPECT_THAT(result.error, ::testing::HasSubstr(File("blocked").string()));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "saving \"SaveData\" failed"));
}

TEST_F(SaveStoreTest, FailedSaveKeepsThePreviousRecord) {
    ASSERT_TRUE(store_.Save("SaveData", record_));
    {
        // The temporary file cannot be made.
        std::filesystem::create_directories(OwnTemporary("SaveData") / "in-the-way");
        EXPECT_FALSE(store_.Save("SaveData", json{{"ClearCount", 4}}));
        std::filesystem::remove_all(OwnTemporary("SaveData"));
    }
    {
        // The document cannot be written as JSON.
        const StoreResult result = store_.Save("SaveData", json{{"PlayerName", "\xff\xfe"}});
        EXPECT_FALSE(result);
        EXPECT_THAT(result.error, ::testing::HasSubstr("SaveData.json: the record cannot be written"));
    }
    EXPECT_EQ(store_.Load("SaveData"), record_);
    EXPECT_THAT(FileNames(), ::testing::ElementsAre("SaveData.json"));
}

}  // namespace
}  // namespace engine
