#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/Localization.h"
#include "tests/engine/platform/SampleSetting.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::Pair;
using testing::Rarity;
using testing::ReadSampleSetting;
using testing::SampleDocument;

// Only a label: the documents here are built in memory, and this name is expected back as the file
// part of their errors.
constexpr const char* kFile = "content/settings/CharacterSetting.json";

testing::SampleSetting Read(const json& document) {
    ContentReader reader(document, kFile);
    testing::SampleSetting setting = ReadSampleSetting(reader);
    // Has to follow the reads. The reader is given no list of fields, so it can tell a known name
    // from an unknown one only by what ReadSampleSetting has asked for, absent optional fields
    // such as tags included.
    reader.Finish();
    return setting;
}

// Each optional field gets a value unlike its fallback (count 7 against 3, enabled false against
// true, fallbackRarity Epic against Rare), so a reader that ignored the document would fail here.
TEST(ContentReaderTest, ReadsEveryKindOfField) {
    json document = SampleDocument();
    document["count"] = 7;
    document["enabled"] = false;
    document["fallbackRarity"] = 2;  // this field may be given by number
    document["tags"] = {"a", "b"};
    // A list of pairs that each begin with a string becomes a JSON object, while the flat list of
    // strings above becomes an array.
    document["presets"] = {{"Fast", 2.5}, {"Slow", 0.5}};

    const auto setting = Read(document);
    EXPECT_EQ(setting.name, "Runner");
    EXPECT_FLOAT_EQ(setting.speed, 12.5f);
    EXPECT_EQ(setting.count, 7);
    EXPECT_FALSE(setting.enabled);
    EXPECT_EQ(setting.rarity, Rarity::Epic);
    // The document gives 2, which is Epic when counting from Common as 0.
    EXPECT_EQ(setting.fallbackRarity, Rarity::Epic);
    EXPECT_DOUBLE_EQ(setting.distance, 4.0);  // an integer is a number too
    ASSERT_EQ(setting.phases.size(), 3u);
    EXPECT_EQ(setting.phases[2].threshold, 20);
    EXPECT_FLOAT_EQ(setting.phases[2].scale, 1.5f);
    EXPECT_THAT(setting.tags, ElementsAre("a", "b"));
    // presets is an ordered map, so Fast comes before Slow whatever the order in the document.
    EXPECT_THAT(setting.presets, ElementsAre(Pair("Fast", 2.5f), Pair("Slow", 0.5f)));
}

// The values expected differ from the struct's own defaults (count 0, enabled false,
// fallbackRarity Common), so they can only come from the fallbacks that ReadSampleSetting passes
// to the reader.
TEST(ContentReaderTest, AbsentOptionalFieldsTakeTheirFallbacks) {
    const auto setting = Read(SampleDocument());
    EXPECT_EQ(setting.count, 3);
    EXPECT_TRUE(setting.enabled);
    EXPECT_EQ(setting.fallbackRarity, Rarity::Rare);
    EXPECT_TRUE(setting.tags.empty());
    EXPECT_TRUE(setting.presets.empty());
}

// One way to spoil a valid document, with the error it must give. A row should hold a single
// fault, since the first exception ends the read and a second fault would go unseen.
struct FaultCase {
    // Used only in the failure text when the spoilt document is accepted.
    const char* what;
    // Edits a fresh SampleDocument in place, so no row sees the changes of another.
    std::function<void(json&)> spoil;
    const char* message;  // the whole text after the file name
};

class ContentReaderFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ContentReaderFaultTest, NamesFileAndPath) {
    json document = SampleDocument();
    GetParam().spoil(document);
    try {
        Read(document);
        // Reached only if Read returns normally. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "accepted a document with " << GetParam().what;
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), kFile);
        // The full text is file, colon, space, path, colon, space, detail, so each row's message
        // starts at the path.
        EXPECT_EQ(std::string(error.what()), std::string(kFile) + ": " + GetParam().message);
    }
}

