/*
 * Checks the transform hierarchy: Euler conversion, how a child's world pose follows from its
 * parent's, reparenting, sibling order and pose versions. Positions and angles are compared with a
 * tolerance per component, because they pass through float rotations.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"

namespace engine {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Test");
};

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    // The angles must come back in the form they went in: 350 returned as -10 is the same rotation
    // but would fail the comparison.
    const Vec3 cases[] = {{10, 20, 0}, {10, 20, 90}, {0, 270, 0}, {350, 45, 180}, {30, 0, 300}};
    for (const Vec3& degrees : cases) {
        ExpectNear(EulerDegrees(EulerRotation(degrees)), degrees);
    }
}

TEST_F(TransformTest, EulerConventionMatchesTheWorldAxes) {
    // A yaw of 90 degrees turns forward to the right, and a positive pitch turns it downwards.
    ExpectNear(EulerRotation({0, 90, 0}) * axis::Forward, axis::Right);
    ExpectNear(EulerRotation({90, 0, 0}) * axis::Forward, -axis::Up);
}

TEST_F(TransformTest, ChildFollowsParentPose) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    child.GetTransform().SetLocalPosition({0, 0, 1});
    parent.GetTransform().SetLocalPosition({5, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale(Vec3{2.0f});

    // Scale applies first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), the yaw
    // turns it to (2, 0, 0), and adding (5, 0, 0) gives (7, 0, 0).
    ExpectNear(child.GetTransform().Position(), {7, 0, 0});
    ExpectNear(child.GetTransform().LossyScale(), Vec3{2.0f});
    ExpectNear(child.GetTransform().Forward(), axis::Right);

    child.GetTransform().SetPosition({5, 0, 4});
    // The same steps backwards: (5, 0, 4) less the parent's position is (0, 0, 4), turning back
    // gives (-4, 0, 0), and halving gives (-2, 0, 0).
    ExpectNear(child.GetTransform().LocalPosition(), {-2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    a.GetTransform().SetPosition({1, 2, 3});
    b.GetTransform().SetPosition({10, 0, 0});
    b.GetTransform().SetEulerAngles({0, 180, 0});

    // The world position is kept by recomputing the local one: the offset from b is (-9, 2, 3),
    // which the half turn makes (9, 2, -3). The object also leaves the list of roots.
    a.GetTransform().SetParent(&b.GetTransform());
    ExpectNear(a.GetTransform().Position(), {1, 2, 3});
    EXPECT_EQ(scene.RootObjects().size(), 1u);

    a.GetTransform().SetParent(nullptr, false);
    ExpectNear(a.GetTransform().Position(), a.GetTransform().LocalPosition());
    EXPECT_EQ(scene.RootObjects().size(), 2u);
}

TEST_F(TransformTest, ChildOrderAndSiblingIndex) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& first = parent.CreateChild("first");
    parent.CreateChild("second");
    parent.CreateChild("third");
    // Moving the first child to index 2 shifts the others down, which gives second, third, first.
    first.GetTransform().SetSiblingIndex(2);
    EXPECT_EQ(parent.GetTransform().GetChild(0).GetSceneObject().Name(), "second");
    EXPECT_EQ(first.GetTransform().SiblingIndex(), 2);
    EXPECT_EQ(parent.GetTransform().Find("third"), &parent.GetTransform().GetChild(1));
}

TEST_F(TransformTest, PoseVersionChangesWhenAnAncestorMoves) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    const uint64_t before = child.GetTransform().PoseVersion();
    parent.GetTransform().SetLocalPosition({0, 1, 0});
    // The child itself was not touched, so its version has to reflect changes further up the tree.
    EXPECT_NE(child.GetTransform().PoseVersion(), before);
}

}  // namespace
}  // namespace engine
