#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/StoredPreferences.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

class StoredPreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder_.Path() / "Preferences.json"; }

    testing::TempFolder folder_;
    LogCapture log_;
};

TEST_F(StoredPreferencesTest, ValuesSurviveASave) {
    {
        StoredPreferences preferences(folder_.Path());
        preferences.SetInt("Quality", 2);
        preferences.SetFloat("Volume", 0.1f);
        preferences.SetFloat("Whole", 2.0f);
        preferences.SetString("Language", "Japanese");
        preferences.SetString("Gone", "x");
        preferences.SetInt("Quality", 3);
        preferences.DeleteKey("Gone");
        ASSERT_TRUE(preferences.Save());
        // Set after Save and then dropped with the object: leaving the scope does not write the
        // file.
        preferences.SetInt("Unsaved", 1);
    }
    StoredPreferences preferences(folder_.Path());
    EXPECT_EQ(preferences.GetInt("Quality"), 3);
    // An exact comparison is meant: 0.1 has no exact binary form, so the text in the file must
    // keep enough digits to give back the same float.
    EXPECT_EQ(preferences.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(preferences.GetFloat("Whole"), 2.0f);  // stays a float, not an int
    EXPECT_EQ(preferences.GetString("Language"), "Japanese");
    EXPECT_FALSE(preferences.HasKey("Gone"));
    EXPECT_FALSE(preferences.HasKey("Unsaved"));

    // A value of another kind reads as the fallback.
    EXPECT_EQ(preferences.GetInt("Language", -1), -1);
    EXPECT_EQ(preferences.GetString("Quality", "none"), "none");
    // Whole was stored as 2.0, and a float is not converted for GetInt, so the fallback 7 comes
    // back and not 2.
    EXPECT_EQ(preferences.GetInt("Whole", 7), 7);
    EXPECT_EQ(preferences.GetFloat("Missing", 0.5f), 0.5f);

    preferences.DeleteAll();
    EXPECT_FALSE(preferences.HasKey("Quality"));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(StoredPreferencesTest, NonFiniteFloatIsRefused) {
    StoredPreferences preferences(folder_.Path());
    preferences.SetFloat("Volume", 0.5f);
    // JSON has no form for NaN. The call is refused with a warning and leaves the earlier 0.5 in
    // place.
    preferences.SetFloat("Volume", std::nanf(""));
    EXPECT_EQ(preferences.GetFloat("Volume"), 0.5f);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "\"Volume\" not set"));
}

TEST_F(StoredPreferencesTest, UnusableFileIsKeptAsideAndPreferencesStartEmpty) {
    for (const char* text :
         {R"({"Quality": 2, "Volume": [1]})", R"({"Quality": 2)", R"([1])", R"({"Quality": 1e999})"}) {
        SCOPED_TRACE(text);
        testing::WriteText(File(), text);
        StoredPreferences preferences(folder_.Path());
        EXPECT_FALSE(preferences.HasKey("Quality"));
        EXPECT_FALSE(std::filesystem::exists(File()));
    }
    EXPECT_TRUE(
        log_.Contains(LogLevel::Warning, "$.Volume: expected an integer, a number or a string, got array"));
    std::size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        kept += entry.path().filename().string().starts_with("Preferences.corrupt-");
    }
    EXPECT_TRUE(
        log_.Contains(LogLevel::Warning, "$.Quality: the number 1e999 is beyond the range of a double"));
    EXPECT_EQ(kept, 4u);
}

}  // namespace
}  // namespace engine
