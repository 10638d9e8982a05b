#include "game/character/HumanoidFigure.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Runtime.h"
#include "game/character/HumanoidAnimatorController.h"
#include "game/character/HumanoidMeshes.h"
#include "game/character/HumanoidPoseDriver.h"
#include "game/kit/BlobShadow.h"

namespace game {
namespace {

using engine::Vec3;
using Joint = HumanoidPoseDriver::Joint;

// Feet at the origin: legs up to the hips, a trunk up to the shoulders, the head on top.
constexpr float HipHeight = 0.9f;
constexpr float LegSpread = 0.12f;
constexpr float ThighLength = 0.45f;
constexpr float ShinLength = 0.45f;
constexpr Vec3 TorsoSize{0.56f, 0.62f, 0.32f};
// The trunk's pivot sits a little below the hips, so that bending it folds the belly, not the legs.
constexpr float TorsoDrop = 0.02f;
constexpr float NeckHeight = 1.54f;
constexpr float HeadRadius = 0.17f;
constexpr float ShoulderHeight = 1.48f;
constexpr float ShoulderSpread = 0.3f;
// A little wider than the shoulders, as a sun high overhead would cast it.
constexpr float FigureShadowRadius = 0.4f;
constexpr float UpperArmLength = 0.29f;
constexpr float ForearmLength = 0.27f;
// At full weight the muscle shape moves each part's surface this far out.
constexpr float TorsoMuscle = 0.12f;
constexpr float LimbMuscle = 0.07f;
constexpr float HeadMuscle = 0.02f;
// The bones' masses in kilograms: a heavy trunk keeps the fallen body from spinning on its limbs.
constexpr float TorsoMass = 4.0f;
constexpr float HeadMass = 1.0f;
constexpr float LimbMass = 1.0f;

// From this far from the camera a figure is a few dozen pixels tall and its parts are drawn coarser:
// the coarser cuts keep each part's outline, so what changes is a shade on a few edge pixels.
constexpr float DistantFrom = 40.0f;
// From here on the thinnest parts, the limbs and hands, are a pixel or two across.
constexpr float FarFrom = 80.0f;

// A part's mesh in full and its coarser cuts for distant and far figures (either may be absent).
struct PartMesh {
    std::shared_ptr<engine::Mesh> full;
    std::shared_ptr<engine::Mesh> distant;
    std::shared_ptr<engine::Mesh> far;
};

PartMesh LimbCut(float length, float topRadius, float bottomRadius, float muscle) {
    return {LimbMesh(length, topRadius, bottomRadius, muscle),
            LimbMesh(length, topRadius, bottomRadius, muscle, HumanoidDetail::Distant),
            LimbMesh(length, topRadius, bottomRadius, muscle, HumanoidDetail::Far)};
}

struct Meshes {
    PartMesh torso{TorsoMesh(TorsoSize, TorsoMuscle), nullptr, nullptr};
    PartMesh head{HeadMesh(HeadRadius, HeadMuscle), HeadMesh(HeadRadius, HeadMuscle, HumanoidDetail::Distant),
                  nullptr};
    PartMesh upperArm = LimbCut(UpperArmLength, 0.085f, 0.074f, LimbMuscle);
    PartMesh forearm = LimbCut(ForearmLength, 0.076f, 0.065f, LimbMuscle);
    PartMesh thigh = LimbCut(ThighLength, 0.11f, 0.092f, LimbMuscle);
    PartMesh shin = LimbCut(ShinLength, 0.094f, 0.075f, LimbMuscle);
    PartMesh hand{engine::primitives::Sphere(0.075f, 8, 6), engine::primitives::Sphere(0.075f, 8, 3),
                  engine::primitives::Sphere(0.075f, 4, 2)};
    // Twelve triangles already; nothing to spare at a distance.
    PartMesh shoe{engine::primitives::Box({0.15f, 0.09f, 0.28f}), nullptr, nullptr};
    PartMesh bandRing{engine::primitives::Cylinder(HeadRadius * 1.06f, 0.06f, 12),
                      engine::primitives::Cylinder(HeadRadius * 1.06f, 0.06f, 8), nullptr};
    PartMesh bandTail = LimbCut(0.09f, 0.022f, 0.008f, 0.0f);
};

const Meshes& SharedMeshes() {
    static const Meshes meshes;
    return meshes;
}

engine::SceneObject& Part(engine::SceneObject& parent, const char* name, const Vec3& position,
                          const Vec3& degrees = Vec3{0.0f}) {
    engine::SceneObject& part = parent.CreateChild(name);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalEulerAngles(degrees);
    return part;
}

template <class RendererType>
RendererType& Draw(engine::SceneObject& part, const PartMesh& mesh,
                   const std::shared_ptr<engine::Material>& material) {
    auto& renderer = part.AddComponent<RendererType>(mesh.full, engine::Renderer::MaterialList{material});
    std::vector<engine::DistantMesh> cuts;
    for (const engine::DistantMesh& cut :
         {engine::DistantMesh{mesh.distant, DistantFrom}, engine::DistantMesh{mesh.far, FarFrom}}) {
        if (cut.mesh) {
            cuts.push_back(cut);
        }
    }
    renderer.SetDistantMeshes(std::move(cuts));
    return renderer;
}

void Solid(engine::SceneObject& part, const PartMesh& mesh,
           const std::shared_ptr<engine::Material>& material) {
    Draw<engine::MeshRenderer>(part, mesh, material);
}

// How far each joint lets a fallen body bend, in degrees: the swing of a bone away from its
// parent bone and the twist about it.
struct Bend {
    float swing;
    float twist;
};
constexpr Bend Neck{40.0f, 30.0f};
constexpr Bend Shoulder{80.0f, 45.0f};
constexpr Bend Elbow{70.0f, 15.0f};
constexpr Bend Hip{60.0f, 20.0f};
constexpr Bend Knee{70.0f, 10.0f};

// A bone of the ragdoll: kinematic while the pose drives it, hanging at its pivot from the bone
// above it once it falls. None for a figure without a ragdoll.
engine::RigidBody* Bone(engine::SceneObject& part, float mass, int layer, engine::RigidBody* parent = nullptr,
                        Bend bend = {}) {
    if (layer == NoRagdoll) {
        return nullptr;
    }
    part.SetLayer(layer);
    auto& body = part.AddComponent<engine::RigidBody>();
    body.SetKinematic(true);
    body.SetMass(mass);
    body.SetAngularDrag(0.5f);
    if (parent) {
        part.AddComponent<engine::Joint>(parent, Vec3{0.0f}, bend.swing, bend.twist);
    }
    return &body;
}

engine::RigidBody* LimbBone(engine::SceneObject& part, float length, float radius, int layer,
                            engine::RigidBody* parent, Bend bend) {
    engine::RigidBody* body = Bone(part, LimbMass, layer, parent, bend);
    if (body) {
        part.AddComponent<engine::CapsuleCollider>(radius, length).SetCenter({0.0f, -length * 0.5f, 0.0f});
    }
    return body;
}

// The bones meet the surfaces a body can come to rest on, and nothing else: not the character's
// own volumes, the pickups, the obstacles or each other.
void KeepBonesOffTheCourse(engine::PhysicsWorld& physics, int layer) {
    constexpr int LayerCount = 32;
    for (int other = 0; other < LayerCount; ++other) {
        const bool rests = other == LayerNo::GROUND || other == LayerNo::GROUND_COLLIDER ||
                           other == LayerNo::BALANCE_BEAM || other == LayerNo::RAIL ||
                           other == LayerNo::BONUS_PANEL;
        physics.SetLayerCollision(layer, other, rests);
    }
}

}  // namespace

HumanoidFigureParts BuildHumanoidFigure(engine::SceneObject& model, const HumanoidLook& look,
                                        int ragdollLayer) {
    const Meshes& meshes = SharedMeshes();
    HumanoidFigureParts parts;
    std::array<engine::Ref<engine::Transform>, HumanoidPoseDriver::JointCount> joints;
    const auto swelling = [&](engine::SceneObject& part, const PartMesh& mesh,
                              const std::shared_ptr<engine::Material>& material) {
        engine::Ref<engine::SkinnedMeshRenderer> renderer =
            &Draw<engine::SkinnedMeshRenderer>(part, mesh, material);
        parts.swellingMeshes.push_back(renderer);
        return renderer;
    };

    engine::SceneObject& hips = Part(model, "Hips", {0.0f, HipHeight, 0.0f});
    joints[Joint::Hips] = &hips.GetTransform();

    engine::SceneObject& torso = Part(hips, "Torso", {0.0f, -TorsoDrop, 0.0f});
    joints[Joint::Torso] = &torso.GetTransform();
    parts.torsoMesh = swelling(torso, meshes.torso, look.top);
    engine::RigidBody* trunk = Bone(torso, TorsoMass, ragdollLayer);
    if (trunk) {
        torso.AddComponent<engine::BoxCollider>(Vec3{TorsoSize.x * 0.85f, TorsoSize.y, TorsoSize.z})
            .SetCenter({0.0f, TorsoSize.y * 0.5f, 0.0f});
    }

    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        engine::SceneObject& thigh =
            Part(hips, left ? "LeftLeg" : "RightLeg", {side * LegSpread, 0.0f, 0.0f});
        swelling(thigh, meshes.thigh, look.pants);
        engine::RigidBody* upperLeg = LimbBone(thigh, ThighLength, 0.1f, ragdollLayer, trunk, Hip);
        engine::SceneObject& shin = Part(thigh, left ? "LeftShin" : "RightShin", {0.0f, -ThighLength, 0.0f});
        swelling(shin, meshes.shin, look.pants);
        LimbBone(shin, ShinLength, 0.085f, ragdollLayer, upperLeg, Knee);
        Solid(Part(shin, left ? "LeftShoe" : "RightShoe", {0.0f, -ShinLength + 0.045f, 0.04f}), meshes.shoe,
              look.shoes);
        joints[left ? Joint::LeftLeg : Joint::RightLeg] = &thigh.GetTransform();
        joints[left ? Joint::LeftShin : Joint::RightShin] = &shin.GetTransform();
    }

