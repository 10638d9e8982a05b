/*
 * Checks that a save store keeps one JSON file per key and that a failed or interrupted save does
 * not cost the previous record. Each test gets an empty temporary folder, a store on it and a log
 * capture. The tests compare the names in the folder as well as the loaded records, so a leftover
 * temporary file would show up. Text that does not parse is moved to a file with corrupt in its
 * name, and the key then counts as empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
        // The directory iterator gives no fixed order, while ElementsAre compares by position.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path File(const std::string& name) const { return folder_.Path() / name; }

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
    // What a crash halfway through the next save leaves behind.
    WriteText(File("SaveData.json.tmp"), R"({"ClearCount": 4, "Pla)");

    // Only the final name counts as the record; the half-written temporary file beside it is
    // ignored.
    EXPECT_EQ(store_.Load("SaveData"), record_);
    const json next = {{"ClearCount", 4}};
    ASSERT_TRUE(store_.Save("SaveData", next));
    EXPECT_EQ(store_.Load("SaveData"), next);
    // The save replaced the stale temporary file and then renamed it, so nothing but the record
    // remains.
    EXPECT_THAT(FileNames(), ::testing::ElementsAre("SaveData.json"));
    EXPECT_TRUE(log_.Lines().empty());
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
        std::filesystem::create_directories(File("SaveData.json.tmp") / "in-the-way");
        // A directory with something in it holds the temporary file's name, so that file cannot be
        // opened for writing.
        EXPECT_FALSE(store_.Save("SaveData", json{{"ClearCount", 4}}));
        // Cleared away so that the final list of names shows only what the store itself left.
        std::filesystem::remove_all(File("SaveData.json.tmp"));
    }
    {
        // The document cannot be written as JSON.
        const StoreResult result = store_.Save("SaveData", json{{"PlayerName", "\xff\xfe"}});
        // These two bytes are not valid UTF-8, which the JSON library refuses to write out.
        EXPECT_FALSE(result);
        EXPECT_THAT(result.error, ::testing::HasSubstr("SaveData.json: the record cannot be written"));
    }
    // Checked after both failures, so neither may have touched the record saved at the start.
    EXPECT_EQ(store_.Load("SaveData"), record_);
    EXPECT_THAT(FileNames(), ::testing::ElementsAre("SaveData.json"));
}

}  // namespace
}  // namespace engine
