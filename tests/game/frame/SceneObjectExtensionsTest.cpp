/*
 * Tests the helpers that work on an object and what hangs below it: setting the layer, cloning an
 * object next to its source, and switching colliders to triggers and back. The trees for the layer
 * and trigger tests contain an inactive child with a further object below it, so a walk that skips
 * inactive objects fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Runtime.h"
#include "game/frame/SceneObjectExtensions.h"

namespace game {
namespace {

class SceneObjectExtensionsTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
};

TEST_F(SceneObjectExtensionsTest, SetLayerRecursivelyReachesInactiveDescendants) {
    engine::SceneObject& root = scene.CreateObject("root");
    engine::SceneObject& child = root.CreateChild("child");
    child.SetActive(false);
    engine::SceneObject& grandchild = child.CreateChild("grandchild");

    SceneObjectExtensions::SetLayerRecursively(root, 13);

    EXPECT_EQ(root.Layer(), 13);
    EXPECT_EQ(child.Layer(), 13);
    EXPECT_EQ(grandchild.Layer(), 13);
}

TEST_F(SceneObjectExtensionsTest, CloneSitsBesideTheSourceWithItsLocalPose) {
    engine::SceneObject& list = scene.CreateObject("list");
    // The offset parent makes local and world position differ: row is at (1, 2, 3) locally but at
    // (1, 12, 3) in the world, so a copy that mixed up the two would fail.
    list.GetTransform().SetPosition({0, 10, 0});
    engine::SceneObject& row = list.CreateChild("row");
    row.GetTransform().SetLocalPosition({1, 2, 3});
    row.GetTransform().SetLocalEulerAngles({0, 0, 90});
    row.GetTransform().SetLocalScale({2, 2, 2});
    row.CreateChild("name");

    engine::SceneObject& copy = SceneObjectExtensions::Clone(row);

    EXPECT_NE(&copy, &row);
    EXPECT_EQ(copy.GetTransform().Parent(), &list.GetTransform());
    EXPECT_EQ(copy.GetTransform().LocalPosition(), row.GetTransform().LocalPosition());
    EXPECT_EQ(copy.GetTransform().LocalRotation(), row.GetTransform().LocalRotation());
    EXPECT_EQ(copy.GetTransform().LocalScale(), row.GetTransform().LocalScale());
    // Fatal on a mismatch, because the next line needs a first child to read.
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1);
    EXPECT_EQ(copy.GetTransform().GetChild(0).GetSceneObject().Name(), "name");
}

// A collider of a kind the recursive trigger switch does not know.
class OtherCollider : public engine::Collider {
public:
    // The test reads the trigger flag and never steps the runtime, so a default shape is enough.
    Shape ScaledShape(const engine::Vec3& /*scale*/) const override { return {}; }
};

TEST_F(SceneObjectExtensionsTest, SetTriggerCollidersRecursivelySwitchesBoxSphereAndCapsuleOnly) {
    engine::SceneObject& root = scene.CreateObject("root");
    auto& box = root.AddComponent<engine::BoxCollider>();
    engine::SceneObject& child = root.CreateChild("child");
    child.SetActive(false);
    auto& sphere = child.AddComponent<engine::SphereCollider>();
    auto& capsule = child.AddComponent<engine::CapsuleCollider>();
    engine::SceneObject& grandchild = child.CreateChild("grandchild");
    auto& deepBox = grandchild.AddComponent<engine::BoxCollider>();
    // Sits on the same object as deepBox, so the walk does get to that object and must pass this
    // collider over because of its type.
    auto& other = grandchild.AddComponent<OtherCollider>();

    SceneObjectExtensions::SetTriggerCollidersRecursively(root, true);
    for (const engine::Collider* collider :
         std::vector<engine::Collider*>{&box, &sphere, &capsule, &deepBox}) {
        EXPECT_TRUE(collider->IsTrigger());
    }
    EXPECT_FALSE(other.IsTrigger());

    // The same call must also clear the flag. deepBox, two levels below the root, stands for the
    // others here.
    SceneObjectExtensions::SetTriggerCollidersRecursively(root, false);
    EXPECT_FALSE(deepBox.IsTrigger());
}

}  // namespace
}  // namespace game
