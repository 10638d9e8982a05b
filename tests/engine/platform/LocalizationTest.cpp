#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/ContentError.h"
#include "engine/platform/Localization.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LocalizationTest : public ::testing::Test {
protected:
    ~LocalizationTest() override { Localization::SetCurrent({}); }

    Localization LoadText(const std::string& text) {
        testing::WriteText(File(), text);
        return Localization::Load(File());
    }
    std::filesystem::path File() const { return folder.Path() / "terms.csv"; }

    testing::TempFolder folder;
};

TEST_F(LocalizationTest, ReadsQuotedFieldsAndFallsBackToTheFirstLanguageThenTheKey) {
    const Localization table = LoadText(
        "\xEF\xBB\xBFKey,English,Spanish,German\r\n"
        "Generic/Level,Level,Nivel,Level\r\n"
        "\r\n"
        "Tip,\"Drag, then lift\",\"Arrastra, \"\"levanta\"\"\",\"Zwei\r\nZeilen\"\n"
        "OnlyEnglish,Hello,,\n"
        "Nothing,,,\n"
        "Accents,Über,Débil,Größer");

    EXPECT_THAT(table.Languages(), ElementsAre("English", "Spanish", "German"));
    EXPECT_THAT(table.Keys(), ElementsAre("Generic/Level", "Tip", "OnlyEnglish", "Nothing", "Accents"));
    EXPECT_EQ(table.CurrentLanguage(), "English");
    EXPECT_EQ(table.GetTranslation("Tip"), "Drag, then lift");

    Localization spanish = table;
    ASSERT_TRUE(spanish.SetCurrentLanguage("es"));
    EXPECT_EQ(spanish.GetTranslation("Tip"), "Arrastra, \"levanta\"");
    EXPECT_EQ(spanish.GetTranslation("Accents"), "Débil");
    EXPECT_EQ(spanish.GetTranslation("OnlyEnglish"), "Hello");
    EXPECT_EQ(spanish.GetTranslation("Nothing"), "Nothing");
    EXPECT_EQ(spanish.GetTranslation("Missing/Key"), "Missing/Key");
    EXPECT_FALSE(spanish.HasTerm("Missing/Key"));
    EXPECT_TRUE(spanish.HasTerm("Nothing"));

    Localization german = table;
    ASSERT_TRUE(german.SetCurrentLanguage("German"));
    EXPECT_EQ(german.GetTranslation("Tip"), "Zwei\nZeilen");
}

TEST_F(LocalizationTest, PicksTheLanguageByNameOrLocaleCode) {
    const Localization loaded = LoadText("Key,English,Spanish,German,Klingon\nHi,Hi,Hola,Hallo,nuqneH\n");
    const struct {
        const char* language;
        bool found;
        const char* current;
        const char* text;
    } cases[] = {
        {"de", true, "German", "Hallo"},        {"es_ES.UTF-8", true, "Spanish", "Hola"},
        {"de-AT", true, "German", "Hallo"},     {"spanish", true, "Spanish", "Hola"},
        {"Klingon", true, "Klingon", "nuqneH"}, {"fr", false, "English", "Hi"},
        {"", false, "English", "Hi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Localization table = loaded;
        ASSERT_TRUE(table.SetCurrentLanguage("de"));
        EXPECT_EQ(table.SetCurrentLanguage(c.language), c.found);
        EXPECT_EQ(table.CurrentLanguage(), c.current);
        EXPECT_EQ(table.GetTranslation("Hi"), c.text);
    }
}

TEST_F(LocalizationTest, FaultsNameTheFileRowAndColumn) {
    const struct {
        const char* name;
        std::string text;
        std::string where;
        std::string detail;
    } cases[] = {
        {"too many fields", "Key,English,German\nA,a,b\nB,b,c,d\n", "row 3, column 4",
         "has 4 fields, the header 3"},
        {"too few fields", "Key,English,German\nA,a\n", "row 2, column 3", "has 2 fields"},
        {"duplicate key", "Key,English\nA,a\nB,b\nA,c\n", "row 4, column 1", "already on row 2"},
        {"empty key", "Key,English\n,a\n", "row 2, column 1", "key is empty"},
        {"unterminated quote", "Key,English\nA,a\nB,\"open\nstill open\n", "row 3, column 2", "never closed"},
        {"text after a closing quote", "Key,English\nA,\"a\"b\n", "row 2, column 2",
         "after the closing quote"},
        {"quote inside a plain field", "Key,English\nA,say \"hi\"\n", "row 2, column 2", "quote inside"},
        {"rows after a multi-line field", "Key,English\nA,\"two\nlines\"\nB\n", "row 4, column 2",
         "has 1 fields"},
        {"not UTF-8", "Key,English\nA,caf\xE9\n", "row 2, column 2", "not UTF-8"},
        {"header without Key", "Name,English\nA,a\n", "row 1, column 1", "\"Key\""},
        {"header without languages", "Key\nA\n", "row 1, column 2", "no language"},
        {"a language twice", "Key,English,English\n", "row 1, column 3", "second column"},
        {"empty file", "\n\n", "", "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            LoadText(c.text);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), File().string());
            EXPECT_EQ(error.Path(), c.where);
            EXPECT_THAT(error.Detail(), HasSubstr(c.detail));
        }
    }

    try {
        Localization::Load(folder.Path() / "missing.csv");
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("missing.csv"));
    }
}