    const float torsoBase = HipHeight - TorsoDrop;
    engine::SceneObject& head = Part(torso, "Head", {0.0f, NeckHeight - torsoBase, 0.0f});
    joints[Joint::Head] = &head.GetTransform();
    swelling(head, meshes.head, look.skin);
    if (Bone(head, HeadMass, ragdollLayer, trunk, Neck)) {
        head.AddComponent<engine::SphereCollider>(HeadRadius).SetCenter({0.0f, HeadRadius, 0.0f});
    }
    if (look.band) {
        Solid(Part(head, "HeadBandRing", {0.0f, HeadRadius * 1.2f, 0.0f}), meshes.bandRing, look.band);
        // The knot at the back of the head; its tails are what grows with the muscles.
        engine::SceneObject& band = Part(head, "HeadBand", {0.0f, HeadRadius * 1.2f, -HeadRadius});
        Solid(Part(band, "TailLeft", {-0.03f, 0.0f, 0.0f}, {50.0f, 0.0f, -15.0f}), meshes.bandTail,
              look.band);
        Solid(Part(band, "TailRight", {0.03f, 0.0f, 0.0f}, {50.0f, 0.0f, 15.0f}), meshes.bandTail, look.band);
        parts.headBand = &band.GetTransform();
    }

    const HumanoidPoseDriver::Pose built =
        HumanoidPoseDriver::StatePose(engine::Animator::StringToHash(HumanoidAnimation::Carrying), 0.0f);
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        const Joint armJoint = left ? Joint::LeftArm : Joint::RightArm;
        const Joint forearmJoint = left ? Joint::LeftForearm : Joint::RightForearm;
        engine::SceneObject& arm =
            Part(torso, left ? "LeftArm" : "RightArm",
                 {side * ShoulderSpread, ShoulderHeight - torsoBase, 0.0f}, built.angles[armJoint]);
        swelling(arm, meshes.upperArm, look.skin);
        engine::RigidBody* upperArm = LimbBone(arm, UpperArmLength, 0.08f, ragdollLayer, trunk, Shoulder);
        engine::SceneObject& forearm = Part(arm, left ? "LeftForearm" : "RightForearm",
                                            {0.0f, -UpperArmLength, 0.0f}, built.angles[forearmJoint]);
        swelling(forearm, meshes.forearm, look.skin);
        LimbBone(forearm, ForearmLength + 0.07f, 0.07f, ragdollLayer, upperArm, Elbow);
        engine::SceneObject& hand =
            Part(forearm, left ? "LeftHand" : "RightHand", {0.0f, -ForearmLength, 0.0f});
        Solid(hand, meshes.hand, look.skin);
        joints[armJoint] = &arm.GetTransform();
        joints[forearmJoint] = &forearm.GetTransform();
        (left ? parts.leftHand : parts.rightHand) = &hand.GetTransform();
    }

    if (ragdollLayer != NoRagdoll) {
        KeepBonesOffTheCourse(model.GetRuntime().Physics(), ragdollLayer);
    }
    const engine::Transform* above = model.GetTransform().Parent();
    if (!above || !above->GetSceneObject().GetComponentInParent<engine::Animator>()) {
        model.AddComponent<engine::Animator>(HumanoidAnimatorController());
    }
    model.AddComponent<HumanoidPoseDriver>(joints);
    AddBlobShadow(model, FigureShadowRadius);
    return parts;
}

}  // namespace game
