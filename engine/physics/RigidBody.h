// A rigid body puts its object, and the colliders on it and below it, under physics. Dynamic
// bodies are moved by the simulation and their transform follows; kinematic bodies follow their
// transform (moved by code, tweens or a moving parent) and push dynamic bodies out of the way.
// Moving a dynamic body's transform from code teleports it, keeping its velocity.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct BodyRecord;
struct WorldState;
}  // namespace detail

// How AddForce and AddTorque read their vector. All four take effect at the next physics step.
enum class ForceMode {
    Force,          // newtons (newton metres), applied over the step, divided by mass (inertia)
    Acceleration,   // metres per second squared (radians), applied over the step, whatever the mass
    Impulse,        // newton seconds, at once, divided by mass (inertia)
    VelocityChange  // metres (radians) per second, at once, whatever the mass
};

enum class CollisionDetection {
    Discrete,
    // Sweeps the body along its motion so that a fast body cannot pass through thin colliders.
    Continuous
};

class RigidBody final : public Clonable<RigidBody> {
public:
    RigidBody() = default;
    // Copies the settings, not the motion.
    RigidBody(const RigidBody& other);

    float Mass() const { return mass_; }
    // Kilograms; values below a small positive minimum are raised to it.
    void SetMass(float mass);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Drag slows the body by a factor 1 / (1 + drag * step) every step.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);

    // Frozen axes, in world space: the simulation neither moves nor turns the body along them. A body
    // on a child object is still carried by its parent along frozen position axes, which pins it
    // to the parent (a leaning upper body on a runner); along free axes it moves on its own.
    glm::bvec3 FreezePosition() const { return freezePosition_; }
    void SetFreezePosition(glm::bvec3 axes);
    glm::bvec3 FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(glm::bvec3 axes);

    CollisionDetection Detection() const { return detection_; }
    void SetDetection(CollisionDetection detection);

    // World-space velocity of the centre of mass, as of the last step or as last set.
    const Vec3& Velocity() const { return velocity_; }
    void SetVelocity(const Vec3& velocity);
    // Radians per second about world axes.
    const Vec3& AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vec3& angularVelocity);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // About the centre of mass, in world axes.
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // The pose the next step starts from: the last move asked for, else the transform's pose.
    Vec3 Position() const;
    Quat Rotation() const;
    // Moves the body at the next step. A kinematic body sweeps there and pushes what is in the
    // way; a dynamic body is placed there and keeps its velocity.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

private:
    friend struct detail::WorldState;

    void HandleEnable() override;
    void HandleDisable() override;
    void Changed();
    bool HasForces() const;
    void ClearForces();

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    glm::bvec3 freezePosition_{false};
    glm::bvec3 freezeRotation_{false};
    CollisionDetection detection_ = CollisionDetection::Discrete;

    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    // What AddForce and AddTorque gathered since the last step, by mode.
    Vec3 force_{0.0f};
    Vec3 acceleration_{0.0f};
    Vec3 impulse_{0.0f};
    Vec3 velocityChange_{0.0f};
    Vec3 torque_{0.0f};
    Vec3 angularAcceleration_{0.0f};
    Vec3 angularImpulse_{0.0f};
    Vec3 angularVelocityChange_{0.0f};
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;
    bool wake_ = false;
    detail::BodyRecord* record_ = nullptr;
};

}  // namespace engine
