/*
 * Answers ray, sweep and overlap queries on a Bullet world and passes gravity, layer and step
 * calls to the WorldState that owns it. A cast is first reduced to a unit direction and a bounded
 * distance, then Bullet runs it with a callback object. The callback filters whole objects in
 * needsCollision, maps each reported hit to a ColliderRecord and filters again by that collider.
 * What it gathered is converted to the engine's own types before the query returns.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>

#include "engine/physics/WorldState.h"

namespace engine {
namespace {

using detail::ColliderRecord;
using detail::ObjectLink;
using detail::WorldState;

// Rays and sweeps longer than this are cut to it: Bullet's broadphase wants finite ends.
constexpr float MaxQueryDistance = 100000.0f;
// Smallest radius or half extent of a query shape; a zero or negative radius is raised to it.
constexpr float MinQueryRadius = 1e-4f;

// Coarse filter on a whole Bullet object, run before its shapes are tested. An object without a
// user pointer is skipped. Passing here is not enough: the callbacks still check the single
// collider with Accepts once they know which one was hit.
bool MayHit(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* link = static_cast<const ObjectLink*>(object->getUserPointer());
    return link && WorldState::MayAccept(*link, mask, triggers);
}

// Bullet reports the child of a compound shape through the triangle index; -1 means that it gave
// no shape info.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// `direction` has unit length, and `distance` is above 0 and at most MaxQueryDistance.
struct Cast {
    Vec3 start;
    Vec3 direction;
    float distance = 0.0f;
};

// A cast along a usable direction for a usable distance, or nothing to cast.
std::optional<Cast> MakeCast(const Vec3& start, const Vec3& direction, float maxDistance) {
    const float length = glm::length(direction);
    // The negated comparisons also reject NaN, for which a plain `<=` test would be false and let
    // it pass.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    // An infinite `maxDistance` ends up as MaxQueryDistance, so the end point stays finite.
    return Cast{start, direction / length, std::min(maxDistance, MaxQueryDistance)};
}

// Keeps the nearest accepted hit. Bullet passes over hits beyond m_closestHitFraction, so lowering
// it with each accepted hit means that the last one stored is the nearest.
class ClosestRay final : public btCollisionWorld::RayResultCallback {
public:
    ClosestRay(LayerMask mask, QueryTriggers triggers) : mask_(mask), triggers_(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, mask_, triggers_); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderRecord* record =
            WorldState::RecordOf(result.m_collisionObject, nullptr, ChildIndex(result.m_localShapeInfo));
        if (!record || !WorldState::Accepts(*record, mask_, triggers_)) {
            // Returning the unchanged fraction ignores this hit without shortening the ray, so a
            // collider behind a rejected one can still be found.
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit = record;
        // The flag tells which frame the normal is in; a local one is turned by the object's
        // rotation into world space.
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    // Stays null when the ray met nothing acceptable, which is how Raycast tells a miss.
    ColliderRecord* hit = nullptr;
    btVector3 normal{0, 0, 0};

private:
    LayerMask mask_;
    QueryTriggers triggers_;
};

// One touch of a sweep: `fraction` runs from 0 at the start to 1 at the end, and `normal` is
// already in world space.
struct SweepHit {
    ColliderRecord* record;
    btScalar fraction;
    btVector3 point;
    btVector3 normal;
};

// Collects the first touch of every collider a sweep meets; with `closestOnly`, only the nearest.
class Sweep final : public btCollisionWorld::ConvexResultCallback {
public:
    Sweep(LayerMask mask, QueryTriggers triggers, bool closestOnly)
        : mask_(mask), triggers_(triggers), closestOnly_(closestOnly) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, mask_, triggers_); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderRecord* record =
            WorldState::RecordOf(result.m_hitCollisionObject, nullptr, ChildIndex(result.m_localShapeInfo));
        if (!record || !WorldState::Accepts(*record, mask_, triggers_)) {
            return m_closestHitFraction;
        }
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Bullet names it local, but the hit point of a sweep is in world space.
        const SweepHit hit{record, result.m_hitFraction, result.m_hitPointLocal, normal};
        if (closestOnly_) {
            // The list never holds more than one entry in this mode. The lowered fraction makes
            // Bullet drop farther hits, so a newly reported one replaces the old.
            hits.assign(1, hit);
            m_closestHitFraction = result.m_hitFraction;
            return m_closestHitFraction;
        }
        // A collider may be reported more than once. Its earliest touch is kept: fractions 0.6 and
        // then 0.4 leave one entry at 0.4.
        const auto known = std::ranges::find(hits, record, &SweepHit::record);
        if (known == hits.end()) {
            hits.push_back(hit);
        } else if (hit.fraction < known->fraction) {
            *known = hit;
        }
        // The fraction is left at its initial 1 here, so the sweep runs its full length and also
        // finds colliders behind the first.
        return m_closestHitFraction;
    }

    std::vector<SweepHit> hits;

private:
    LayerMask mask_;
    QueryTriggers triggers_;
    bool closestOnly_;
};

// Collects the accepted colliders that touch the query object, each of them once.
class Overlap final : public btCollisionWorld::ContactResultCallback {
public:
    Overlap(const btCollisionObject& query, LayerMask mask, QueryTriggers triggers)
        : query_(query), mask_(mask), triggers_(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, mask_, triggers_); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // A positive distance is a gap: Bullet can report contact points for shapes that are close
        // but do not touch yet.
        if (point.getDistance() > 0) {
            return 0;
        }
        // The query object can be on either side of the pair, so the collider's wrapper and index
        // are taken from the other side.
        const bool firstIsQuery = wrap0->getCollisionObject() == &query_;
        const btCollisionObjectWrapper* wrap = firstIsQuery ? wrap1 : wrap0;
        ColliderRecord* record = WorldState::RecordOf(wrap->getCollisionObject(), wrap->getCollisionShape(),
                                                      firstIsQuery ? index1 : index0);
        // Two shapes can share several contact points, so a record already in the list is not
        // added again.
        if (record && WorldState::Accepts(*record, mask_, triggers_) &&
            std::ranges::find(found, record) == found.end()) {
            found.push_back(record);
        }
        return 0;
    }

    std::vector<ColliderRecord*> found;

private:
    const btCollisionObject& query_;
    LayerMask mask_;
    QueryTriggers triggers_;
};

// `distance` must be the length that was really swept, since the fraction refers to it: 0.25 of a
// sweep of 20 gives a hit distance of 5.
RaycastHit ToHit(const SweepHit& hit, float distance) {
    return RaycastHit{detail::FromBullet(hit.point), glm::normalize(detail::FromBullet(hit.normal)),
                      float(hit.fraction) * distance, Ref<Collider>(hit.record->collider)};
}

}  // namespace

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<detail::WorldState>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::Gravity() const {
    return detail::FromBullet(state_->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    state_->world.setGravity(detail::ToBullet(gravity));
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    state_->SetLayerCollision(layerA, layerB, collide);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return state_->LayersCollide(layerA, layerB);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                LayerMask mask, QueryTriggers triggers) const {
    const auto cast = MakeCast(origin, direction, maxDistance);
    if (!cast) {
        return std::nullopt;
    }
    const btVector3 from = detail::ToBullet(cast->start);
    const btVector3 to = detail::ToBullet(cast->start + cast->direction * cast->distance);
    ClosestRay ray(mask, triggers);
    state_->world.rayTest(from, to, ray);
    if (!ray.hit) {
        return std::nullopt;
    }
    // The fraction is of the cut length, not of `maxDistance`: asked for 200000, the ray is 100000
    // long, and a fraction of 0.5 means 50000.
    const float distance = float(ray.m_closestHitFraction) * cast->distance;
    return RaycastHit{cast->start + cast->direction * distance,
                      glm::normalize(detail::FromBullet(ray.normal)), distance,
                      Ref<Collider>(ray.hit->collider)};
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                   float maxDistance, LayerMask mask,
                                                   QueryTriggers triggers) const {
    const auto cast = MakeCast(origin, direction, maxDistance);
    if (!cast) {
        return std::nullopt;
    }
    const btSphereShape sphere(std::max(radius, MinQueryRadius));
    const btTransform from(btQuaternion::getIdentity(), detail::ToBullet(cast->start));
    const btTransform to(btQuaternion::getIdentity(),
                         detail::ToBullet(cast->start + cast->direction * cast->distance));
    Sweep sweep(mask, triggers, true);
    state_->world.convexSweepTest(&sphere, from, to, sweep);
    if (sweep.hits.empty()) {
        return std::nullopt;
    }
    return ToHit(sweep.hits.front(), cast->distance);
}

std::vector<RaycastHit> PhysicsWorld::CapsuleCastAll(const Vec3& point1, const Vec3& point2, float radius,
                                                     const Vec3& direction, float maxDistance, LayerMask mask,
                                                     QueryTriggers triggers) const {
    // Bullet places a capsule by its middle, so the midpoint of the two points is what gets swept.
    const Vec3 center = (point1 + point2) * 0.5f;
    const auto cast = MakeCast(center, direction, maxDistance);
    if (!cast) {
        return {};
    }
    const Vec3 axis = point2 - point1;
    // This is the distance between the cap centres, which is the height Bullet's capsule expects.
    // When both points coincide it is 0, and the rotation below falls back to identity instead of
    // dividing by it.
    const float length = glm::length(axis);
    const btCapsuleShape capsule(std::max(radius, MinQueryRadius), length);
    // Bullet's capsule lies along y; turn it onto the axis between the two points.
    const btQuaternion rotation = length > 0.0f
                                      ? shortestArcQuat(btVector3(0, 1, 0), detail::ToBullet(axis / length))
                                      : btQuaternion::getIdentity();
    const btTransform from(rotation, detail::ToBullet(cast->start));
    const btTransform to(rotation, detail::ToBullet(cast->start + cast->direction * cast->distance));
    Sweep sweep(mask, triggers, false);
    state_->world.convexSweepTest(&capsule, from, to, sweep);
    // Hits arrive in the order Bullet visits objects; sorting by fraction puts the nearest first,
    // and ties keep their order.
    std::ranges::stable_sort(sweep.hits, {}, &SweepHit::fraction);
    std::vector<RaycastHit> hits;
    hits.reserve(sweep.hits.size());
    for (const SweepHit& hit : sweep.hits) {
        hits.push_back(ToHit(hit, cast->distance));
    }
    return hits;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                    const Quat& orientation, LayerMask mask,
                                                    QueryTriggers triggers) const {
    // Negative half extents count by their size, and flat ones are raised to MinQueryRadius, so
    // (-2, 0, 1) becomes (2, 0.0001, 1).
    btBoxShape box(detail::ToBullet(glm::max(glm::abs(halfExtents), Vec3{MinQueryRadius})));
    // Never added to the world: it only lends contactTest a shape and a transform, so it and the
    // box need to live no longer than this call.
    btCollisionObject query;
    query.setCollisionShape(&box);
    query.setWorldTransform(
        btTransform(detail::ToBullet(glm::normalize(orientation)), detail::ToBullet(center)));
    Overlap overlap(query, mask, triggers);
    state_->world.contactTest(&query, overlap);
    // Ordering by id makes the result independent of the order in which Bullet found the contacts.
    std::ranges::sort(overlap.found, {}, &ColliderRecord::id);
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(overlap.found.size());
    for (ColliderRecord* record : overlap.found) {
        colliders.emplace_back(record->collider);
    }
    return colliders;
}

int PhysicsWorld::ObjectCount() const {
    // Counts Bullet's collision objects rather than colliders; one object can carry several child
    // shapes.
    return state_->world.getNumCollisionObjects();
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    // Measured with a steady clock, so a change of the system time cannot distort the total. Time
    // and count grow together, one step at a time.
    const auto start = std::chrono::steady_clock::now();
    state_->Step(fixedDeltaTime);
    stepTime_ += std::chrono::steady_clock::now() - start;
    ++stepCount_;
}

}  // namespace engine
