#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ContentError.h"
#include "engine/platform/ResourceStore.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"
#include "game/frame/LevelDatabase.h"
#include "game/frame/LevelFile.h"
#include "game/frame/SceneName.h"
#include "game/scenes/GamePieces.h"
#include "game/scenes/LevelSceneSource.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using nlohmann::json;

// Records the field values it was built with, to show what reached the piece.
struct Probe : engine::Behaviour {
    explicit Probe(const PieceFields& fields)
        : on(fields.GetBool("on")),
          count(fields.GetInt("count")),
          speed(fields.GetFloat("speed")),
          label(fields.GetString("label")),
          offset(fields.GetVector3("offset")),
          tint(fields.GetColor("tint")) {}
    bool on;
    int32_t count;
    float speed;
    std::string label;
    engine::Vec3 offset;
    engine::Color tint;
};

PieceLibrary ProbeLibrary() {
    PieceLibrary library;
    library.Add(
        LevelPiece("Probe",
                   {PieceField::Required("count", FieldKind::Int, {0.0f, 10.0f}),
                    PieceField::Required("offset", FieldKind::Vector3), PieceField::Optional("on", true),
                    PieceField::Optional("speed", 2.5f, {0.0f, 50.0f}),
                    PieceField::Optional("label", std::string("probe")),
                    PieceField::Optional("tint", engine::Color::White())},
                   [](engine::SceneObject& root, const PieceFields& fields) {
                       root.AddComponent<Probe>(fields);
                       root.CreateChild("Model");
                   }));
    library.Add(LevelPiece("Marker", {},
                           [](engine::SceneObject& root, const PieceFields&) { root.SetTag("Finish"); }));
    return library;
}

LevelFile Read(const std::string& text, const PieceLibrary& library) {
    return LevelFile::Read(engine::ParseContent(text, "Probe.json", engine::ContentFileLimits), "Probe.json",
                           library);
}

TEST(LevelFileTest, BuildsTheTreeItDescribesWithTransformsAndFieldValues) {
    const PieceLibrary library = ProbeLibrary();
    const LevelFile level = Read(R"({"objects": [
        {"name": "Level", "position": [1, 2, 3], "children": [
            {"template": "Probe", "name": "Gate", "rotation": [0, 90, 0], "scale": [2, 2, 2],
             "fields": {"count": 4, "offset": [0, 1, 0], "on": false, "label": "gate", "tint": [1, 0, 0]}},
            {"template": "Probe", "fields": {"count": 0, "offset": [0, 0, 0]}},
            {"template": "Marker", "active": false}
        ]},
        {"name": "Scratch"}
    ]})",
                                 library);

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Probe");
    {
        engine::Runtime::BuildScope build(runtime);
        level.Build(scene);
    }
    ASSERT_EQ(scene.RootObjects().size(), 2u);
    engine::Transform& root = scene.FindRoot("Level")->GetTransform();
    EXPECT_EQ(root.LocalPosition(), engine::Vec3(1, 2, 3));
    ASSERT_EQ(root.ChildCount(), 3);

    engine::SceneObject& gate = root.GetChild(0).GetSceneObject();
    EXPECT_EQ(gate.Name(), "Gate");
    EXPECT_NEAR(gate.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(gate.GetTransform().LocalScale(), engine::Vec3(2.0f));
    const Probe* probe = gate.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FALSE(probe->on);
    EXPECT_EQ(probe->count, 4);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->label, "gate");
    EXPECT_EQ(probe->offset, engine::Vec3(0, 1, 0));
    EXPECT_EQ(probe->tint, engine::Color::Red());
    EXPECT_NE(gate.GetTransform().Find("Model"), nullptr);

    // A piece left unnamed is named after itself and takes its own fallbacks.
    engine::SceneObject& plain = root.GetChild(1).GetSceneObject();
    EXPECT_EQ(plain.Name(), "Probe");
    EXPECT_TRUE(plain.GetComponent<Probe>()->on);
    EXPECT_EQ(plain.GetComponent<Probe>()->label, "probe");
    engine::SceneObject& marker = root.GetChild(2).GetSceneObject();
    EXPECT_TRUE(marker.CompareTag("Finish"));
    EXPECT_FALSE(marker.ActiveSelf());
}

