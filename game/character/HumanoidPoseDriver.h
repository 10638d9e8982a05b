// Poses a humanoid figure every frame from the states its animator plays: each layer's playing state
// and the state it blends into give a procedural pose (joint angles that move with the state's
// time), blended by the transition's weight; the arms layer then overrides the arms and the upper
// body layer the arms and the trunk, each by how far its states are in. Nothing is posed while the
// animator is off: the ragdoll owns the bones then, and the first posed frame afterwards puts every
// bone back in its place.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class HumanoidPoseDriver : public engine::Behaviour {
public:
    enum Joint {
        Hips,
        Torso,
        Head,
        LeftLeg,
        LeftShin,
        RightLeg,
        RightShin,
        LeftArm,
        LeftForearm,
        RightArm,
        RightForearm,
        JointCount
    };

    // Local joint angles in degrees, and the hips' shift from where they were built.
    struct Pose {
        std::array<engine::Vec3, JointCount> angles{};
        engine::Vec3 hipsShift{0.0f};
    };

    // The joints' transforms, in Joint order.
    explicit HumanoidPoseDriver(std::array<engine::Ref<engine::Transform>, JointCount> joints);

    // The pose of one state at a normalized time (cycles since it was entered); the states that
    // hold nothing (None, unknown names) give the built pose.
    static Pose StatePose(int stateNameHash, float normalizedTime);

    // Just after the animator has evaluated the frame.
    int ExecutionOrder() const override { return engine::Animator::EvaluationOrder + 1; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::array<engine::Ref<engine::Transform>, JointCount> _joints;
    std::array<engine::Vec3, JointCount> _builtPositions{};
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
