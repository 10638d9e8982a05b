/*
 * Stores what callers ask of a body until the physics step takes it up; nothing here moves the
 * simulation directly. Settings that shape the Bullet body go through Changed, which marks the
 * record dirty so that WorldState::SyncBody rebuilds it, while velocities and moves only raise
 * wake_. Forces add up by mode, and the step turns them into velocity and clears them. The record
 * exists between HandleEnable and HandleDisable; outside that, calls just change the fields and
 * marking dirty does nothing.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldState.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// SyncBody divides by the mass, and Bullet takes a mass of 0 for a static body, so the mass stays
// above zero.
constexpr float MinMass = 1e-4f;

}  // namespace

// Gathered forces, pending moves and the record stay at their defaults, so the copy joins a world
// only through its own HandleEnable.
RigidBody::RigidBody(const RigidBody& other)
    : Clonable<RigidBody>(other),
      mass_(other.mass_),
      kinematic_(other.kinematic_),
      useGravity_(other.useGravity_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      freezePosition_(other.freezePosition_),
      freezeRotation_(other.freezeRotation_),
      detection_(other.detection_) {}

void RigidBody::SetMass(float mass) {
    mass_ = std::max(mass, MinMass);
    Changed();
}

void RigidBody::SetKinematic(bool kinematic) {
    // No Changed here: Step compares this flag with the one last built and tears the body down
    // itself when they differ.
    kinematic_ = kinematic;
    wake_ = true;
}

void RigidBody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    Changed();
}

void RigidBody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    Changed();
}

void RigidBody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
    Changed();
}

void RigidBody::SetFreezePosition(glm::bvec3 axes) {
    freezePosition_ = axes;
    Changed();
}

void RigidBody::SetFreezeRotation(glm::bvec3 axes) {
    freezeRotation_ = axes;
    Changed();
}

void RigidBody::SetDetection(CollisionDetection detection) {
    detection_ = detection;
    Changed();
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    wake_ = true;
}

void RigidBody::SetAngularVelocity(const Vec3& angularVelocity) {
    angularVelocity_ = angularVelocity;
    wake_ = true;
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    if (kinematic_) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            impulse_ += force;
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += force;
            break;
    }
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (kinematic_) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            angularImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            angularVelocityChange_ += torque;
            break;
    }
}

Vec3 RigidBody::Position() const {
    return movePosition_ ? *movePosition_ : GetTransform().Position();
}

Quat RigidBody::Rotation() const {
    return moveRotation_ ? *moveRotation_ : GetTransform().Rotation();
}

void RigidBody::MovePosition(const Vec3& position) {
    movePosition_ = position;
    wake_ = true;
}

void RigidBody::MoveRotation(const Quat& rotation) {
    // Rotations need unit length, and a product of quaternions drifts from it.
    moveRotation_ = glm::normalize(rotation);
    wake_ = true;
}

void RigidBody::HandleEnable() {
    GetRuntime().Physics().state_->AddBody(*this);
}

void RigidBody::HandleDisable() {
    GetRuntime().Physics().state_->RemoveBody(*this);
}

void RigidBody::Changed() {
    detail::WorldState::MarkDirty(*this);
}

// Compares exactly with zero: a force of 5 and one of -5 in the same mode cancel out and do not
// wake the body.
bool RigidBody::HasForces() const {
    const Vec3 zero{0.0f};
    return force_ != zero || acceleration_ != zero || impulse_ != zero || velocityChange_ != zero ||
           torque_ != zero || angularAcceleration_ != zero || angularImpulse_ != zero ||
           angularVelocityChange_ != zero;
}

void RigidBody::ClearForces() {
    force_ = acceleration_ = impulse_ = velocityChange_ = Vec3{0.0f};
    torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = Vec3{0.0f};
}

}  // namespace engine
