// The floor under the game's physics: the colliders live in a runtime at one moment, copied into a
// bare Bullet world of their own (same shapes, poses, layers, triggers, masses and velocities) and
// stepped there with nothing of the engine around it: no transforms synced, no trigger reports, no
// behaviours. A compound body is copied collider by collider, each with the body's mass.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/autoplay/ThreadCpuTime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace bench {

class RawBulletSnapshot {
public:
    explicit RawBulletSnapshot(engine::Runtime& runtime) {
        const engine::PhysicsWorld& physics = runtime.Physics();
        world_.setGravity(Bullet(physics.Gravity()));
        for (engine::Collider* collider : runtime.FindObjectsOfType<engine::Collider>()) {
            if (collider->IsLive()) {
                Copy(*collider, physics);
            }
        }
    }

    ~RawBulletSnapshot() {
        for (const auto& body : bodies_) {
            world_.removeRigidBody(body.get());
        }
    }
    RawBulletSnapshot(const RawBulletSnapshot&) = delete;
    RawBulletSnapshot& operator=(const RawBulletSnapshot&) = delete;

    int BodyCount() const { return static_cast<int>(bodies_.size()); }

    // Thread CPU time per step over `steps` fixed steps of `seconds`.
    std::chrono::nanoseconds TimePerStep(int steps, float seconds) {
        const std::chrono::nanoseconds start = app::ThreadCpuTime();
        for (int i = 0; i < steps; ++i) {
            world_.stepSimulation(seconds, 0, seconds);
        }
        return (app::ThreadCpuTime() - start) / std::max(1, steps);
    }

private:
    static btVector3 Bullet(const engine::Vec3& v) { return {v.x, v.y, v.z}; }

    static std::unique_ptr<btCollisionShape> ShapeOf(const engine::Collider::Shape& shape) {
        using Kind = engine::Collider::Shape::Kind;
        constexpr float Least = 1e-3f;
        switch (shape.kind) {
            case Kind::Sphere:
                return std::make_unique<btSphereShape>(std::max(shape.radius, Least));
            case Kind::Capsule:
                if (shape.axis == 0) {
                    return std::make_unique<btCapsuleShapeX>(std::max(shape.radius, Least), shape.height);
                }
                if (shape.axis == 2) {
                    return std::make_unique<btCapsuleShapeZ>(std::max(shape.radius, Least), shape.height);
                }
                return std::make_unique<btCapsuleShape>(std::max(shape.radius, Least), shape.height);
            case Kind::Box:
                break;
        }
        return std::make_unique<btBoxShape>(Bullet(glm::max(shape.halfExtents, engine::Vec3{Least})));
    }

    // The layers a layer meets, as a Bullet filter mask.
    static int MaskOf(int layer, const engine::PhysicsWorld& physics) {
        int mask = 0;
        for (int other = 0; other < 32; ++other) {
            if (physics.LayersCollide(layer, other)) {
                mask |= static_cast<int>(1u << other);
            }
        }
        return mask;
    }

    void Copy(const engine::Collider& collider, const engine::PhysicsWorld& physics) {
        const engine::Transform& transform = collider.GetTransform();
        const engine::Vec3 scale = glm::abs(transform.LossyScale());
        shapes_.push_back(ShapeOf(collider.ScaledShape(scale)));
        btCollisionShape& shape = *shapes_.back();

        const engine::RigidBody* body = collider.AttachedRigidBody();
        const bool dynamic = body && !body->IsKinematic();
        const btScalar mass = dynamic ? std::max(body->Mass(), 1e-3f) : btScalar(0);
        btVector3 inertia(0, 0, 0);
        if (dynamic) {
            shape.calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_friction = collider.Friction();
        info.m_restitution = collider.Bounciness();
        info.m_startWorldTransform =
            btTransform(btQuaternion(transform.Rotation().x, transform.Rotation().y, transform.Rotation().z,
                                     transform.Rotation().w),
                        Bullet(transform.Position() +
                               transform.Rotation() * (collider.Center() * transform.LossyScale())));
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& copy = *bodies_.back();
        if (body && body->IsKinematic()) {
            copy.setCollisionFlags(copy.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        if (collider.IsTrigger()) {
            copy.setCollisionFlags(copy.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        if (dynamic) {
            copy.setLinearVelocity(Bullet(body->Velocity()));
            copy.setAngularVelocity(Bullet(body->AngularVelocity()));
            const glm::bvec3 frozen = body->FreezeRotation();
            copy.setAngularFactor(btVector3(frozen.x ? 0 : 1, frozen.y ? 0 : 1, frozen.z ? 0 : 1));
        }
        const int layer = collider.GetSceneObject().Layer();
        const bool known = layer >= 0 && layer < 32;
        world_.addRigidBody(&copy, known ? static_cast<int>(1u << layer) : 0,
                            known ? MaskOf(layer, physics) : 0);
        if (dynamic && !body->UseGravity()) {
            // Only now: joining the world hands every body the world's gravity.
            copy.setGravity(btVector3(0, 0, 0));
        }
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

}  // namespace bench