// One faulty text with the JSON path it must be reported at and a part of the message. An empty
// path means that the path is not checked.
struct Fault {
    const char* text;
    const char* path;
    const char* detail;
};

TEST(LevelFileTest, FaultsAreReportedWithTheFileAndTheJsonPath) {
    const PieceLibrary library = ProbeLibrary();
    const std::string deep = [] {
        std::string text = R"({"objects": [{"name": "Level")";
        for (int depth = 0; depth < 70; ++depth) {
            text += R"(, "children": [{"name": "n")";
        }
        for (int depth = 0; depth < 70; ++depth) {
            text += "}]";
        }
        return text + "}]}";
    }();
    const std::vector<Fault> faults = {
        {R"({"objects": [{"name": "Level", "children": [{"template": "Gear"}]}]})",
         "$.objects[0].children[0].template", "unknown template \"Gear\" (known: Marker, Probe)"},
        {R"({"objects": [{"name": "Level", "children": [
            {"template": "Probe", "fields": {"count": 1, "offset": [0, 0, 0], "sped": 3}}]}]})",
         "$.objects[0].children[0].fields.sped",
         // Every field the piece takes, not only the ones this file gave.
         "unknown field (known fields: count, label, offset, on, speed, tint)"},
        {R"({"objects": [{"name": "Level", "positon": [0, 0, 0]}]})", "$.objects[0].positon",
         "unknown field (known fields: active, children, fields, name, position, rotation, scale, "
         "template)"},
        {R"({"objects": [{"name": "Level", "children": [{"template": "Marker", "colour": 1}]}]})",
         "$.objects[0].children[0].colour",
         "unknown field (known fields: active, children, fields, name, position, rotation, scale, "
         "template)"},
        {R"({"objects": [{"name": "Level", "children": [
            {"template": "Probe", "fields": {"count": "four", "offset": [0, 0, 0]}}]}]})",
         "$.objects[0].children[0].fields.count", "expected an integer"},
        {R"({"objects": [{"name": "Level", "children": [
            {"template": "Probe", "fields": {"count": 11, "offset": [0, 0, 0]}}]}]})",
         "$.objects[0].children[0].fields.count", "from 0 to 10"},
        {R"({"objects": [{"name": "Level", "children": [{"template": "Probe", "fields": {"count": 1}}]}]})",
         "$.objects[0].children[0].fields.offset", "missing required field"},
        {R"({"objects": [{"name": "Level", "children": [{"template": "Probe"}]}]})",
         "$.objects[0].children[0].fields", "missing required field"},
        {R"({"objects": [{"name": "Level", "children": [
            {"template": "Probe", "fields": {"count": 1, "offset": [0, 0, 0], "tint": [2, 0, 0]}}]}]})",
         "$.objects[0].children[0].fields.tint[0]", "from 0 to 1"},
        {R"({"objects": [{"name": "Level", "rotation": [0, 90]}]})", "$.objects[0].rotation",
         "expected 3 elements"},
        {R"({"objects": [{"name": "Level", "fields": {"count": 1}}]})", "$.objects[0].fields",
         "only an object with a \"template\""},
        {R"({"objects": [{"name": "Level", "children": [{"position": [0, 0, 0]}]}]})",
         "$.objects[0].children[0].name", "missing required field"},
        {R"({"objects": [{"name": ""}]})", "$.objects[0].name", "needs a name"},
        {R"({"objects": [{"name": "Course"}]})", "$.objects", "no root object named \"Level\""},
        {R"({"objects": []})", "$.objects", "at least 1"},
        {R"({"objects": [{"name": "Level"}], "biome": "Island"})", "$.biome", "unknown field"},
        {deep.c_str(), "", "nested more than 64 deep"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.text);
        try {
            Read(fault.text, library);
            ADD_FAILURE() << "the file was accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.File(), "Probe.json");
            if (*fault.path) {
                EXPECT_EQ(error.Path(), fault.path);
            }
            EXPECT_THAT(error.Detail(), ::testing::HasSubstr(fault.detail));
        }
    }
}

