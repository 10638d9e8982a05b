/*
 * Ties a collider's settings and life cycle to the physics world's state. Enabling adds the
 * collider there and disabling removes it, while the setters just store a value and mark the
 * collider dirty.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WorldState.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// `record_` is left out, so the copy starts with null instead of pointing at the original's
// record.
Collider::Collider(const Collider& other)
    : Component(other),
      center_(other.center_),
      trigger_(other.trigger_),
      friction_(other.friction_),
      bounciness_(other.bounciness_) {}

void Collider::SetCenter(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    // Setting the value it already has does not mark the collider dirty.
    if (trigger_ != trigger) {
        trigger_ = trigger;
        ShapeChanged();
    }
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    ShapeChanged();
}

RigidBody* Collider::AttachedRigidBody() const {
    // With a record, the world's own assignment is the answer, even when that is no body.
    if (record_) {
        return record_->body ? record_->body->body : nullptr;
    }
    // Without a record, the walk starts at the collider's own object and goes up through the
    // parents, so the nearest live body wins.
    for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
        for (const auto& component : node->GetSceneObject().Components()) {
            if (auto* body = dynamic_cast<RigidBody*>(component.get()); body && body->IsLive()) {
                return body;
            }
        }
    }
    return nullptr;
}

void Collider::ShapeChanged() {
    detail::WorldState::MarkDirty(*this);
}

void Collider::HandleEnable() {
    GetRuntime().Physics().state_->AddCollider(*this);
}

void Collider::HandleDisable() {
    GetRuntime().Physics().state_->RemoveCollider(*this);
}

void Collider::HandleDestroy() {
    GetRuntime().Physics().state_->FlushExits(*this);
}

}  // namespace engine
