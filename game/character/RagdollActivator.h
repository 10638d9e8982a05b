// Turns an animated humanoid into a ragdoll and back: the bones' rigid bodies are kinematic while
// the animation poses them, and fall (or fly) under physics once activated. Sits on the figure's
// model; its animator is the one on the model or the nearest one above it (the character's skins
// share one). The bodies are every rigid body on the model and its active children when it is
// created. The barbell and the plates on it ("Barbell", "StackedWeightPlate") are never touched,
// nor any body that has left the model since (a thrown bar, a plate knocked off): they keep their
// own physics.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/scene/Behaviour.h"

namespace game {

class RagdollActivator : public engine::Behaviour {
public:
    // The body collapses under gravity.
    void Activate();
    // The body is flung: every bone takes a velocity change drawn per axis within force ± 1.
    void Activate(const engine::Vec3& force);
    // The animation takes the bones back.
    void Inactivate();
    // Holds the bones where they are; the animator is left as it is.
    void Freeze();

    const std::vector<engine::Ref<engine::RigidBody>>& RagdollRigidbodies() const {
        return _ragdollRigidbodies;
    }

protected:
    void Awake() override;

private:
    std::vector<engine::RigidBody*> EligibleBodies() const;
    void SetAnimatorEnabled(bool enabled);

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::RigidBody>> _ragdollRigidbodies;
};

}  // namespace game