TEST(LevelSceneSourceTest, AnswersOnlyForLevelFilesAndABrokenFileLeavesItsSceneEmptyAndIsReported) {
    engine::testing::TempFolder levels;
    engine::testing::WriteText(levels.Path() / "Broken.json",
                               R"({"objects": [{"name": "Level", "children": 3}]})");
    const PieceLibrary library = ProbeLibrary();
    engine::ContentFaults faults;
    const LevelSceneSource source(levels.Path(), library, faults);
    EXPECT_FALSE(source("Missing").has_value());
    EXPECT_FALSE(source("../Broken").has_value());
    EXPECT_FALSE(source("").has_value());
    const auto builder = source("Broken");
    ASSERT_TRUE(builder.has_value());

    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Broken");
    (*builder)(scene);
    EXPECT_TRUE(scene.RootObjects().empty());
    ASSERT_EQ(faults.Messages().size(), 1u);
    EXPECT_THAT(faults.Messages()[0],
                ::testing::HasSubstr("Broken.json: $.objects[0].children: expected an array"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
}

TEST(LevelDatabaseTest, LooksUpTheFirstLevelOfANameAndFallsBackToTheFirstLevel) {
    // "A" stands at 0 and 2 and gives 0. "a" differs in case, matches nothing and falls back to 0
    // just as "Z" does, so a result of 0 alone does not show that the name was found.
    const LevelDatabase levels({{"A"}, {"B"}, {"A"}, {"C"}});
    EXPECT_EQ(levels.GetLevelIndex("C"), 3);
    EXPECT_EQ(levels.GetLevelIndex("A"), 0);
    EXPECT_EQ(levels.GetLevelIndex("a"), 0);
    EXPECT_EQ(levels.GetLevelIndex("Z"), 0);
}

TEST(LevelDatabaseTest, AListMustNameAtLeastOneLevelByAPlainName) {
    engine::testing::TempFolder folder;
    engine::ResourceStore store(folder.Path());
    LevelDatabase::Register(store);
    // Each list text is paired with a part of the error it must give. A slash makes a name
    // invalid, and keys are case-sensitive: "Name" does not count as "name", so the fault is
    // placed at the lower-case key.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {R"({"assetType": "LevelDatabase", "levelSettings": []})", "$.levelSettings: expected at least 1"},
        {R"({"assetType": "LevelDatabase", "levelSettings": [{"name": "a/b"}]})", "$.levelSettings[0].name"},
        {R"({"assetType": "LevelDatabase", "levelSettings": [{"Name": "A"}]})", "$.levelSettings[0].name"},
    };
    for (size_t index = 0; index < faults.size(); ++index) {
        // Each text gets a file of its own, List0 to List2, so no load can answer for another. The
        // store is asked for the name without ".json".
        const std::string name = "List" + std::to_string(index);
        engine::testing::WriteText(folder.Path() / (name + ".json"), faults[index].first);
        const auto load = store.TryLoad<LevelDatabase>(name);
        // TryLoad hands a fault back in its result instead of throwing: the result tests false and
        // carries the message in error.
        EXPECT_FALSE(load) << faults[index].first;
        EXPECT_THAT(load.error, ::testing::HasSubstr(faults[index].second));
    }
}

// The files shipped with the game load with the game's own pieces.
TEST(ShippedContentTest, LevelListsNameTheTwentyStagesAndEveryLevelFileChecks) {
    const std::filesystem::path content(IRONSTACK_CONTENT_DIR);
    engine::ResourceStore store(content / "settings");
    LevelDatabase::Register(store);
    for (const char* list : {"LevelDatabase", "LevelDatabaseFB"}) {
        const auto load = store.TryLoad<LevelDatabase>(list);
        ASSERT_TRUE(load) << load.error;
        std::vector<std::string> names;
        for (const LevelSetting& level : load.asset->LevelSettings()) {
            names.push_back(level.Name);
        }
        EXPECT_EQ(names.size(), 20u);
        EXPECT_EQ(names.front(), SceneName::V3_STAGE1);
        EXPECT_EQ(names.back(), SceneName::V3_STAGE20);
    }
    int levelFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(content / "levels")) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_NO_THROW(LevelFile::Load(entry.path(), GamePieces()));
        ++levelFiles;
    }
    EXPECT_GT(levelFiles, 0);
}

}  // namespace
}  // namespace game