// Paths start at $ for the root and count array elements from 0; a field name with a space is
// quoted in brackets, as in $.camera["far away"]. The 32-bit limits are checked before a field's
// own range: 3000000000 for count gets the 32-bit message, while -1 gets "from 0 to 10". A new
// field in ReadSampleSetting also changes the known fields listed in the first row. Cases are
// named by index, so inserting a row renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContentReaderFaultTest,
    ::testing::Values(
        FaultCase{
            "a misspelt field", [](json& d) { d["sped"] = 1; },
            "$.sped: unknown field (known fields: camera, count, enabled, fallbackRarity, name, phases, "
            "presets, rarity, speed, tags)"},
        FaultCase{"an unknown field in an array element", [](json& d) { d["phases"][1]["thresold"] = 1; },
                  "$.phases[1].thresold: unknown field (known fields: scale, threshold)"},
        FaultCase{"an unknown field with an odd name", [](json& d) { d["camera"]["far away"] = 1; },
                  "$.camera[\"far away\"]: unknown field (known fields: distance)"},
        FaultCase{"a string for a number", [](json& d) { d["phases"][2]["scale"] = "x"; },
                  "$.phases[2].scale: expected a number, got \"x\""},
        FaultCase{"a fraction for an integer", [](json& d) { d["phases"][0]["threshold"] = 2.5; },
                  "$.phases[0].threshold: expected an integer, got 2.5"},
        FaultCase{"an integer too large for 32 bits", [](json& d) { d["count"] = 3000000000LL; },
                  "$.count: expected an integer from -2147483648 to 2147483647, got 3000000000"},
        FaultCase{"a number too large for a float", [](json& d) { d["phases"][0]["scale"] = 1e300; },
                  "$.phases[0].scale: expected a number within the range of a float, got 1e+300"},
        FaultCase{"null for a boolean", [](json& d) { d["enabled"] = nullptr; },
                  "$.enabled: expected a boolean, got null"},
        FaultCase{"a scalar for an object", [](json& d) { d["camera"] = 5; },
                  "$.camera: expected an object, got 5"},
        FaultCase{"an object for a string", [](json& d) { d["name"] = json::object(); },
                  "$.name: expected a string, got an object"},
        FaultCase{"a wrong element type",
                  [](json& d) {
                      // Element 0 is a valid string, so the error must name index 1 and not the
                      // array as a whole.
                      d["tags"] = {"a", 1};
                  },
                  "$.tags[1]: expected a string, got 1"},
        FaultCase{"a missing required field", [](json& d) { d.erase("name"); },
                  "$.name: missing required field"},
        FaultCase{"a missing nested field", [](json& d) { d["phases"][1].erase("scale"); },
                  "$.phases[1].scale: missing required field"},
        FaultCase{"a value above its range", [](json& d) { d["speed"] = 120; },
                  "$.speed: expected a value from 0 to 100, got 120"},
        FaultCase{"a value below its range", [](json& d) { d["count"] = -1; },
                  "$.count: expected a value from 0 to 10, got -1"},
        FaultCase{"too few elements", [](json& d) { d["phases"] = json::array(); },
                  "$.phases: expected 1 to 3 elements, got 0"},
        FaultCase{"an unknown enumeration name", [](json& d) { d["rarity"] = "Legendary"; },
                  "$.rarity: expected one of Common, Rare, Epic, got \"Legendary\""},
        FaultCase{"an enumeration by number where names are wanted", [](json& d) { d["rarity"] = 1; },
                  "$.rarity: expected one of Common, Rare, Epic, got 1"},
        FaultCase{"an enumeration number out of the list", [](json& d) { d["fallbackRarity"] = 7; },
                  "$.fallbackRarity: expected one of Common (0), Rare (1), Epic (2), got 7"},
        FaultCase{"a bad dictionary value",
                  [](json& d) {
                      // The inner pair makes an object with the one key Fast, and that key becomes
                      // the last part of the path.
                      d["presets"] = {{"Fast", true}};
                  },
                  "$.presets.Fast: expected a number, got true"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A rule that compares one element with another cannot be stated as a range on a single read, so
// the callback checks it and reports through FailField, which adds the field name to the path of
// the current element.
TEST(ContentReaderTest, FormatRulesFailAtTheirPath) {
    const json document = json::parse(R"({"phases": [{"threshold": 9}, {"threshold": 4}]})");
    ContentReader reader(document, kFile);
    int previous = 0;
    try {
        reader.Array("phases", [&](ContentReader& phase) {
            const int threshold = phase.Required<int32_t>("threshold");
            // Traced: 9 is not below the starting 0 and becomes previous; then 4 is below 9, so
            // the error names element 1.
            if (threshold < previous) {
                phase.FailField("threshold", "must not be below the previous phase's");
            }
            // Must stay after the check, or each threshold would be compared with itself and the
            // rule could not fail.
            previous = threshold;
        });
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.Path(), "$.phases[1].threshold");
        EXPECT_EQ(error.Detail(), "must not be below the previous phase's");
    }
}

// The comma after the 1 promises another field, so the brace on the third line is the unexpected
// character. Two spaces stand before it, hence column 3.
TEST(ContentParseTest, MalformedTextNamesFileLineAndColumn) {
    try {
        ParseContent("{\n  \"speed\": 1,\n  }\n", kFile);
        FAIL();
    } catch (const ContentError& error) {
        // The text did not parse, so there is no document for a path to point into.
        EXPECT_EQ(error.Path(), "");
        EXPECT_THAT(error.what(),
                    ::testing::StartsWith(std::string(kFile) + ": line 3, column 3: syntax error"));
    }
}

// In the third element, index 2, b comes twice. The a there is accepted although element 0 has one
// too, because names are compared within a single object. A plain nlohmann parse would accept the
// repeated name and keep just one value.
TEST(ContentParseTest, RepeatedFieldIsRefusedWithItsPath) {
    try {
        ParseContent(R"({"phases": [{"a": 1}, [], {"b": 1, "a": 2, "b": 3}]})", kFile);
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()),
                  std::string(kFile) + ": $.phases[2].b: field given more than once");
    }
    // The same name in different objects is fine.
    EXPECT_NO_THROW(ParseContent(R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}]})", kFile));
}

