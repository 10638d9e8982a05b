// The character's ragdoll through a real runtime: a death against an obstacle drops the bones
// under physics onto the ground, held together at the joints, while the barbell and its plates
// keep their own state; a revive hands the bones back to the animation. And the push of a flung
// ragdoll, bone by bone, on a small rig.
#include <gtest/gtest.h>

#include "engine/physics/Joint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "game/character/RagdollActivator.h"
#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::RigidBody;
using engine::Vec3;
using testing::CharacterFixture;

// Follows the ragdoll from animation to physics and back, by watching the animator's switch and
// each body's kinematic flag. The first fixture runs a whole character over plates and into a
// deadly zone, then revives it by event. The second calls the activator directly on a bare rig,
// where velocities can be measured without gravity or contacts. In both, the tag tells a bone from
// the bar and its plates, which must come through unchanged.
class CharacterRagdollTest : public CharacterFixture {
protected:
    void SetUp() override {
        // The plates at z = 4 come well before the zone, whose front face is at 12 - 0.5 = 11.5,
        // so the character dies with plates already on the bar.
        Start(nlohmann::json::array({Ground(-5.0f, 40.0f),
                                     Pickup(4.0f, 2),
                                     {{"template", "DeadZone"},
                                      {"position", {0.0f, 1.5f, 12.0f}},
                                      {"fields", {{"size", {10, 3, 1}}}}}}));
        Spawn();
        ragdoll = core->RagdollActivator();
        ASSERT_NE(ragdoll, nullptr);
        animator = ragdoll->GetSceneObject().GetComponentInParent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
    }

    // Bones are the untagged bodies in the activator's list; empty references and bodies with
    // another tag are skipped.
    std::vector<RigidBody*> Bones() const {
        std::vector<RigidBody*> bones;
        for (const engine::Ref<RigidBody>& body : ragdoll->RagdollRigidbodies()) {
            if (body && body->GetSceneObject().Tag() == "Untagged") {
                bones.push_back(body.Get());
            }
        }
        return bones;
    }
    // The bodies of the bar and of the plates on it, with their kinematic flags.
    std::vector<std::pair<RigidBody*, bool>> BarBodies() const {
        std::vector<std::pair<RigidBody*, bool>> bodies;
        for (RigidBody* body : core->Barbell()->GetSceneObject().GetComponentsInChildren<RigidBody>()) {
            bodies.emplace_back(body, body->IsKinematic());
        }
        return bodies;
    }
    // Searches the bones only, so the name must belong to a part that has its own body.
    const engine::Transform& Part(std::string_view name) const {
        const engine::Transform* found = nullptr;
        for (const RigidBody* bone : Bones()) {
            if (bone->GetSceneObject().Name() == name) {
                found = &bone->GetTransform();
            }
        }
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    RagdollActivator* ragdoll = nullptr;
    engine::Animator* animator = nullptr;
};

// Goes through three states: alive, with kinematic bones that the animation places; dead, with
// free bones and the animator off; and revived, with both switched back.
TEST_F(CharacterRagdollTest, ADeathDropsTheJoinedBonesOnTheGroundAndAReviveStandsThemUp) {
    ASSERT_EQ(Bones().size(), 10u) << "trunk, head, two thighs, two shins, two upper arms, two forearms";
    for (const RigidBody* bone : Bones()) {
        EXPECT_TRUE(bone->IsKinematic()) << bone->GetSceneObject().Name();
    }
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return core->Barbell()->GetCurrentPlateCount() > 0; }));
    // Taken after the pickup, so that the plates are included, and before the death, so that the
    // flags are those the ragdoll has to preserve.
    const auto bar = BarBodies();
    ASSERT_GT(bar.size(), 1u) << "the bar and its plates";
    ASSERT_TRUE(RunUntil([&] { return core->IsDead(); }));
    // Checked with no further frame after the death is seen. An animator still running would write
    // its pose over the falling bones.
    EXPECT_FALSE(animator->Enabled());
    for (const RigidBody* bone : Bones()) {
        EXPECT_FALSE(bone->IsKinematic()) << bone->GetSceneObject().Name();
    }
    for (const auto& [body, kinematic] : bar) {
        EXPECT_EQ(body->IsKinematic(), kinematic) << body->GetSceneObject().Name();
    }

    // Time to fall and come to rest. The head stands about 1.54 above the character's position, so
    // a height under 0.8 means that the body is down.
    RunFor(2.0);
    const Vec3 trunk = Part("Torso").Position();
    EXPECT_LT(Part("Head").Position().y, 0.8f) << "the body lies on the ground";
    for (const RigidBody* bone : Bones()) {
        SCOPED_TRACE(bone->GetSceneObject().Name());
        const Vec3 at = bone->GetTransform().Position();
        EXPECT_GT(at.y, -0.2f) << "nothing sinks into the ground";
        EXPECT_LT(glm::distance(at, trunk), 1.3f) << "the joints hold the body together";
        // A bone without a joint is passed over; each joint that exists must have survived the
        // fall.
        if (const auto* joint = bone->GetSceneObject().GetComponent<engine::Joint>()) {
            EXPECT_TRUE(joint->IsHolding());
        }
    }

    InGameEvents::Trigger(GameEventType::NeedsRevive);
    RunFor(0.1);
    EXPECT_TRUE(animator->Enabled());
    for (const RigidBody* bone : Bones()) {
        EXPECT_TRUE(bone->IsKinematic()) << bone->GetSceneObject().Name();
    }
    // Measured from the character's own position, wherever it died: the bones must return to the
    // character and not stay where they fell.
    EXPECT_NEAR(Part("Head").Position().y - Position().y, 1.54f, 0.15f) << "the animation has the bones back";
    EXPECT_LT(glm::distance(Part("Torso").Position(), Position()), 1.0f);
}

