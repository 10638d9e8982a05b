// The crowd of a fight stretch as one level piece: where its enemies stand, in what order they are
// made, and the rows a level may not give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/platform/ContentError.h"
#include "engine/scene/Runtime.h"
#include "game/finale/BlowableEnemy.h"
#include "game/frame/LevelFile.h"
#include "game/scenes/GamePieces.h"

namespace game {
namespace {

LevelFile CrowdLevel(const std::string& fields) {
    const std::string text = R"({"objects": [{"name": "Level", "children": [
        {"template": "FightEnemies", "name": "Enemies", "position": [0, -3, 100], "fields": )" +
                             fields + "}]}]}";
    return LevelFile::Read(nlohmann::json::parse(text), "Crowd.json", GamePieces());
}

struct Standing {
    std::string name;
    engine::Vec3 position;
};

std::vector<Standing> BuildCrowd(const std::string& fields) {
    const LevelFile level = CrowdLevel(fields);
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Stage");
    {
        engine::Runtime::BuildScope build(runtime);
        level.Build(scene);
    }
    std::vector<Standing> crowd;
    engine::Transform& enemies = *scene.FindRoot("Level")->GetTransform().Find("Enemies");
    for (int i = 0; i < enemies.ChildCount(); ++i) {
        engine::Transform& enemy = enemies.GetChild(i);
        EXPECT_NE(enemy.GetSceneObject().GetComponent<BlowableEnemy>(), nullptr)
            << enemy.GetSceneObject().Name();
        crowd.push_back({enemy.GetSceneObject().Name(), enemy.Position()});
    }
    return crowd;
}

void ExpectCrowd(const std::vector<Standing>& crowd, const std::vector<Standing>& expected) {
    ASSERT_EQ(crowd.size(), expected.size());
    for (size_t i = 0; i < crowd.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(crowd[i].name, expected[i].name);
        EXPECT_NEAR(crowd[i].position.x, expected[i].position.x, 1e-5f);
        EXPECT_NEAR(crowd[i].position.y, expected[i].position.y, 1e-5f);
        EXPECT_NEAR(crowd[i].position.z, expected[i].position.z, 1e-4f);
    }
}

TEST(FightEnemiesPieceTest, RowsZigzagThroughTheLanesFromTheFirstLaneAndPairsStandAcross) {
    // The last lane, then the lanes wrap round to the first; the pair's second enemy follows its lane's.
    ExpectCrowd(BuildCrowd(R"({"rows": [1, 2, 1], "length": 6, "firstLane": 11})"),
                {{"Enemy1", {-0.8f, -3.0f, 100.0f}},
                 {"Enemy2", {-1.8f, -3.0f, 103.0f}},
                 {"Enemy3", {1.0f, -3.0f, 103.0f}},
                 {"Enemy4", {1.2f, -3.0f, 106.0f}}});
    // A single row stands at the piece, in the first lane unless told.
    ExpectCrowd(BuildCrowd(R"({"rows": [2], "length": 0})"),
                {{"Enemy1", {-1.8f, -3.0f, 100.0f}}, {"Enemy2", {1.0f, -3.0f, 100.0f}}});
}

TEST(FightEnemiesPieceTest, RowsThatDoNotDivideTheLengthEvenlyStandOnWholeMillimetres) {
    ExpectCrowd(BuildCrowd(R"({"rows": [1, 1, 1, 1], "length": 10})"), {{"Enemy1", {-1.8f, -3.0f, 100.0f}},
                                                                        {"Enemy2", {1.2f, -3.0f, 103.333f}},
                                                                        {"Enemy3", {-0.4f, -3.0f, 106.667f}},
                                                                        {"Enemy4", {2.2f, -3.0f, 110.0f}}});
}

TEST(FightEnemiesPieceTest, RowsALevelMayNotGiveAreErrorsNamingTheField) {
    const std::vector<std::pair<std::string, std::string>> faults = {
        {R"({"rows": [1, 3], "length": 6})", "$.objects[0].children[0].fields.rows[1]"},
        {R"({"rows": [0], "length": 6})", "$.objects[0].children[0].fields.rows[0]"},
        {R"({"rows": [], "length": 6})", "$.objects[0].children[0].fields.rows"},
        {R"({"rows": 4, "length": 6})", "$.objects[0].children[0].fields.rows"},
        {R"({"rows": [1], "length": 6, "firstLane": 12})", "$.objects[0].children[0].fields.firstLane"},
        {R"({"rows": [1]})", "$.objects[0].children[0].fields.length"},
    };
    for (const auto& [fields, path] : faults) {
        SCOPED_TRACE(fields);
        try {
            CrowdLevel(fields);
            ADD_FAILURE() << "the crowd was accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.File(), "Crowd.json");
            EXPECT_EQ(error.Path(), path);
        }
    }
}

}  // namespace
}  // namespace game
