// The shared humanoid figure: its parts and who animates it, and how its pose driver blends the
// states its animator plays and lets go of the bones while the animator is off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/scene/Runtime.h"
#include "game/character/HumanoidAnimatorController.h"
#include "game/character/HumanoidFigure.h"
#include "game/character/HumanoidPoseDriver.h"

namespace game {
namespace {

using H = HumanoidAnimation;
using Driver = HumanoidPoseDriver;

// Each test builds its figures through Figure, which overwrites the parts member on every call, so
// parts describes only the figure built last.
class HumanoidFigureTest : public ::testing::Test {
protected:
    static HumanoidLook Look() {
        const auto flat = engine::Material::Create("Flat", "Standard");
        // One flat material fills the four material slots, since these tests look at structure and
        // motion, not colour; the fifth slot stays null.
        return {flat, flat, flat, flat, nullptr};
    }
    engine::SceneObject& Figure(engine::SceneObject& parent, int ragdollLayer = LayerNo::ENEMY_RAGDOLL) {
        engine::SceneObject& model = parent.CreateChild("Model");
        parts = BuildHumanoidFigure(model, Look(), ragdollLayer);
        return model;
    }
    // Depth-first search that tests the root itself before its children and returns the first
    // match, or nullptr when no name in the subtree fits.
    static engine::Transform* Find(engine::Transform& root, std::string_view name) {
        if (root.GetSceneObject().Name() == name) {
            return &root;
        }
        for (engine::Transform* child : root.Children()) {
            if (engine::Transform* found = Find(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // Degrees between a joint's local rotation and the one a state's pose gives it.
    static float Off(const engine::Transform& joint, const Driver::Pose& pose, Driver::Joint index) {
        // The inverse of the current rotation times the target is the turn still missing between
        // them, so its angle is 0 when the joint has reached the pose.
        return glm::degrees(
            glm::angle(glm::inverse(joint.LocalRotation()) * engine::EulerRotation(pose.angles[index])));
    }

    engine::Runtime runtime;
    // Initialised from runtime, so it has to stay declared after it.
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    HumanoidFigureParts parts;
};

TEST_F(HumanoidFigureTest, AFigureHasEveryPartAndItsOwnAnimatorUnlessOneAboveDrivesIt) {
    engine::SceneObject& alone = Figure(scene.CreateObject("Enemy"));
    for (const char* name : {"Hips", "Torso", "Head", "LeftLeg", "LeftShin", "RightLeg", "RightShin",
                             "LeftArm", "LeftForearm", "LeftHand", "RightArm", "RightForearm", "RightHand"}) {
        EXPECT_NE(Find(alone.GetTransform(), name), nullptr) << name;
    }
    // The checks on parts have to come before the "Fan" figure below, because building that one
    // replaces them.
    EXPECT_EQ(parts.rightHand.Get(), Find(alone.GetTransform(), "RightHand"));
    EXPECT_EQ(parts.torsoMesh->GetSceneObject().Name(), "Torso");
    // Two for trunk and head plus 4 limbs times 2 parts gives 10.
    EXPECT_EQ(parts.swellingMeshes.size(), 10u) << "trunk, head and two parts of each limb";
    const std::vector<engine::RigidBody*> bones = alone.GetComponentsInChildren<engine::RigidBody>();
    EXPECT_EQ(bones.size(), 10u);
    for (const engine::RigidBody* bone : bones) {
        EXPECT_EQ(bone->GetSceneObject().Layer(), LayerNo::ENEMY_RAGDOLL);
        EXPECT_TRUE(bone->IsKinematic());
    }
    EXPECT_TRUE(
        Figure(scene.CreateObject("Fan"), NoRagdoll).GetComponentsInChildren<engine::RigidBody>().empty());
    ASSERT_NE(alone.GetComponent<engine::Animator>(), nullptr);
    EXPECT_EQ(alone.GetComponent<engine::Animator>()->Controller(), HumanoidAnimatorController());

    engine::SceneObject& rig = scene.CreateObject("Rig");
    // The rig gets its animator before the figure is built beneath it, so the builder can find one
    // above and add none of its own.
    auto& shared = rig.AddComponent<engine::Animator>(HumanoidAnimatorController());
    engine::SceneObject& skin = Figure(rig.CreateChild("Skins"));
    EXPECT_EQ(skin.GetComponent<engine::Animator>(), nullptr);
    runtime.Step();
    shared.SetBool(H::Squat, true);
    runtime.RunFor(0.5);
    EXPECT_LT(Find(skin.GetTransform(), "Hips")->LocalPosition().y, 0.8f) << "the shared animator squats it";
}

TEST_F(HumanoidFigureTest, AStateChangeBlendsIntoTheNewPoseAndAnOffAnimatorLeavesTheBonesAlone) {
    engine::SceneObject& model = Figure(scene.CreateObject("Enemy"));
    auto& animator = *model.GetComponent<engine::Animator>();
    engine::Transform& leg = *Find(model.GetTransform(), "LeftLeg");
    engine::Transform& arm = *Find(model.GetTransform(), "RightArm");
    runtime.RunFor(0.2);
    // The carrying pose serves as a far-off reference: an arm more than 90 degrees away from it
    // cannot be holding a bar up.
    const Driver::Pose carrying = Driver::StatePose(engine::Animator::StringToHash(H::Carrying), 0.0f);
    EXPECT_GT(Off(arm, carrying, Driver::RightArm), 90.0f) << "idle hands hang";

    animator.SetTrigger(H::Victory);
    runtime.Step();
    runtime.Step();
    // After two steps the blend must be under way but unfinished. The asserts on 0 and 1 guard the
    // checks below, which only mean something in mid-blend.
    const float weight = animator.NextStateWeight(H::WholeBodyLayer);
    ASSERT_GT(weight, 0.0f);
    ASSERT_LT(weight, 1.0f);
    // During the blend, Victory is still the next state; once the blend is over it is read as the
    // current one, which is why the later check asks for that instead.
    const engine::AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(H::WholeBodyLayer);
    const Driver::Pose victory = Driver::StatePose(next.nameHash, next.normalizedTime);
    const float between = Off(arm, victory, Driver::RightArm);
    EXPECT_GT(between, 20.0f) << "not there at once";

    // Two steps of the blend have already passed, so its full length plus 0.05 s is sure to
    // outlast the rest.
    runtime.RunFor(H::BlendSeconds + 0.05);
    const engine::AnimatorStateInfo now = animator.GetCurrentAnimatorStateInfo(H::WholeBodyLayer);
    ASSERT_TRUE(now.IsName(H::Victory));
    // The expected pose is sampled at the animator's own normalized time, so any movement within
    // the state does not count as an error.
    EXPECT_LT(Off(arm, Driver::StatePose(now.nameHash, now.normalizedTime), Driver::RightArm), 0.5f)
        << "arms up once the blend is over";

    animator.SetEnabled(false);
    // With the animator off, a leg turned 80 degrees by hand must still be there after 0.1 s; a
    // driver that kept writing poses would pull it back.
    const engine::Quat fallen = engine::EulerRotation({80.0f, 0.0f, 0.0f});
    leg.SetLocalRotation(fallen);
    runtime.RunFor(0.1);
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(leg.LocalRotation()) * fallen)), 1e-3f);
    animator.SetEnabled(true);
    // Moves the bone well away from its place, so one step with the animator on shows that the
    // driver writes positions as well as rotations.
    leg.SetLocalPosition({1.0f, 1.0f, 1.0f});
    runtime.Step();
    EXPECT_LT(glm::distance(leg.LocalPosition(), engine::Vec3{-0.12f, 0.0f, 0.0f}), 1e-4f)
        << "the pose puts the bone back where it was built";
}

}  // namespace
}  // namespace game