// A rig of three free bones without joints, beside the bar and a plate on it, all apart.
class RagdollPushTest : public ::testing::Test {
protected:
    // Each body lands one unit further along x than the last. With a radius of 0.1 the spheres
    // never touch at the start, and with gravity off a velocity can come only from the push.
    RigidBody& Body(engine::SceneObject& parent, const char* name, const char* tag, bool kinematic) {
        engine::SceneObject& object = parent.CreateChild(name);
        object.GetTransform().SetPosition({static_cast<float>(count++), 0.0f, 0.0f});
        object.SetTag(tag);
        object.AddComponent<engine::SphereCollider>(0.1f);
        auto& body = object.AddComponent<RigidBody>();
        body.SetKinematic(kinematic);
        body.SetUseGravity(false);
        return body;
    }

    int count = 0;
    engine::Runtime runtime;
    // Bound through runtime while the fixture is being constructed, so runtime has to be declared
    // above it.
    engine::SceneObject& rig = runtime.Scenes().CreateScene("Test").CreateObject("Rig");
};

// A push of 10 along z may vary by 1 on each axis, so z must end within 9 to 11, and x and y
// within -1 to 1.
TEST_F(RagdollPushTest, EveryBoneTakesThePushWithinOneOfTheForcePerAxisAndTheBarIsLeftAlone) {
    std::vector<RigidBody*> bones;
    for (const char* name : {"A", "B", "C"}) {
        bones.push_back(&Body(rig, name, "Untagged", true));
    }
    RigidBody& bar = Body(rig, "Bar", TagName::BARBELL, true);
    // The plate starts free and the bar kinematic, so a wrong touch shows either way: Activate
    // would free the bar or push the plate, and Inactivate would make the plate kinematic.
    RigidBody& plate = Body(bar.GetSceneObject(), "Plate", TagName::STACKED_WEIGHT_PLATE, false);
    auto& animator = rig.AddComponent<engine::Animator>();
    auto& activator = rig.AddComponent<RagdollActivator>();
    // One frame with the whole rig in place lets the components start before the first call.
    runtime.Step();

    activator.Activate(Vec3{0.0f, 0.0f, 10.0f});
    EXPECT_FALSE(animator.Enabled());
    // Long enough for at least one physics step of 0.02 s, which turns the push into velocity.
    runtime.RunFor(0.03);
    for (const RigidBody* bone : bones) {
        SCOPED_TRACE(bone->GetSceneObject().Name());
        EXPECT_FALSE(bone->IsKinematic());
        const Vec3 v = bone->Velocity();
        EXPECT_TRUE(v.x >= -1.0f && v.x <= 1.0f && v.y >= -1.0f && v.y <= 1.0f && v.z >= 9.0f && v.z <= 11.0f)
            << v.x << ", " << v.y << ", " << v.z;
    }
    EXPECT_NE(bones[0]->Velocity(), bones[1]->Velocity()) << "each bone draws its own push";
    EXPECT_TRUE(bar.IsKinematic());
    EXPECT_FALSE(plate.IsKinematic());
    // An exact comparison holds here, since nothing may have acted on the plate at all.
    EXPECT_EQ(plate.Velocity(), Vec3{0.0f});

    activator.Inactivate();
    EXPECT_TRUE(animator.Enabled());
    EXPECT_TRUE(bones[2]->IsKinematic());
    EXPECT_FALSE(plate.IsKinematic()) << "the plate keeps its own physics";

    activator.Freeze();
    // Inactivate left the animator on, so it is switched off by hand. The second Freeze must not
    // turn it on again, which is where Freeze differs from Inactivate.
    animator.SetEnabled(false);
    activator.Freeze();
    EXPECT_FALSE(animator.Enabled()) << "freezing leaves the animator alone";
}

}  // namespace
}  // namespace game
