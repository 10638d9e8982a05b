// The disc under a figure or a pickup: it lies flat on the ground under its owner however the owner
// moves and turns, hides and goes with it, is never something the physics world can touch, and
// every shadow shares the one mesh and material so that they batch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "game/character/HumanoidFigure.h"
#include "game/kit/BlobShadow.h"

namespace game {
namespace {

using engine::Vec3;

class BlobShadowTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
};

TEST_F(BlobShadowTest, LiesFlatOnTheGroundUnderItsOwnerWhereverItMovesAndTurns) {
    engine::SceneObject& holder = scene.CreateObject("Holder");
    holder.GetTransform().SetLocalScale(Vec3{2.0f});
    engine::SceneObject& pickup = holder.CreateChild("Pickup");
    pickup.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    const float floatHeight = 1.0f;
    engine::SceneObject& shadow = AddBlobShadow(pickup, 0.3f, floatHeight);
    // The owner is at 1 (its holder doubles it) before it has run a frame: the disc is laid at once.
    EXPECT_NEAR(shadow.GetTransform().Position().y, 0.0f, 0.05f);

    struct Pose {
        Vec3 position;
        Vec3 degrees;
    };
    for (const Pose& pose :
         {Pose{{3.0f, 1.0f, 7.0f}, {0.0f, 90.0f, 0.0f}}, Pose{{-2.0f, 4.0f, 40.0f}, {70.0f, 10.0f, 0.0f}},
          Pose{{0.5f, -3.0f, -1.0f}, {180.0f, 0.0f, 45.0f}}}) {
        pickup.GetTransform().SetPosition(pose.position);
        pickup.GetTransform().SetEulerAngles(pose.degrees);
        runtime.Step();
        const engine::Transform& disc = shadow.GetTransform();
        EXPECT_NEAR(disc.Position().x, pose.position.x, 1e-4f);
        EXPECT_NEAR(disc.Position().z, pose.position.z, 1e-4f);
        EXPECT_NEAR(disc.Position().y, pose.position.y - floatHeight, 0.05f) << "just above the ground";
        EXPECT_GT(disc.Position().y, pose.position.y - floatHeight) << "never sunk into the ground";
        EXPECT_NEAR(disc.Up().y, 1.0f, 1e-4f) << "flat whatever the owner's turn";
    }
}

TEST_F(BlobShadowTest, HidesAndGoesWithItsOwner) {
    engine::SceneObject& coin = scene.CreateObject("Coin");
    engine::SceneObject& shadow = AddBlobShadow(coin, 0.3f);
    runtime.Step();
    coin.SetActive(false);
    EXPECT_FALSE(shadow.ActiveInHierarchy());
    coin.SetActive(true);
    EXPECT_TRUE(shadow.ActiveInHierarchy());

    runtime.Destroy(coin);
    runtime.Step();
    EXPECT_TRUE(scene.RootObjects().empty()) << "no shadow is left behind on the track";
}

TEST_F(BlobShadowTest, EveryFigureCastsOneThatNothingCanTouchAndAllShareOneLook) {
    const auto flat = engine::Material::Create("Flat", "Standard");
    std::vector<engine::SceneObject*> shadows;
    for (const int ragdoll : {LayerNo::ENEMY_RAGDOLL, NoRagdoll}) {
        engine::SceneObject& model = scene.CreateObject("Figure").CreateChild("Model");
        model.SetLayer(LayerNo::ENEMY_RAGDOLL);
        BuildHumanoidFigure(model, {flat, flat, flat, flat, nullptr}, ragdoll);
        const std::vector<BlobShadow*> found = model.GetComponentsInChildren<BlobShadow>();
        ASSERT_EQ(found.size(), 1u);
        shadows.push_back(&found.front()->GetSceneObject());
    }
    runtime.Step();
    for (engine::SceneObject* shadow : shadows) {
        EXPECT_TRUE(shadow->GetComponentsInChildren<engine::Collider>().empty());
        EXPECT_TRUE(shadow->GetComponentsInChildren<engine::RigidBody>().empty());
        EXPECT_EQ(shadow->Layer(), LayerNo::ENEMY_RAGDOLL) << "filmed with its figure";
        EXPECT_NEAR(shadow->GetTransform().Position().y, 0.0f, 0.05f) << "at the figure's feet";
    }
    const auto* first = shadows[0]->GetComponent<engine::MeshRenderer>();
    const auto* second = shadows[1]->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetMesh(), second->GetMesh());
    EXPECT_EQ(first->SharedMaterial(), second->SharedMaterial());
}

}  // namespace
}  // namespace game
