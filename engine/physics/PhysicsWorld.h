// The physics world of a runtime: it steps rigid bodies and colliders after the fixed updates of
// every fixed step, reports trigger enter and exit, and answers ray, sweep and overlap queries.
//
// Colliders and bodies enabled during a frame join at the next step. After each step, trigger
// pairs that began or ended are reported once each (exits first), to the live behaviours on each
// collider's object and on the object of its rigid body. A pair counts when at least one side is
// a trigger, the layer matrix lets the two layers meet and at least one side belongs to a rigid
// body: two static colliders never report, however they are moved. A collider that is disabled,
// deactivated or destroyed ends its pairs; the side still live hears the exit.
//
// Queries see the world as it was after the last step. Sweeps ignore colliders that the shape
// already overlaps where it starts, and so does a ray starting inside a collider.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/FrameSystem.h"

namespace engine {

class Collider;

namespace detail {
struct WorldState;
}  // namespace detail

class PhysicsWorld final : public FrameSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 Gravity() const;
    void SetGravity(const Vec3& gravity);

    // The project-wide layer collision matrix; every pair of layers collides until told otherwise.
    // Layers outside 0..31 collide with nothing.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // The closest hit along the ray, if any, within maxDistance.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      LayerMask mask = AllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide) const;
    // The closest hit of a sphere swept from origin along direction.
    std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                         float maxDistance, LayerMask mask = AllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
    // Every collider hit by a capsule (its end sphere centres at point1 and point2) swept along
    // direction, one hit per collider, nearest first.
    std::vector<RaycastHit> CapsuleCastAll(const Vec3& point1, const Vec3& point2, float radius,
                                           const Vec3& direction, float maxDistance,
                                           LayerMask mask = AllLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide) const;
    // Every collider touching the box, in the order they joined the world.
    std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                          const Quat& orientation = IdentityRotation,
                                          LayerMask mask = AllLayers,
                                          QueryTriggers triggers = QueryTriggers::Collide) const;

    // Collision objects in the simulation (one per static or kinematic collider, one per dynamic
    // body and one per trigger on a dynamic body).
    int ObjectCount() const;

    // What the steps have cost so far, for the frame budget: their number and their wall-clock time
    // (simulation and trigger reports).
    int64_t StepCount() const { return stepCount_; }
    std::chrono::steady_clock::duration StepTime() const { return stepTime_; }

    void FixedStep(float fixedDeltaTime) override;

private:
    friend class Collider;
    friend class Joint;
    friend class RigidBody;

    std::unique_ptr<detail::WorldState> state_;
    int64_t stepCount_ = 0;
    std::chrono::steady_clock::duration stepTime_{};
};

}  // namespace engine
