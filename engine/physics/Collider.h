// The base of box, sphere and capsule colliders: a shape on a scene object that takes part in the
// physics world, as a solid or as a trigger volume. A collider belongs to the nearest rigid body on
// its own object or above it; without one it is static, and code or tweens may still move it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;

namespace detail {
struct ColliderRecord;
struct WorldState;
}  // namespace detail

class Collider : public Component {
public:
    // A collider's shape in its object's frame, scaled to world units.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule };
        Kind kind = Kind::Box;
        Vec3 halfExtents{0.5f};
        float radius = 0.5f;
        // Capsule: the distance between the centres of its two end spheres.
        float height = 0.0f;
        // Capsule: the axis it lies along, 0 = x, 1 = y, 2 = z.
        int axis = 1;
    };

    // Offset of the shape from its object's origin, in the object's local (scaled) frame.
    const Vec3& Center() const { return center_; }
    void SetCenter(const Vec3& center);
    // A trigger reports the colliders that enter and leave it and pushes nothing.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    // A contact combines the two colliders' values by their geometric mean, so a frictionless
    // collider slides on anything. A body driven by setting its velocity wants friction 0.
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The rigid body this collider moves with, or null when it is static.
    RigidBody* AttachedRigidBody() const;

    // The shape for an object whose lossy scale is `scale`.
    virtual Shape ScaledShape(const Vec3& scale) const = 0;

protected:
    Collider() = default;
    // Copies the settings; the copy joins the physics world on its own.
    Collider(const Collider& other);

    // Derived colliders call this whenever their size changes.
    void ShapeChanged();

private:
    friend struct detail::WorldState;

    void HandleEnable() final;
    void HandleDisable() final;
    void HandleDestroy() final;

    Vec3 center_{0.0f};
    bool trigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    detail::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
