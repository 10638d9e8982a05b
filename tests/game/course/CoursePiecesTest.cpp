#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/ContentError.h"
#include "engine/scene/Runtime.h"
#include "game/frame/LayerNo.h"
#include "game/frame/LevelFile.h"
#include "game/frame/PieceLibrary.h"
#include "game/frame/TagName.h"
#include "game/scenes/GamePieces.h"

namespace game {
namespace {

TEST(CoursePiecesTest, DeadZonesAndRevivePointsBuildFromALevelFile) {
    const LevelFile level =
        LevelFile::Read(nlohmann::json::parse(R"({"objects": [{"name": "Level", "children": [
            {"template": "DeadZone", "name": "Abyss", "position": [0, -8, 60], "fields": {"size": [60, 2, 200]}},
            {"template": "RevivePoint", "name": "Checkpoint", "position": [0, 0, 70]}]}]})"),
                        "Pieces.json", GamePieces());
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Stage");
    {
        engine::Runtime::BuildScope build(runtime);
        level.Build(scene);
    }

    engine::SceneObject* root = scene.FindRoot("Level");
    ASSERT_NE(root, nullptr);
    engine::SceneObject& abyss = root->GetTransform().Find("Abyss")->GetSceneObject();
    EXPECT_EQ(abyss.Layer(), LayerNo::DEAD_ZONE);
    auto* volume = abyss.GetComponent<engine::BoxCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->IsTrigger());
    EXPECT_EQ(runtime.FindWithTag(TagName::REVIVE_POINT)->Name(), "Checkpoint");
}

TEST(CoursePiecesTest, ADeadZoneNeedsItsSize) {
    EXPECT_THROW(LevelFile::Read(nlohmann::json::parse(R"({"objects": [{"name": "Level", "children": [
                     {"template": "DeadZone", "name": "Abyss"}]}]})"),
                                 "Pieces.json", GamePieces()),
                 engine::ContentError);
}

LevelFile GroundLevel(const std::string& ground) {
    return LevelFile::Read(
        nlohmann::json::parse(R"({"objects": [{"name": "Level", "children": [)" + ground + "]}]}"),
        "Grounds.json", GamePieces());
}

TEST(CoursePiecesTest, AGroundGivenByWhereItStartsAndEndsIsTheSameBlockAsOneGivenByItsCentreAndSize) {
    const LevelFile level = GroundLevel(R"(
        {"template": "Ground", "name": "Sized", "position": [1, -0.5, 45], "fields": {"size": [8, 1, 110]}},
        {"template": "Ground", "name": "Spanned", "position": [1, -0.5, 0], "fields": {"from": -10, "to": 100, "width": 8}},
        {"name": "Raised", "position": [0, 0, 20], "children": [
            {"template": "Ground", "name": "Thick", "position": [0, -1, 0],
             "fields": {"from": 0, "to": 10, "width": 3, "thickness": 2}}]})");
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Stage");
    {
        engine::Runtime::BuildScope build(runtime);
        level.Build(scene);
    }
    engine::Transform& root = scene.FindRoot("Level")->GetTransform();
    const auto block = [](engine::Transform& parent, const char* name) {
        engine::SceneObject& ground = parent.Find(name)->GetSceneObject();
        EXPECT_EQ(ground.Layer(), LayerNo::GROUND) << name;
        const auto* collider = ground.GetComponent<engine::BoxCollider>();
        return std::pair{ground.GetTransform().Position(), collider ? collider->Size() : engine::Vec3(0.0f)};
    };
    EXPECT_EQ(block(root, "Spanned"), block(root, "Sized"));
    // Measured from its parent's place along the track, with its own thickness.
    const auto [centre, size] = block(*root.Find("Raised"), "Thick");
    EXPECT_EQ(centre, engine::Vec3(0, -1, 25));
    EXPECT_EQ(size, engine::Vec3(3, 2, 10));
}

TEST(CoursePiecesTest, AGroundTakesExactlyOneWayOfGivingItsExtent) {
    const std::vector<std::pair<std::string, std::string>> faults = {
        {R"({"size": [8, 1, 10], "from": 0, "to": 10, "width": 8})", ".fields.size"},
        {R"({"size": [8, 1, 10], "thickness": 2})", ".fields.size"},
        {R"({})", ".fields"},
        {R"({"from": 0, "to": 10})", ".fields.width"},
        {R"({"to": 10, "width": 8})", ".fields.from"},
        {R"({"from": 10, "to": 10, "width": 8})", ".fields.to"},
        {R"({"from": 10, "to": 0, "width": 8})", ".fields.to"},
        {R"({"from": 0, "to": 10, "width": 0})", ".fields.width"},
    };
    for (const auto& [fields, path] : faults) {
        SCOPED_TRACE(fields);
        try {
            GroundLevel(R"({"template": "Ground", "fields": )" + fields + "}");
            ADD_FAILURE() << "the ground was accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.File(), "Grounds.json");
            EXPECT_EQ(error.Path(), "$.objects[0].children[0]" + path);
        }
    }
    // Without any "fields" at all, the level is told the piece needs them.
    EXPECT_THROW(GroundLevel(R"({"template": "Ground"})"), engine::ContentError);
}

}  // namespace
}  // namespace game