TEST_F(LocalizationTest, TheInstalledTableServesTheInterfaceInItsLanguage) {
    EXPECT_EQ(Localization::Current().GetTranslation("Generic/Level"), "Generic/Level");
    EXPECT_FALSE(Localization::UseLanguage("de"));

    Localization::SetCurrent(LoadText("Key,English,German\nGeneric/Level,Level,Stufe\n"));
    EXPECT_TRUE(Localization::UseLanguage("de_DE.UTF-8"));
    EXPECT_EQ(Localization::Current().GetTranslation("Generic/Level"), "Stufe");
    EXPECT_EQ(Localization::Current().CurrentLanguage(), "German");
}

// Sets the locale variables for one case and puts the machine's own back afterwards.
class LocaleVariables {
public:
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    LocaleVariables() {
        for (const char* name : Names) {
            if (const char* value = std::getenv(name)) {
                saved_[name] = value;
            }
            unsetenv(name);
        }
    }
    ~LocaleVariables() {
        for (const char* name : Names) {
            const auto found = saved_.find(name);
            if (found != saved_.end()) {
                setenv(name, found->second.c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    std::map<std::string, std::string> saved_;
};

TEST(DeviceLanguageTest, ReadsTheLocaleVariablesInPriorityOrder) {
    const struct {
        const char* name;
        std::map<std::string, std::string> variables;
        const char* code;
    } cases[] = {
        {"nothing set", {}, "en"},
        {"LANG alone", {{"LANG", "es_ES.UTF-8"}}, "es"},
        {"LANGUAGE list first", {{"LANGUAGE", "de:en"}, {"LC_ALL", "fr_FR"}, {"LANG", "es_ES"}}, "de"},
        {"LC_ALL over LANG", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "es_ES"}}, "fr"},
        {"C locale names no language", {{"LC_ALL", "C"}, {"LC_MESSAGES", "POSIX"}, {"LANG", "de_DE"}}, "de"},
        {"only the C locale", {{"LANG", "C.UTF-8"}}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocaleVariables scope;
        for (const auto& [name, value] : c.variables) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        EXPECT_EQ(Localization::DeviceLanguage(), c.code);
    }
}

TEST(TermsTableTest, TheGameTableLoadsWithItsThreeLanguages) {
    const Localization table =
        Localization::Load(std::filesystem::path(IRONSTACK_CONTENT_DIR) / "localization" / "terms.csv");
    EXPECT_THAT(table.Languages(), ElementsAre("English", "Spanish", "German"));
    for (const char* key :
         {"Generic/Level", "Generic/Combo", "Generic/Unlocked", "InGame/BeastMode", "InGame/Praise/Nice",
          "InGame/Onboarding/CollectWeights", "Loading/Loading", "Ads/Advertisement", "Ads/RewardIn"}) {
        EXPECT_TRUE(table.HasTerm(key)) << key;
    }
    for (const std::string& key : table.Keys()) {
        EXPECT_NE(table.GetTranslation(key), key) << key << " has no English text";
    }
}

}  // namespace
}  // namespace engine