std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string FirstElements(std::size_t depth) {
    std::string path;
    for (std::size_t level = 0; level < depth; ++level) {
        path += "[0]";
    }
    return path;
}

TEST(ContentParseTest, TextThatCannotBeHeldIsRefusedWithItsPlace) {
    const std::string hugeInteger = "1" + std::string(400, '0');
    const struct {
        std::string text;
        ContentLimits limits;
        std::string path;
        std::string detail;
    } cases[] = {
        {R"({"ClearCount": 1e999})", RecordLimits, "$.ClearCount",
         "the number 1e999 is beyond the range of a double"},
        {R"({"a": [1, {"b": -1e999}]})", RecordLimits, "$.a[1].b",
         "the number -1e999 is beyond the range of a double"},
        {R"({"a": [0, 0, )" + hugeInteger + "]}", RecordLimits, "$.a[2]",
         "the number 1" + std::string(36, '0') + "... is beyond the range of a double"},
        {Nested(33), RecordLimits, "$" + FirstElements(32), "nested more than 32 deep"},
        {R"({"a": )" + Nested(160) + "}", ContentFileLimits, "$.a" + FirstElements(159),
         "nested more than 160 deep"},
        {"[" + std::string(RecordLimits.maxBytes, ' ') + "]", RecordLimits, "",
         fmt::format("{} bytes are more than the {} a file may hold", RecordLimits.maxBytes + 2,
                     RecordLimits.maxBytes)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        try {
            ParseContent(c.text, kFile, c.limits);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), kFile);
            EXPECT_EQ(error.Path(), c.path);
            EXPECT_EQ(error.Detail(), c.detail);
        }
    }
    // Right at the limits a text is still read.
    EXPECT_NO_THROW(ParseContent(Nested(32), kFile));
    EXPECT_NO_THROW(ParseContent(R"({"a": [1.7976931348623157e308, -1e-999, 18446744073709551615]})", kFile));
}

