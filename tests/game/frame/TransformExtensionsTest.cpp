/*
 * Tests the helpers that change one axis of a transform and those that find active children. The
 * rotation tests set one Euler angle and require the other two to survive, both in local space and
 * under a rotated parent. Movement along X is run through real frames by a small behaviour, since
 * its step depends on the frame time. The child test requires that only direct children count and
 * that each child's own active flag decides.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"
#include "game/frame/TransformExtensions.h"

namespace game {
namespace {

using ParamType = TransformExtensions::ParamType;

void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TransformExtensionsTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
};

TEST_F(TransformExtensionsTest, SetLocalRotationChangesOneEulerAngleAndKeepsTheOthers) {
    struct Case {
        ParamType param;
        float value;
        engine::Vec3 expected;
    };
    const Case cases[] = {
        {ParamType::X, 45.0f, {45, 20, 30}},
        {ParamType::Y, 270.0f, {10, 270, 30}},
        {ParamType::Z, 90.0f, {10, 20, 90}},
    };
    for (const Case& c : cases) {
        // A new object per row keeps the angle changed by one row out of the next.
        engine::Transform& transform = scene.CreateObject("o").GetTransform();
        transform.SetLocalEulerAngles({10, 20, 30});
        TransformExtensions::SetLocalRotation(transform, c.param, c.value);
        ExpectNear(transform.LocalEulerAngles(), c.expected);
    }

    engine::Transform& transform = scene.CreateObject("o").GetTransform();
    transform.SetLocalEulerAngles({10, 20, 0});
    TransformExtensions::SetLocalRotation(transform, ParamType::Z, 90.0f);
    ExpectNear(transform.LocalEulerAngles(), {10, 20, 90});
}

TEST_F(TransformExtensionsTest, SetRotationWorksInWorldSpaceUnderARotatedParent) {
    engine::SceneObject& parent = scene.CreateObject("parent");
    parent.GetTransform().SetLocalEulerAngles({0, 30, 0});
    engine::Transform& child = parent.CreateChild("child").GetTransform();

    // The parent's 30 degrees about Y give the child a world rotation of (0, 30, 0). Setting world
    // X to 15 must keep that 30, while the local rotation becomes (15, 0, 0), since the parent
    // still supplies the Y part.
    TransformExtensions::SetRotation(child, ParamType::X, 15.0f);

    ExpectNear(child.EulerAngles(), {15, 30, 0});
    ExpectNear(child.LocalEulerAngles(), {15, 0, 0});
}

TEST_F(TransformExtensionsTest, SetScaleChangesOneComponent) {
    engine::Transform& transform = scene.CreateObject("o").GetTransform();
    transform.SetLocalScale({2, 3, 4});
    TransformExtensions::SetScale(transform, ParamType::X, 0.5f);
    TransformExtensions::SetScale(transform, ParamType::Z, 7.0f);
    ExpectNear(transform.LocalScale(), {0.5f, 3, 7});
}

class XMover : public engine::Behaviour {
public:
    XMover(engine::Transform& target, float speed) : target_(target), speed_(speed) {}

protected:
    void Update() override { TransformExtensions::MoveXToTarget(GetTransform(), target_, speed_); }

private:
    engine::Transform& target_;
    float speed_;
};

TEST_F(TransformExtensionsTest, MoveXToTargetStepsByTheFrameTimeWithoutOvershooting) {
    engine::Transform& target = scene.CreateObject("target").GetTransform();
    // Y and Z differ from the mover's, so the final check shows that only X follows the target.
    target.SetPosition({6.0f, -4.0f, 9.0f});
    // The mover's parent is offset so that local and world X differ.
    engine::SceneObject& parent = scene.CreateObject("parent");
    parent.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    engine::SceneObject& mover = parent.CreateChild("mover");
    // World X 5 under a parent at X 5 is local X 0, so a helper that moved local X towards 6 would
    // end in the wrong place.
    mover.GetTransform().SetPosition({5.0f, 2.0f, 3.0f});
    mover.AddComponent<XMover>(target, 36.0f);  // 0.6 per 1/60 s frame

    std::vector<float> xs;
    for (int frame = 0; frame < 3; ++frame) {
        runtime.Step();
        xs.push_back(mover.GetTransform().Position().x);
    }

    // The first frame goes from 5.0 to 5.6. A full second step would reach 6.2, so it stops at
    // 6.0, and the third frame has no distance left.
    EXPECT_NEAR(xs[0], 5.6f, 1e-4f);
    EXPECT_FLOAT_EQ(xs[1], 6.0f);
    EXPECT_FLOAT_EQ(xs[2], 6.0f);
    ExpectNear(mover.GetTransform().Position(), {6.0f, 2.0f, 3.0f});
}

TEST_F(TransformExtensionsTest, ActiveChildrenAreTheDirectChildrenWithTheirOwnFlagSet) {
    engine::SceneObject& root = scene.CreateObject("root");
    engine::SceneObject& a = root.CreateChild("a");
    root.CreateChild("off").SetActive(false);
    engine::SceneObject& b = root.CreateChild("b");
    b.CreateChild("grandchild");
    // An inactive parent does not clear its children's own flags.
    root.SetActive(false);

    const engine::Transform& transform = root.GetTransform();
    const std::vector<engine::Transform*> expected = {&a.GetTransform(), &b.GetTransform()};
    EXPECT_EQ(TransformExtensions::GetActiveChilds(transform), expected);
    EXPECT_EQ(TransformExtensions::GetActiveChildCount(transform), 2);
    // Indices count active children only: b is third among the children of root, after the
    // inactive one, yet has active index 1. Index 2 is therefore out of range and gives null, as
    // does -1.
    EXPECT_EQ(TransformExtensions::GetActiveChild(transform, 1), &b.GetTransform());
    EXPECT_EQ(TransformExtensions::GetActiveChild(transform, 2), nullptr);
    EXPECT_EQ(TransformExtensions::GetActiveChild(transform, -1), nullptr);
    EXPECT_EQ(TransformExtensions::GetFirstActiveChild(transform), &a.GetTransform());

    // With all three direct children off there is no first one to return, so null and a count of 0
    // are expected.
    a.SetActive(false);
    b.SetActive(false);
    EXPECT_EQ(TransformExtensions::GetFirstActiveChild(transform), nullptr);
    EXPECT_EQ(TransformExtensions::GetActiveChildCount(transform), 0);
}

}  // namespace
}  // namespace game
