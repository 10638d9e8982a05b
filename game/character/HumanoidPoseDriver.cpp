#include "game/character/HumanoidPoseDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/character/HumanoidAnimatorController.h"

namespace game {
namespace {

using engine::Vec3;
using H = HumanoidAnimation;
using J = HumanoidPoseDriver;
using Pose = HumanoidPoseDriver::Pose;

constexpr float TwoPi = 6.28318530718f;
// The leg's parts, for keeping the feet on the ground in a squat.
constexpr float ThighLength = 0.45f;
constexpr float ShinLength = 0.45f;

constexpr int Hash(std::string_view name) {
    return engine::Animator::StringToHash(name);
}

float Smooth(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// Angles as the body thinks of them. x swings a limb forward (negative) or back, and tips the trunk
// and the head forward (positive); `raise` lifts an arm or a leg out to its own side; `twist` turns
// about the up axis.
void Arm(Pose& pose, bool left, float swing, float raise, float elbow) {
    pose.angles[left ? J::LeftArm : J::RightArm] = {swing, 0.0f, left ? -raise : raise};
    pose.angles[left ? J::LeftForearm : J::RightForearm] = {elbow, 0.0f, 0.0f};
}

void Leg(Pose& pose, bool left, float swing, float knee, float raise = 0.0f) {
    pose.angles[left ? J::LeftLeg : J::RightLeg] = {swing, 0.0f, left ? -raise : raise};
    pose.angles[left ? J::LeftShin : J::RightShin] = {knee, 0.0f, 0.0f};
}

void Trunk(Pose& pose, float lean, float twist, float headTilt, float headTurn = 0.0f) {
    pose.angles[J::Torso] = {lean, twist, 0.0f};
    pose.angles[J::Head] = {headTilt, headTurn, 0.0f};
}

// Both hands on the bar over the head.
void HoldOverhead(Pose& pose) {
    Arm(pose, true, 0.0f, 160.0f, 0.0f);
    Arm(pose, false, 0.0f, 160.0f, 0.0f);
}

Pose IdlePose(float phase) {
    Pose pose;
    const float breath = std::sin(phase);
    Trunk(pose, 2.0f + 1.5f * breath, 0.0f, -2.0f);
    Arm(pose, true, 0.0f, 8.0f + breath, -12.0f);
    Arm(pose, false, 0.0f, 8.0f + breath, -12.0f);
    Leg(pose, true, 0.0f, 0.0f, 3.0f);
    Leg(pose, false, 0.0f, 0.0f, 3.0f);
    return pose;
}

// A running stride: the legs scissor, the knee of the leg swinging forward folds, the arms swing
// against the legs and the body dips as the legs spread; the shoulders turn with the arms only when
// nothing is held up (`twist`), so that a bar overhead keeps its line. phase 0 has the legs together.
Pose Stride(float phase, float legSwing, float armSwing, float armRaise, float elbow, float lean, float dip,
            float twist = 0.0f) {
    Pose pose;
    const float s = std::sin(phase);
    const float c = std::cos(phase);
    Leg(pose, true, -legSwing * s, 15.0f + 60.0f * std::max(0.0f, c));
    Leg(pose, false, legSwing * s, 15.0f + 60.0f * std::max(0.0f, -c));
    Arm(pose, true, armSwing * s, armRaise, elbow);
    Arm(pose, false, -armSwing * s, armRaise, elbow);
    Trunk(pose, lean, twist * s, -lean * 0.7f, -0.75f * twist * s);
    pose.hipsShift.y = -dip * std::abs(s);
    return pose;
}

Pose FallingPose(float phase) {
    Pose pose;
    const float s = std::sin(phase);
    const float c = std::cos(phase);
    Arm(pose, true, -20.0f + 15.0f * s, 135.0f + 20.0f * std::sin(2.0f * phase), -25.0f);
    Arm(pose, false, -20.0f - 15.0f * s, 135.0f - 20.0f * std::sin(2.0f * phase), -25.0f);
    Leg(pose, true, -30.0f + 25.0f * s, 45.0f + 20.0f * c, 8.0f);
    Leg(pose, false, -30.0f - 25.0f * s, 45.0f - 20.0f * c, 8.0f);
    Trunk(pose, -8.0f, 0.0f, 14.0f);
    return pose;
}

Pose BalancePose(float phase) {
    Pose pose = Stride(phase, 20.0f, 0.0f, 0.0f, 0.0f, 4.0f, 0.03f);
    const float wobble = 7.0f * std::sin(phase);
    Arm(pose, true, 0.0f, 88.0f + wobble, -5.0f);
    Arm(pose, false, 0.0f, 88.0f - wobble, -5.0f);
    return pose;
}

// Hanging from the bar that rides the rails: knees drawn up, legs together.
Pose RailGlidingPose(float phase) {
    Pose pose;
    HoldOverhead(pose);
    const float sway = 5.0f * std::sin(phase);
    Leg(pose, true, -70.0f + sway, 85.0f, -4.0f);
    Leg(pose, false, -70.0f + sway, 85.0f, -4.0f);
    Trunk(pose, 0.0f, 0.0f, -5.0f);
    return pose;
}

// Fists up in front of the chest, leaning into the charge.
Pose DashingPose(float phase) {
    Pose pose = Stride(phase, 42.0f, 15.0f, 15.0f, -100.0f, 25.0f, 0.1f, 8.0f);
    const float s = std::sin(phase);
    Arm(pose, true, -55.0f + 15.0f * s, 15.0f, -100.0f);
    Arm(pose, false, -55.0f - 15.0f * s, 15.0f, -100.0f);
    pose.hipsShift.y -= 0.05f;
    return pose;
}

// Head first at the wall, arms stretched out ahead and legs straight behind.
Pose DivePose(float progress) {
    Pose pose;
    const float e = Smooth(0.0f, 0.4f, progress);
    Arm(pose, true, -170.0f * e, 10.0f, 0.0f);
    Arm(pose, false, -170.0f * e, 10.0f, 0.0f);
    Leg(pose, true, 25.0f * e, 10.0f * e);
    Leg(pose, false, 15.0f * e, 20.0f * e);
    Trunk(pose, 75.0f * e, 0.0f, -55.0f * e);
    pose.hipsShift = {0.0f, -0.25f * e, 0.15f * e};
    return pose;
}

// Deep knee bends, arms forward for balance, the feet kept where they stand.
Pose SquatPose(float phase) {
    Pose pose;
    const float depth = 0.5f - 0.5f * std::cos(phase);
    const float thigh = -75.0f * depth;
    const float knee = 100.0f * depth;
    Leg(pose, true, thigh, knee, 4.0f);
    Leg(pose, false, thigh, knee, 4.0f);
    const float toRad = TwoPi / 360.0f;
    const float shin = thigh + knee;
    const float below = ThighLength * std::cos(thigh * toRad) + ShinLength * std::cos(shin * toRad);
    const float ahead = -ThighLength * std::sin(thigh * toRad) - ShinLength * std::sin(shin * toRad);
    pose.hipsShift = {0.0f, below - (ThighLength + ShinLength), -ahead};
    Arm(pose, true, -85.0f * depth, 8.0f, -5.0f);
    Arm(pose, false, -85.0f * depth, 8.0f, -5.0f);
    Trunk(pose, 35.0f * depth, 0.0f, -30.0f * depth);
    return pose;
}

Pose VictoryPose(float phase) {
    Pose pose;
    const float s = std::sin(phase);
    Arm(pose, true, -10.0f, 145.0f + 8.0f * s, -10.0f);
    Arm(pose, false, -10.0f, 145.0f + 8.0f * s, -10.0f);
    Leg(pose, true, 0.0f, 5.0f, 4.0f);
    Leg(pose, false, 0.0f, 5.0f, 4.0f);
    Trunk(pose, -5.0f, 0.0f, -15.0f);
    pose.hipsShift.y = 0.08f * std::max(0.0f, s);
    return pose;
}

// The right fist comes up from the hip under an imagined chin; the left one guards.
Pose UppercutPose(float progress) {
    Pose pose;
    const float windup = Smooth(0.0f, 0.3f, progress);
    const float strike = Smooth(0.3f, 0.55f, progress);
    Arm(pose, false, Mix(Mix(-30.0f, 25.0f, windup), -165.0f, strike), 12.0f, Mix(-120.0f, -25.0f, strike));
    Arm(pose, true, -45.0f, 10.0f, -110.0f);
    Trunk(pose, Mix(8.0f * windup, -12.0f, strike), Mix(20.0f * windup, -20.0f, strike), -15.0f * strike);
    return pose;
}

// The bar goes from over the head forward and away.
Pose ThrowPose(float progress) {
    Pose pose;
    const float back = Smooth(0.0f, 0.3f, progress);
    const float release = Smooth(0.3f, 0.55f, progress);
    const float swing = Mix(-40.0f * back, -75.0f, release);
    const float raise = Mix(160.0f, 12.0f, release);
    Arm(pose, true, swing, raise, -10.0f * release);
    Arm(pose, false, swing, raise, -10.0f * release);
    Trunk(pose, Mix(-15.0f * back, 25.0f, release), 0.0f, Mix(-10.0f * back, -15.0f, release));
    return pose;
}

// Both hands up and forward, ready for the bar coming back.
Pose CatchPose(float phase) {
    Pose pose;
    const float reach = 4.0f * std::sin(phase);
    Arm(pose, true, -150.0f + reach, 25.0f, -20.0f);
    Arm(pose, false, -150.0f - reach, 25.0f, -20.0f);
    Trunk(pose, -5.0f, 0.0f, -20.0f);
    return pose;
}

// Which joints a layer moves, and whether its state moves them at all.
constexpr std::array<bool, J::JointCount> ArmJoints{false, false, false, false, false, false,
                                                    false, true,  true,  true,  true};
constexpr std::array<bool, J::JointCount> UpperBodyJoints{false, true, true, false, false, false,
                                                          false, true, true, true,  true};

bool MovesAnything(int nameHash) {
    return nameHash != 0 && nameHash != Hash(H::None);
}

struct LayerBlend {
    Pose pose;
    // How far the layer's states are in, 0 to 1.
    float weight = 0.0f;
};

LayerBlend Evaluate(const engine::Animator& animator, int layer, bool everyState) {
    const engine::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(layer);
    const engine::AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(layer);
    const float toNext = next.nameHash != 0 ? animator.NextStateWeight(layer) : 0.0f;
    const float currentWeight = (everyState || MovesAnything(current.nameHash)) ? 1.0f - toNext : 0.0f;
    const float nextWeight =
        (next.nameHash != 0 && (everyState || MovesAnything(next.nameHash))) ? toNext : 0.0f;
    LayerBlend blend;
    blend.weight = currentWeight + nextWeight;
    if (blend.weight <= 0.0f) {
        return blend;
    }
    const Pose a = HumanoidPoseDriver::StatePose(current.nameHash, current.normalizedTime);
    const Pose b = nextWeight > 0.0f ? HumanoidPoseDriver::StatePose(next.nameHash, next.normalizedTime) : a;
    const float t = nextWeight / blend.weight;
    for (int j = 0; j < J::JointCount; ++j) {
        blend.pose.angles[j] = glm::mix(a.angles[j], b.angles[j], t);
    }
    blend.pose.hipsShift = glm::mix(a.hipsShift, b.hipsShift, t);
    return blend;
}

void Overlay(Pose& base, const LayerBlend& layer, const std::array<bool, J::JointCount>& joints) {
    for (int j = 0; j < J::JointCount; ++j) {
        if (joints[j]) {
            base.angles[j] = glm::mix(base.angles[j], layer.pose.angles[j], layer.weight);
        }
    }
}

}  // namespace

HumanoidPoseDriver::HumanoidPoseDriver(std::array<engine::Ref<engine::Transform>, JointCount> joints)
    : _joints(std::move(joints)) {}

HumanoidPoseDriver::Pose HumanoidPoseDriver::StatePose(int stateNameHash, float normalizedTime) {
    const float phase = TwoPi * normalizedTime;
    const float progress = std::clamp(normalizedTime, 0.0f, 1.0f);
    switch (stateNameHash) {
        case Hash(H::Running):
            return Stride(phase, 32.0f, 40.0f, 12.0f, -75.0f, 10.0f, 0.07f);
        case Hash(H::Falling):
            return FallingPose(phase);
        case Hash(H::BalanceRunning):
            return BalancePose(phase);
        case Hash(H::RailGliding):
            return RailGlidingPose(phase);
        case Hash(H::Dashing):
            return DashingPose(phase);
        case Hash(H::DiveToWall):
            return DivePose(progress);
        case Hash(H::Walking):
            return Stride(phase, 20.0f, 15.0f, 6.0f, -15.0f, 2.0f, 0.02f);
        case Hash(H::Squat):
            return SquatPose(phase);
        case Hash(H::BonusDashing):
            return Stride(phase, 40.0f, 60.0f, 10.0f, -100.0f, 15.0f, 0.09f, 10.0f);
        case Hash(H::Victory):
            return VictoryPose(phase);
        case Hash(H::Carrying): {
            Pose pose = IdlePose(0.0f);
            HoldOverhead(pose);
            return pose;
        }
        case Hash(H::Uppercut):
            return UppercutPose(progress);
        case Hash(H::Throw):
            return ThrowPose(progress);
        case Hash(H::CatchBarbell):
            return CatchPose(phase);
        default:
            return IdlePose(phase);
    }
}

void HumanoidPoseDriver::Awake() {
    _animator = GetSceneObject().GetComponentInParent<engine::Animator>();
    for (int j = 0; j < JointCount; ++j) {
        if (_joints[j]) {
            _builtPositions[j] = _joints[j]->LocalPosition();
        }
    }
}

void HumanoidPoseDriver::LateUpdate() {
    const engine::Animator* animator = _animator.Get();
    if (!animator || !animator->IsLive() || animator->LayerCount() == 0) {
        return;
    }
    Pose pose = Evaluate(*animator, HumanoidAnimation::WholeBodyLayer, true).pose;
    if (animator->LayerCount() > HumanoidAnimation::ArmsLayer) {
        Overlay(pose, Evaluate(*animator, HumanoidAnimation::ArmsLayer, false), ArmJoints);
    }
    if (animator->LayerCount() > HumanoidAnimation::UpperBodyLayer) {
        Overlay(pose, Evaluate(*animator, HumanoidAnimation::UpperBodyLayer, false), UpperBodyJoints);
    }
    for (int j = 0; j < JointCount; ++j) {
        if (engine::Transform* joint = _joints[j].Get()) {
            joint->SetLocalPosition(_builtPositions[j] + (j == Hips ? pose.hipsShift : Vec3{0.0f}));
            joint->SetLocalRotation(engine::EulerRotation(pose.angles[j]));
        }
    }
}

}  // namespace game