TEST(ContentParseTest, ARepeatedFieldIsFoundWhereverItStandsAmongManySiblings) {
    constexpr int kSiblings = 100'000;
    const auto wide = [](int repeatAt) {
        std::string text = "{\"list\": [";
        for (int i = 0; i < kSiblings; ++i) {
            text += (i ? ", " : "") + std::string(i == repeatAt ? R"({"a": 1, "a": 2})" : R"({"a": 1})");
        }
        text += "], \"fields\": {";
        for (int i = 0; i < kSiblings; ++i) {
            text += fmt::format("{}\"f{}\": {}", i ? ", " : "", i == repeatAt + 1 ? 0 : i, i);
        }
        return text + "}}";
    };
    EXPECT_EQ(ParseContent(wide(-5), kFile, ContentFileLimits)["fields"].size(), std::size_t{kSiblings});
    for (const int at : {0, kSiblings / 2, kSiblings - 1}) {
        SCOPED_TRACE(at);
        try {
            ParseContent(wide(at), kFile, ContentFileLimits);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.Path(), fmt::format("$.list[{}].a", at));
            EXPECT_EQ(error.Detail(), "field given more than once");
        }
    }
    // Among the fields of one wide object: the second "f0" stands at position repeatAt + 1.
    std::string text = wide(-5);
    text.replace(text.find("\"f99999\""), 8, "\"f0\"");
    try {
        ParseContent(text, kFile, ContentFileLimits);
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.Path(), "$.fields.f0");
    }
}

TEST(ContentParseTest, AContentFilePastItsLimitIsRefusedUnread) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "Level.json";
    testing::WriteText(file, "[" + std::string(ContentFileLimits.maxBytes, ' ') + "]");
    try {
        ReadContentFile(file);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), file.string());
        EXPECT_THAT(error.Detail(), ::testing::HasSubstr("larger than the 16777216 bytes"));
    }
    testing::WriteText(file, R"({"speed": 1e999})");
    try {
        ReadContentFile(file);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.Path(), "$.speed");
    }
}

// A level designer's folder may hold anything: what is not a plain file is refused at once.
TEST(ContentParseTest, ContentThatIsNoPlainFileIsRefusedWithoutWaitingOnIt) {
    testing::TempFolder folder;
    const std::filesystem::path fifo = folder.Path() / "Level.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path terms = folder.Path() / "terms.csv";
    ASSERT_EQ(::mkfifo(terms.c_str(), 0600), 0);
    const std::filesystem::path nested = folder.Path() / "Folder.json";
    std::filesystem::create_directory(nested);
    const std::vector<std::pair<std::filesystem::path, std::function<void()>>> reads = {
        {fifo, [&] { ReadContentFile(fifo); }},
        {nested, [&] { ReadContentFile(nested); }},
        {terms, [&] { Localization::Load(terms); }},
    };
    for (const auto& [file, read] : reads) {
        try {
            read();
            ADD_FAILURE() << file << " accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), file.string());
            EXPECT_THAT(error.Detail(), ::testing::AnyOf(::testing::HasSubstr("not a regular file"),
                                                         ::testing::HasSubstr("is a folder")));
        }
    }
}

TEST(ContentParseTest, UnreadableFileIsNamed) {
    // The test relies on no file of this name being in the temporary directory; it neither creates
    // nor removes one.
    const std::filesystem::path missing =
        std::filesystem::temp_directory_path() / "ironstack-no-such-file.json";
    try {
        ReadContentFile(missing);
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), missing.string());
    }
}

}  // namespace
}  // namespace engine
