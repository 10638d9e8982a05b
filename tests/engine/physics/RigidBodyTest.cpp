/*
 * Checks how rigid bodies respond to set velocities, forces, torques, contacts and moved
 * transforms, and how they are cloned and removed. The tests build bodies with the fixture's
 * helpers, use a behaviour to act at each fixed update where a steady drive is needed, step the
 * physics, and compare the outcome with numbers worked out for a step of 0.02 s. Where a drive
 * adds up over time, the expected total is scaled by how often the action ran, not by the number
 * of steps asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Runs an action at every fixed update, as game behaviours drive bodies.
struct EveryStep : Behaviour {
    // Has to be set before the next fixed update, because calling an empty std::function throws
    // std::bad_function_call. The actions here capture test locals by reference, so the steps must
    // run while those locals live.
    std::function<void()> action;
    int calls = 0;
    void FixedUpdate() override {
        ++calls;
        action();
    }
};

class RigidBodyTest : public PhysicsTest {
protected:
    // A unit box standing on the origin with its own rigid body.
    RigidBody& MakeBody(const Vec3& position, float mass = 1.0f) {
        SceneObject& object = MakeBox("Body", position, Vec3{1.0f});
        // Raising the collider by half its height puts the transform's position in the middle of
        // the bottom face, so a box standing on the ground at y = 0 has its position at y = 0.
        object.GetComponent<BoxCollider>()->SetCenter({0, 0.5f, 0});
        auto& body = object.AddComponent<RigidBody>();
        body.SetMass(mass);
        return body;
    }

    // Each body starts at the same point, so a test that makes several must move them apart before
    // stepping, or their boxes overlap. Gravity and angular drag are off so that they do not blur
    // the speeds a test compares.
    RigidBody& MakeFloatingBody(float mass) {
        RigidBody& body = MakeBody({0, 10, 0}, mass);
        body.SetUseGravity(false);
        body.SetAngularDrag(0.0f);
        return body;
    }
};

TEST_F(RigidBodyTest, AVelocitySetEveryStepOnFlatGroundMovesExactlyThatFastWithoutSinkingOrBouncing) {
    MakeGround();
    RigidBody& runner = MakeBody({0, 0, 0});
    runner.GetSceneObject().GetComponent<BoxCollider>()->SetFriction(0.0f);
    runner.SetFreezeRotation({true, true, true});
    // Writing the whole vector also clears the fall speed that gravity adds, about 0.196 per step,
    // so it cannot pile up. The 25 steps that follow let the contact settle before each step's
    // travel is measured.
    runner.GetSceneObject().AddComponent<EveryStep>().action = [&] { runner.SetVelocity({0, 0, 5}); };
    StepPhysics(25);

    const Transform& transform = runner.GetTransform();
    for (int step = 0; step < 100; ++step) {
        const Vec3 before = transform.Position();
        StepPhysics(1);
        const Vec3 after = transform.Position();
        ASSERT_NEAR(after.z - before.z, 5.0f * 0.02f, 1e-4f) << "step " << step;
        ASSERT_NEAR(after.y, 0.0f, 2e-3f) << "step " << step;
        ASSERT_NEAR(after.x, 0.0f, 1e-6f);
    }
    EXPECT_NEAR(runner.Velocity().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(runner.Velocity().z, 5.0f);
}

TEST_F(RigidBodyTest, ADroppedBoxComesToRestOnTheGround) {
    MakeGround();
    RigidBody& box = MakeBody({0, 3, 0});
    box.GetTransform().SetRotation(EulerRotation({25, 40, 10}));
    StepPhysics(200);

    const Vec3 rested = box.GetTransform().Position();
    EXPECT_LT(glm::length(box.Velocity()), 0.05f);
    // The position is the centre of one face, so a value near 0 means the box lies on that face.
    // On a side it would read 0.5, upside down 1.
    EXPECT_NEAR(rested.y, 0.0f, 0.05f) << "a unit box lies on one of its faces";
    StepPhysics(50);
    EXPECT_LT(glm::distance(box.GetTransform().Position(), rested), 1e-3f);
}

TEST_F(RigidBodyTest, ForceModesChangeVelocityByTheirOwnRule) {
    struct Case {
        ForceMode mode;
        float mass;
        float expected;  // velocity change for a push of 2 over one 0.02 s step
    };
    // Impulse and Force divide by the mass; Acceleration and Force multiply by the step. For
    // example, Impulse gives 2 / 0.5 = 4, Acceleration 2 x 0.02 = 0.04, and Force 2 / 0.5 x 0.02 =
    // 0.08.
    const std::vector<Case> cases = {
        {ForceMode::VelocityChange, 0.1f, 2.0f},  {ForceMode::VelocityChange, 1.0f, 2.0f},
        {ForceMode::VelocityChange, 50.0f, 2.0f}, {ForceMode::Impulse, 0.5f, 4.0f},
        {ForceMode::Impulse, 4.0f, 0.5f},         {ForceMode::Acceleration, 7.0f, 0.04f},
        {ForceMode::Force, 0.5f, 0.08f},          {ForceMode::Force, 2.0f, 0.02f},
    };
    std::vector<RigidBody*> bodies;
    for (const Case& c : cases) {
        RigidBody& body = MakeFloatingBody(c.mass);
        body.GetTransform().SetPosition({5.0f * float(bodies.size()), 10, 0});
        body.SetVelocity({1, 0, 0});
        body.AddForce({0, 2, 0}, c.mode);
        bodies.push_back(&body);
    }
    StepPhysics(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "mode " << int(cases[i].mode) << ", mass " << cases[i].mass);
        // The push adds to the velocity the body already has and must leave the other axes alone.
        EXPECT_NEAR(bodies[i]->Velocity().x, 1.0f, 1e-6f);
        EXPECT_NEAR(bodies[i]->Velocity().y, cases[i].expected, 1e-5f);
    }
    StepPhysics(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_NEAR(bodies[i]->Velocity().y, cases[i].expected, 1e-5f) << "a push is used up by its step";
    }
}

TEST_F(RigidBodyTest, AnAccelerationTorqueTurnsEveryBodyAlikeWhateverItsInertia) {
    RigidBody& light = MakeFloatingBody(1.0f);
    RigidBody& heavy = MakeFloatingBody(30.0f);
    heavy.GetSceneObject().GetComponent<BoxCollider>()->SetSize({4, 1, 0.5f});
    heavy.GetTransform().SetPosition({10, 10, 0});
    // One behaviour on the light body drives both, so they get the same number of pushes and one
    // counter serves for the two.
    auto& push = light.GetSceneObject().AddComponent<EveryStep>();
    push.action = [&] {
        light.AddTorque({0, 0, 3}, ForceMode::Acceleration);
        heavy.AddTorque({0, 0, 3}, ForceMode::Acceleration);
    };
    StepPhysics(10);
    ASSERT_GT(push.calls, 5);
    EXPECT_NEAR(light.AngularVelocity().z, 3.0f * 0.02f * float(push.calls), 1e-4f);
    EXPECT_NEAR(heavy.AngularVelocity().z, 3.0f * 0.02f * float(push.calls), 1e-4f);

    // The same torque as a force turns the heavier, wider body far less.
    light.SetAngularVelocity(Vec3{0.0f});
    heavy.SetAngularVelocity(Vec3{0.0f});
    // About z, a solid unit box of mass 1 has an inertia of 1/6, and the 4 x 1 box of mass 30 has
    // 30 x 17 / 12 = 42.5. That is a ratio of 255, well over the 50 asked for below. The speeds
    // were reset first because what the earlier pushes left would hide this ratio.
    push.action = [&] {
        light.AddTorque({0, 0, 3}, ForceMode::Force);
        heavy.AddTorque({0, 0, 3}, ForceMode::Force);
    };
    StepPhysics(10);
    EXPECT_GT(light.AngularVelocity().z, 50.0f * heavy.AngularVelocity().z);
    EXPECT_GT(heavy.AngularVelocity().z, 0.0f);
}

TEST_F(RigidBodyTest, FrozenAxesNeitherMoveNorTurn) {
    RigidBody& body = MakeFloatingBody(1.0f);
    body.SetUseGravity(true);
    body.SetFreezePosition({false, true, false});
    body.SetFreezeRotation({true, true, true});
    // Gravity and the upward speed of 3 both work on the frozen y axis, so the height stays at 10
    // only if the freeze holds against each. On the free x axis the travel is 1 x 0.02 x 20 = 0.4.
    body.SetVelocity({1, 3, 0});
    body.AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    StepPhysics(20);
    EXPECT_NEAR(body.GetTransform().Position().y, 10.0f, 1e-6f);
    EXPECT_NEAR(body.GetTransform().Position().x, 0.4f, 1e-4f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is 1 for an
    // unturned body with either sign.
    EXPECT_NEAR(std::abs(glm::dot(body.GetTransform().Rotation(), IdentityRotation)), 1.0f, 1e-6f);
}

TEST_F(RigidBodyTest, ABodyBelowAMovingBodyIsCarriedAlongItsFrozenAxesAndTurnsOnItsOwn) {
    MakeGround();
    RigidBody& runner = MakeBody({0, 0, 0});
    runner.GetSceneObject().GetComponent<BoxCollider>()->SetFriction(0.0f);
    runner.SetFreezeRotation({true, true, true});
    auto& drive = runner.GetSceneObject().AddComponent<EveryStep>();
    SceneObject& model = runner.GetSceneObject().CreateChild("Model");
    model.GetTransform().SetLocalPosition({0, 0.2f, 0});
    auto& lean = model.AddComponent<RigidBody>();
    // For a body below another body, a frozen position means fixed relative to the parent and not
    // to the world: the model rides along with the runner and can only turn about z.
    lean.SetFreezePosition({true, true, true});
    lean.SetFreezeRotation({true, true, false});
    lean.SetAngularDrag(0.0f);
    drive.action = [&] {
        runner.SetVelocity({0, 0, 4});
        lean.AddTorque({0, 0, 1}, ForceMode::Acceleration);
    };
    StepPhysics(50);
    EXPECT_NEAR(runner.GetTransform().Position().z, 0.08f * float(drive.calls), 1e-3f);
    EXPECT_NEAR(glm::distance(model.GetTransform().LocalPosition(), Vec3{0, 0.2f, 0}), 0.0f, 1e-4f)
        << "the model stays where it sits on the runner";
    // The speed grows by 0.02 per call. Over 50 calls the angle adds up to about 0.02 x 0.02 x
    // 1275 = 0.51 rad, or 29 degrees, which clears the limit of 20.
    EXPECT_NEAR(lean.AngularVelocity().z, 0.02f * float(drive.calls), 1e-4f);
    EXPECT_GT(glm::degrees(glm::roll(model.GetTransform().Rotation())), 20.0f) << "and leans about the run";
}

TEST_F(RigidBodyTest, CodeThatMovesADynamicBodysTransformTeleportsItAndKeepsItsVelocity) {
    RigidBody& body = MakeFloatingBody(1.0f);
    body.SetVelocity({0, 0, 2});
    StepPhysics(1);
    // This drops the 0.04 travelled in the first step. The next one starts from z = 0 and adds 2 x
    // 0.02 = 0.04 again.
    body.GetTransform().SetPosition({5, 0, 0});
    StepPhysics(1);
    EXPECT_NEAR(body.GetTransform().Position().z, 0.04f, 1e-5f);
    EXPECT_NEAR(body.GetTransform().Position().x, 5.0f, 1e-6f);
    EXPECT_NEAR(body.Velocity().z, 2.0f, 1e-6f);

    body.MovePosition({-3, 0, 0});
    // Position() already answers with the target of the move still pending, so this call builds on
    // the first one and does not replace it.
    body.MovePosition(body.Position() + Vec3{0, 0, 1});
    EXPECT_EQ(body.Position(), (Vec3{-3, 0, 1})) << "moves asked for before a step add up";
    StepPhysics(1);
    EXPECT_NEAR(body.GetTransform().Position().z, 1.04f, 1e-5f);
}

TEST_F(RigidBodyTest, AKinematicBodyFollowsItsTransformAndSweepsDynamicBodiesAside) {
    MakeGround();
    RigidBody& box = MakeBody({0, 0, 3});
    RigidBody& pusher = MakeBody({0, 0, 0});
    pusher.SetKinematic(true);
    pusher.GetSceneObject().GetComponent<BoxCollider>()->SetSize({2, 1, 1});
    StepPhysics(5);
    const float start = box.GetTransform().Position().z;
    auto& push = pusher.GetSceneObject().AddComponent<EveryStep>();
    push.action = [&] { pusher.MovePosition(pusher.Position() + Vec3{0, 0, 0.05f}); };
    StepPhysics(100);
    EXPECT_NEAR(pusher.GetTransform().Position().z, 0.05f * float(push.calls), 1e-3f)
        << "a kinematic body goes where it is moved";
    EXPECT_NEAR(pusher.GetTransform().Position().y, 0.0f, 1e-6f) << "gravity leaves it alone";
    // The faces start 2 units apart and 100 moves of 0.05 cover 5, so the box should end about 3
    // units ahead of its start.
    EXPECT_GT(box.GetTransform().Position().z, start + 1.5f) << "the box was pushed ahead";
    EXPECT_GT(box.GetTransform().Position().z - pusher.GetTransform().Position().z, 0.9f);
}

TEST_F(RigidBodyTest, SwitchingAKinematicBodyToDynamicLetsItFallFromWhereItWas) {
    SceneObject& carrier = scene.CreateObject("Carrier");
    SceneObject& plate = carrier.CreateChild("Plate");
    plate.GetTransform().SetLocalPosition({1, 2, 0});
    plate.AddComponent<SphereCollider>(0.25f);
    auto& body = plate.AddComponent<RigidBody>();
    body.SetKinematic(true);
    carrier.AddComponent<EveryStep>().action = [&] { carrier.GetTransform().Translate({0, 0, 0.1f}); };
    StepPhysics(10);
    EXPECT_NEAR(plate.GetTransform().Position().y, 2.0f, 1e-6f);

    // The carrier goes on moving at each fixed update, so the plate is detached before it is let
    // go.
    plate.GetTransform().SetParent(nullptr);
    body.SetKinematic(false);
    body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    const Vec3 released = plate.GetTransform().Position();
    StepPhysics(10);
    const Vec3 fallen = plate.GetTransform().Position();
    EXPECT_LT(fallen.y, released.y - 0.1f);
    // Only the push shows in z: 3 x 0.2 s = 0.6. The carrier's pace of 0.1 per step, or 5 units
    // per second, is not handed on to the released body.
    EXPECT_NEAR(fallen.z - released.z, 3.0f * 0.2f, 1e-3f);
    EXPECT_NEAR(body.Velocity().y, -9.81f * 0.2f, 1e-3f);
}

TEST_F(RigidBodyTest, DragSlowsABodyByItsFactorEveryStep) {
    RigidBody& body = MakeFloatingBody(3.0f);
    body.SetDrag(2.0f);
    body.SetVelocity({10, 0, 0});
    StepPhysics(5);
    // Each step multiplies the speed by 1 / 1.04, so 10 falls to about 8.22 after five steps. The
    // mass of 3 plays no part.
    EXPECT_NEAR(body.Velocity().x, 10.0f * std::pow(1.0f / (1.0f + 2.0f * 0.02f), 5.0f), 1e-3f);
}

TEST_F(RigidBodyTest, CollidersOnChildObjectsMakeOneBodyAroundTheirCommonCentre) {
    MakeGround();
    SceneObject& root = scene.CreateObject("Dumbbell");
    root.GetTransform().SetPosition({0, 2, 0});
    auto& body = root.AddComponent<RigidBody>();
    // The root has no collider of its own; its body takes the spheres of both children. Equal
    // spheres at x = -1 and 1 balance about the root, so it should settle level, one radius above
    // the floor.
    for (float x : {-1.0f, 1.0f}) {
        SceneObject& end = root.CreateChild("End");
        end.GetTransform().SetLocalPosition({x, 0, 0});
        end.AddComponent<SphereCollider>(0.5f);
    }
    StepPhysics(150);
    // Both ends rest on the floor, level, around the root.
    EXPECT_NEAR(root.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(root.GetTransform().Position().x, 0.0f, 0.02f);
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
    for (const Transform* end : root.GetTransform().Children()) {
        EXPECT_NEAR(end->Position().y, 0.5f, 0.03f);
    }
}

TEST_F(RigidBodyTest, EachColliderOfABodyMeetsOnlyTheLayersItsOwnLayerMeets) {
    constexpr int Floor = 8;
    constexpr int Ghostly = 4;
    // Switches off this one pair of layers. Solid is not on the Ghostly layer and still lands, so
    // the two colliders of one body must be treated differently.
    physics.SetLayerCollision(Floor, Ghostly, false);
    MakeGround(Floor);
    SceneObject& root = scene.CreateObject("Dumbbell");
    root.GetTransform().SetPosition({0, 1, 0});
    root.AddComponent<RigidBody>();
    SceneObject& solid = root.CreateChild("Solid");
    solid.GetTransform().SetLocalPosition({-1, 0, 0});
    solid.AddComponent<SphereCollider>(0.5f);
    SceneObject& ghostly = root.CreateChild("Ghostly");
    ghostly.SetLayer(Ghostly);
    ghostly.GetTransform().SetLocalPosition({1, 0, 0});
    ghostly.AddComponent<SphereCollider>(0.5f);
    StepPhysics(60);
    EXPECT_NEAR(solid.GetTransform().Position().y, 0.5f, 0.05f) << "this end rests on the floor";
    EXPECT_LT(ghostly.GetTransform().Position().y, -0.2f) << "this end sinks through it";
}

TEST_F(RigidBodyTest, CollidersFollowTheLossyScale) {
    MakeGround();
    SceneObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetLocalScale(Vec3{2.0f});
    SceneObject& ball = parent.CreateChild("Ball");
    ball.GetTransform().SetLocalPosition({0, 3, 0});
    // With the parent's factor of 2 the world scale is 2, 3, 2. A sphere has to stay round, and
    // its radius follows the largest axis.
    ball.GetTransform().SetLocalScale({1, 1.5f, 1});
    ball.AddComponent<SphereCollider>(0.5f);
    ball.AddComponent<RigidBody>();
    StepPhysics(150);
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.5f, 0.02f) << "radius 0.5 x 2 x 1.5";
}

TEST_F(RigidBodyTest, AClonedBodyIsABodyOfItsOwnWithTheSameSettings) {
    RigidBody& original = MakeFloatingBody(2.0f);
    original.GetSceneObject().GetComponent<BoxCollider>()->SetTrigger(true);
    original.SetVelocity({0, 0, 1});
    StepPhysics(1);
    SceneObject& copy = runtime.Clone(original.GetSceneObject());
    auto* body = copy.GetComponent<RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Mass(), 2.0f);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_TRUE(copy.GetComponent<BoxCollider>()->IsTrigger());
    EXPECT_EQ(body->Velocity(), Vec3{0.0f}) << "the motion stays with the original";
    StepPhysics(1);
    // The count goes by objects in the physics world, not by scene objects. A body and its trigger
    // are entered separately, so original and copy make 4, and destroying one leaves 2.
    EXPECT_EQ(physics.ObjectCount(), 4) << "two bodies, each with its trigger";
    runtime.Destroy(original.GetSceneObject());
    StepPhysics(1);
    EXPECT_EQ(physics.ObjectCount(), 2);
}

TEST_F(RigidBodyTest, NothingStaysInTheWorldOnceItsComponentIsGone) {
    MakeGround();
    RigidBody& body = MakeBody({0, 1, 0});
    SceneObject& trigger = MakeTrigger("Volume", {5, 0, 0}, Vec3{1.0f});
    StepPhysics(1);
    EXPECT_EQ(physics.ObjectCount(), 3);

    // Destroys the component and not its scene object. The collider belonged to this body and has
    // to come back as a static object of its own for the count to stay at 3.
    runtime.Destroy(body);
    runtime.Step();
    StepPhysics(1);
    EXPECT_EQ(physics.ObjectCount(), 3) << "the collider stays, now static";
    // Deactivating takes the volume out at once, so the count is checked without a step. Unloading
    // the scene is given a frame first.
    trigger.SetActive(false);
    EXPECT_EQ(physics.ObjectCount(), 2);
    runtime.Scenes().UnloadSceneAsync(scene);
    runtime.Step();
    EXPECT_EQ(physics.ObjectCount(), 0);
}

}  // namespace
}  // namespace engine
