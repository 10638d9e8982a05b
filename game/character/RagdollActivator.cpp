/*
 * Hands a figure's bones over between animation and physics by switching the kinematic flag of the
 * bodies gathered on waking and the animator's enabled state. The switching methods all take their
 * bodies from EligibleBodies, so a body it leaves out keeps the state it had.
 */
#include "game/character/RagdollActivator.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

// How far each axis of a bone's push may stray from the asked-for force.
constexpr float PushScatter = 1.0f;

}  // namespace

void RagdollActivator::Awake() {
    _animator = GetSceneObject().GetComponentInParent<engine::Animator>();
    for (engine::RigidBody* body : GetSceneObject().GetComponentsInChildren<engine::RigidBody>()) {
        _ragdollRigidbodies.emplace_back(body);
    }
}

// Filters the gathered list anew on each call, because tags and parents can change between calls.
// References that have become null are skipped.
std::vector<engine::RigidBody*> RagdollActivator::EligibleBodies() const {
    std::vector<engine::RigidBody*> bodies;
    for (const engine::Ref<engine::RigidBody>& ref : _ragdollRigidbodies) {
        engine::RigidBody* body = ref.Get();
        if (!body) {
            continue;
        }
        const engine::SceneObject& object = body->GetSceneObject();
        if (object.CompareTag(TagName::BARBELL) || object.CompareTag(TagName::STACKED_WEIGHT_PLATE) ||
            !object.GetTransform().IsChildOf(GetTransform())) {
            continue;
        }
        bodies.push_back(body);
    }
    return bodies;
}

void RagdollActivator::SetAnimatorEnabled(bool enabled) {
    if (_animator) {
        _animator->SetEnabled(enabled);
    }
}

void RagdollActivator::Activate() {
    for (engine::RigidBody* body : EligibleBodies()) {
        body->SetKinematic(false);
    }
    SetAnimatorEnabled(false);
}

void RagdollActivator::Activate(const engine::Vec3& force) {
    SetAnimatorEnabled(false);
    engine::Random& random = GetRuntime().GetRandom();
    for (engine::RigidBody* body : EligibleBodies()) {
        // The body must stop being kinematic before the push, since forces do not move kinematic
        // bodies.
        body->SetKinematic(false);
        const engine::Vec3 push{random.Range(force.x - PushScatter, force.x + PushScatter),
                                random.Range(force.y - PushScatter, force.y + PushScatter),
                                random.Range(force.z - PushScatter, force.z + PushScatter)};
        // VelocityChange ignores mass, so heavy and light bones start equally fast. A force of (0,
        // 5, 10) gives each bone its own x in -1 to 1, y in 4 to 6 and z in 9 to 11.
        body->AddForce(push, engine::ForceMode::VelocityChange);
    }
}

void RagdollActivator::Inactivate() {
    // Physics lets go of the bones before the animator starts posing them again.
    Freeze();
    SetAnimatorEnabled(true);
}

void RagdollActivator::Freeze() {
    for (engine::RigidBody* body : EligibleBodies()) {
        body->SetKinematic(true);
    }
}

}  // namespace game
