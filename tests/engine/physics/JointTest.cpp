/*
 * Checks the joint that hangs one box from another. The lower body owns the joint and names the
 * upper as its connected body; the tests push or spin one of them, step the physics and measure
 * how far the two anchor points drift apart. They cover dragging, the swing limit, and when the
 * joint takes hold or lets go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/Joint.h"

namespace engine {
namespace {

// Two unit boxes floating one over the other, the lower one hanging from the upper one's bottom.
class JointTest : public PhysicsTest {
protected:
    // Without gravity and angular drag, the bodies move only by what a test applies and by the
    // joint.
    RigidBody& MakeBody(const char* name, const Vec3& position) {
        auto& body = MakeBox(name, position, Vec3{1.0f}).AddComponent<RigidBody>();
        body.SetUseGravity(false);
        body.SetAngularDrag(0.0f);
        return body;
    }

    Joint& Join() {
        // The anchor is in the lower body's space: its top at 9 + 0.5 = 9.5 meets the upper's
        // bottom at 10 - 0.5.
        return lower.GetSceneObject().AddComponent<Joint>(&upper, Vec3{0, 0.5f, 0}, 20.0f, 20.0f);
    }

    // Distance between the two faces the joint should keep together; zero at the start.
    float AnchorGap() const {
        return glm::distance(upper.GetTransform().TransformPoint({0, -0.5f, 0}),
                             lower.GetTransform().TransformPoint({0, 0.5f, 0}));
    }

    RigidBody& upper = MakeBody("Upper", {0, 10, 0});
    RigidBody& lower = MakeBody("Lower", {0, 9, 0});
};

TEST_F(JointTest, TheJoinedBodyIsDraggedAlongByItsAnchor) {
    // The round without a joint shows that the lower box does not follow on its own.
    for (const bool joined : {false, true}) {
        SCOPED_TRACE(joined ? "joined" : "apart");
        if (joined) {
            Join();
        }
        upper.AddForce({4, 0, 0}, ForceMode::VelocityChange);
        StepPhysics(50);
        if (joined) {
            EXPECT_LT(AnchorGap(), 0.05f);
            EXPECT_GT(lower.GetTransform().Position().x, 1.0f);
        } else {
            EXPECT_NEAR(lower.GetTransform().Position().x, 0.0f, 1e-4f);
        }
        // Back to the starting places, so the joined round begins with the anchors together.
        for (RigidBody* body : {&upper, &lower}) {
            body->SetVelocity(Vec3{0.0f});
            body->GetTransform().SetPosition(body == &upper ? Vec3{0, 10, 0} : Vec3{0, 9, 0});
        }
    }
}

TEST_F(JointTest, TheSwingLimitStopsTheHangingBodyFromSwingingUp) {
    // So heavy a body hardly turns, leaving the measured angle to the lower one.
    upper.SetMass(1000.0f);
    Join();
    StepPhysics(1);
    lower.AddTorque({0, 0, 6}, ForceMode::VelocityChange);
    float widest = 0.0f;
    for (int step = 0; step < 50; ++step) {
        StepPhysics(1);
        const float cosine = glm::dot(upper.GetTransform().Up(), lower.GetTransform().Up());
        // Rounding can push the dot product just past 1, where acos would give NaN.
        widest = std::max(widest, glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))));
    }
    EXPECT_LT(widest, 26.0f);
    EXPECT_GT(widest, 15.0f) << "it swings up to the limit";
    EXPECT_LT(AnchorGap(), 0.05f);
}

TEST_F(JointTest, AJointHoldsOnlyWhileBothBodiesAreDynamicAndLetsGoOfABodyThatLeaves) {
    upper.SetKinematic(true);
    Joint& joint = Join();
    StepPhysics(1);
    EXPECT_FALSE(joint.IsHolding());
    lower.AddForce({0, -3, 0}, ForceMode::VelocityChange);
    StepPhysics(10);
    EXPECT_GT(AnchorGap(), 0.5f) << "a kinematic body holds nothing";

    lower.SetVelocity(Vec3{0.0f});
    // The joint takes hold on the next step, at the gap the bodies have by then, without pulling
    // the anchors back together.
    upper.SetKinematic(false);
    StepPhysics(1);
    EXPECT_TRUE(joint.IsHolding());
    const float gap = AnchorGap();
    upper.AddForce({0, 3, 0}, ForceMode::VelocityChange);
    StepPhysics(20);
    EXPECT_NEAR(AnchorGap(), gap, 0.05f) << "held from where it took hold";

    // The joint belongs to the lower body, so it outlives the upper one and must drop its pointer
    // to it.
    runtime.Destroy(upper.GetSceneObject());
    StepPhysics(2);
    EXPECT_FALSE(joint.IsHolding());
    EXPECT_EQ(joint.ConnectedBody(), nullptr);
}

}  // namespace
}  // namespace engine
