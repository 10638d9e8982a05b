/*
 * Checks that settings assets load by name from a folder as typed, shared objects, and how each
 * kind of failure is reported. The fixture registers a reading function for two types; the tests
 * write JSON files whose assetType field names one of them and ask for them by file name without
 * the extension. Load gives a null pointer on failure, while TryLoad also gives a status and an
 * error text. A missing asset logs no error, but a broken one logs its file and path.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/ResourceStore.h"
#include "tests/engine/platform/SampleSetting.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using nlohmann::json;
using testing::SampleSetting;

// A second registered type, so that an asset can be asked for as the wrong one.
struct OtherSetting {
    int level = 0;
};

class ResourceStoreTest : public ::testing::Test {
protected:
    // folder_ is declared before store_, so its path exists when the store is built. Neither
    // reading function asks for assetType; the store handles that field itself, otherwise it would
    // be refused as unknown.
    ResourceStoreTest() : store_(folder_.Path()) {
        store_.Register<SampleSetting>("SampleSetting", testing::ReadSampleSetting);
        store_.Register<OtherSetting>("OtherSetting", [](ContentReader& reader) {
            return OtherSetting{reader.Required<int32_t>("level")};
        });
    }

    void WriteAsset(const std::string& name, const json& document) {
        testing::WriteText(folder_.Path() / (name + ".json"), document.dump(2));
    }
    // The plain sample has no assetType, and the store refuses a file without one.
    static json Sample() {
        json document = testing::SampleDocument();
        document["assetType"] = "SampleSetting";
        return document;
    }
    // The path as it stands at the start of the store's error texts.
    std::string FileOf(const std::string& name) const { return (folder_.Path() / (name + ".json")).string(); }

    testing::TempFolder folder_;
    ResourceStore store_;
    LogCapture log_;
};

TEST_F(ResourceStoreTest, LoadsATypedAssetOnceAndSharesIt) {
    WriteAsset("CharacterSetting", Sample());
    const auto first = store_.Load<SampleSetting>("CharacterSetting");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Runner");
    EXPECT_EQ(first->phases.size(), 3u);

    // Cached by name: a later change of the file is not read again.
    json changed = Sample();
    changed["name"] = "Changed";
    WriteAsset("CharacterSetting", changed);
    // Compares the pointers, so this shows that the same object is handed out and not just equal
    // content.
    EXPECT_EQ(store_.Load<SampleSetting>("CharacterSetting"), first);

    // Another name is another asset of the same type.
    WriteAsset("CharacterSettingFB", changed);
    const auto second = store_.Load<SampleSetting>("CharacterSettingFB");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name, "Changed");

    // A new folder forgets what was cached.
    store_.SetFolder(folder_.Path());
    // The folder is the same as before, so only the emptied cache explains why the new name is
    // seen.
    EXPECT_EQ(store_.Load<SampleSetting>("CharacterSetting")->name, "Changed");
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ResourceStoreTest, MissingAssetIsNullWithoutAnError) {
    EXPECT_EQ(store_.Load<SampleSetting>("BiomeSetting"), nullptr);
    const auto result = store_.TryLoad<SampleSetting>("BiomeSetting");
    // TryLoad tells an absent file from a broken one by status, which the null pointer from Load
    // cannot do.
    EXPECT_EQ(result.status, AssetStatus::Missing);
    EXPECT_EQ(result.error, FileOf("BiomeSetting") + ": no such settings asset");
    EXPECT_FALSE(log_.Contains(LogLevel::Error, "BiomeSetting"));
}

TEST_F(ResourceStoreTest, AssetOfAnotherTypeIsNull) {
    WriteAsset("SkinSetting", json{{"assetType", "OtherSetting"}, {"level", 3}});
    const auto fromFile = store_.TryLoad<SampleSetting>("SkinSetting");
    EXPECT_EQ(fromFile.asset, nullptr);
    EXPECT_EQ(fromFile.status, AssetStatus::WrongType);
    EXPECT_EQ(fromFile.error,
              FileOf("SkinSetting") + ": holds an asset of type OtherSetting, not SampleSetting");

    // Once loaded as its own type, asking for another type still gets nothing.
    ASSERT_TRUE(store_.Load<OtherSetting>("SkinSetting"));
    // The asset is now cached under its name, so the type has to be checked on a cache hit as well
    // as when reading the file.
    EXPECT_EQ(store_.TryLoad<SampleSetting>("SkinSetting").status, AssetStatus::WrongType);
    EXPECT_EQ(store_.Load<OtherSetting>("SkinSetting")->level, 3);

    // The file exists and is cached, yet the status is about the type, for which no reading
    // function was registered.
    struct Unregistered {};
    EXPECT_EQ(store_.TryLoad<Unregistered>("SkinSetting").status, AssetStatus::Unregistered);
}

TEST_F(ResourceStoreTest, BrokenAssetIsNullAndLogsFileAndPath) {
    json broken = Sample();
    broken["phases"][2]["threshold"] = "x";
    WriteAsset("CharacterSetting", broken);
    EXPECT_EQ(store_.Load<SampleSetting>("CharacterSetting"), nullptr);
    const std::string expected =
        FileOf("CharacterSetting") + ": $.phases[2].threshold: expected an integer, got \"x\"";
    EXPECT_TRUE(log_.Contains(LogLevel::Error, expected));

    // A caller that must stop gets the same text.
    const auto result = store_.TryLoad<SampleSetting>("CharacterSetting");
    EXPECT_EQ(result.status, AssetStatus::Invalid);
    EXPECT_EQ(result.error, expected);
}

TEST_F(ResourceStoreTest, EveryAssetFaultIsInvalid) {
    // The first text is 30 characters long and breaks off after the comma, so the error is at
    // column 31, one past its end. In the second, $ alone is the path of the root. The last two
    // fail on assetType before any field of the setting matters.
    const struct {
        const char* content;
        const char* error;
    } cases[] = {
        {R"({"assetType": "SampleSetting",)", ": line 1, column 31: syntax error"},
        {R"([1, 2])", ": $: expected an object, got an array"},
        {R"({"name": "Runner"})", ": $.assetType: missing required field"},
        {R"({"assetType": 5})", ": $.assetType: expected a string, got 5"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.content);
        // Every row uses the same asset name. This works only because a failed load is not kept: a
        // remembered failure would give later rows the first row's error.
        testing::WriteText(folder_.Path() / "Broken.json", fault.content);
        const auto result = store_.TryLoad<SampleSetting>("Broken");
        EXPECT_EQ(result.status, AssetStatus::Invalid);
        EXPECT_TRUE(result.error.starts_with(FileOf("Broken") + fault.error)) << result.error;
    }
    // A field at the root that the type does not read.
    json extra = Sample();
    // Added beside the correct speed field, so the extra name is the only fault in the document.
    extra["speeed"] = 1;
    WriteAsset("Extra", extra);
    EXPECT_TRUE(store_.TryLoad<SampleSetting>("Extra").error.starts_with(FileOf("Extra") +
                                                                         ": $.speeed: unknown field"));
}

TEST_F(ResourceStoreTest, NamesThatAreNotPlainFileNamesAreRefused) {
    // With this file in place, "Inside.json" is refused for the form of the name and not for want
    // of a file. The status is Invalid for all four names, where a mere failed lookup would give
    // Missing.
    WriteAsset("Inside", Sample());
    for (const char* name : {"", "../Inside", "sub/Inside", "Inside.json"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(store_.TryLoad<SampleSetting>(name).status, AssetStatus::Invalid);
    }
}

// Needs no fixture, as nothing is loaded; the expected root comes from a macro set by the build.
TEST(ResourceStoreDefaultTest, ReadsTheGamesSettingsFolder) {
    EXPECT_EQ(ResourceStore().Folder(), std::filesystem::path(IRONSTACK_CONTENT_DIR) / "settings");
}

}  // namespace
}  // namespace engine
