#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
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

}  // namespace
}  // namespace game
