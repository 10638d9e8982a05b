// The Bullet side of the physics world: one record per registered collider and rigid body and the
// Bullet objects made for them. Private to engine/physics; nothing outside this folder includes it.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"

namespace engine {

class SceneObject;

namespace detail {

struct BodyRecord;
struct ColliderRecord;

// What a Bullet collision object stands for; its user pointer points here.
struct ObjectLink {
    // The collider it carries; null for a dynamic body's object, which carries the body's solids.
    ColliderRecord* collider = nullptr;
    BodyRecord* body = nullptr;
    // The layers of the colliders it carries and the layers those may meet.
    LayerMask layers = 0;
    LayerMask meets = 0;
    bool trigger = false;
    bool dynamic = false;
};

// How a collider takes part in the simulation.
enum class Placement {
    None,      // not built yet (joins at the next step)
    Static,    // its own fixed object, placed again whenever its transform moves
    Follow,    // its own kinematic object that follows its transform: every collider of a
               // kinematic body, and the triggers of a dynamic body (whose transform follows it)
    BodyShape  // a solid of a dynamic body: part of the body's own object
};

struct ColliderRecord {
    // Read by every step for every collider: kept together at the front.
    const SceneObject* sceneObject = nullptr;
    // Transform::PoseVersion of its object when it was last placed (for body members: the
    // difference from the body object's version, which changes only when something in between moves).
    uint64_t poseVersion = 0;
    int layer = 0;
    Placement placement = Placement::None;
    // Its settings changed since it was built.
    bool dirty = true;

    Collider* collider = nullptr;
    // Unique for every registration, so that a collider enabled again starts new pairs.
    uint32_t id = 0;
    // Its index in WorldState::colliders, so that leaving the world costs no search.
    size_t slot = 0;
    // Delivered trigger pairs it is part of: without any, leaving the world ends none.
    int contactCount = 0;
    BodyRecord* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;
    ObjectLink link;
    // The lossy scale its shape was built for, and its object's world axis lengths then.
    Vec3 scale{0.0f};
    Vec3 axes{0.0f};
};

struct BodyRecord {
    RigidBody* body = nullptr;
    // Its index in WorldState::bodies.
    size_t slot = 0;
    // Colliders that move with this body, in the order they were registered.
    std::vector<ColliderRecord*> members;
    // Dynamic bodies only: the Bullet body, and its solids in the order of the compound's children
    // (no compound when one solid on the body's own object lends the body its shape).
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> shapes;
    ObjectLink link;
    // The centre-of-mass frame in the object's unscaled frame.
    btTransform centerOfMass = btTransform::getIdentity();
    // Transform::PoseVersion of its object after the last step wrote it: anything else is a teleport.
    uint64_t poseVersion = 0;
    bool builtKinematic = false;
    // Moved by MovePosition or MoveRotation for this step (a kinematic body then sweeps).
    bool swept = false;
    // The body must be built again (kinematic switch, members or shapes changed).
    bool dirty = true;
};

struct JointRecord {
    Joint* joint = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint;
    // The Bullet bodies the constraint holds; rebuilt bodies need a new one.
    const btRigidBody* a = nullptr;
    const btRigidBody* b = nullptr;
    bool dirty = true;
};

// A trigger pair: the collider with the smaller id first.
struct Contact {
    uint64_t key = 0;
    uint32_t idA = 0;
    uint32_t idB = 0;
    Ref<Collider> a;
    Ref<Collider> b;
};

struct FoundPair {
    uint64_t key;
    ColliderRecord* a;
    ColliderRecord* b;
};

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Kinematic objects sleep while nothing moves them, which spares their upkeep at every step; they
// still meet what lies against them as if awake, so sleeping changes no contact.
class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
};

struct WorldState {
    WorldState();
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    // Registration, from the components' lifecycle hooks.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void FlushExits(Collider& collider);
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    static void MarkDirty(Joint& joint);
    static bool IsHolding(const Joint& joint);
    static void MarkDirty(Collider& collider);
    static void MarkDirty(RigidBody& body);
    // The id of a collider's registration, 0 when it is not in the world.
    static uint32_t IdOf(const Collider& collider);

    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    LayerMask Meets(int layer) const;

    void Step(float dt);

    // The collider a query or contact result names: the object's own collider, or the body
    // shape with that child index.
    static ColliderRecord* RecordOf(const btCollisionObject* object, const btCollisionShape* shape,
                                    int childIndex);
    static bool Accepts(const ColliderRecord& record, LayerMask mask, QueryTriggers triggers);
    static bool MayAccept(const ObjectLink& link, LayerMask mask, QueryTriggers triggers);

    // Bullet; the pair filter outlives the world that points at it.
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::array<LayerMask, LayerCount> matrix;
    // In the order they joined. A record that leaves empties its slot at once; the next step
    // closes the gaps, keeping that order.
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    bool hasGaps = false;
    std::vector<std::unique_ptr<JointRecord>> joints;
    uint32_t nextId = 1;
    bool ownersDirty = false;
    bool filtersDirty = false;
    float dampingStep = 0.0f;

    // Trigger pairs whose enter has been delivered, by key.
    std::vector<Contact> contacts;
    // Pairs ended by a collider leaving the world, waiting for their exit.
    std::vector<Contact> pendingExits;
    std::vector<FoundPair> found;
    std::vector<BodyRecord*> moved;

private:
    void CloseGaps();
    void ResolveOwners();
    void SetOwner(ColliderRecord& record, BodyRecord* body);
    BodyRecord* FindOwner(const SceneObject& object) const;
    void RefreshFilters();
    static Placement WantedPlacement(const ColliderRecord& record);
    void SyncCollider(ColliderRecord& record);
    void MoveObject(ColliderRecord& record, const btTransform& pose, uint64_t version);
    // Gives an object of its own a shape of its new scale in place.
    void Reshape(ColliderRecord& record, const btTransform& pose, const Vec3& axes, uint64_t version);
    void SyncBody(BodyRecord& body, float dt);
    void BuildBody(BodyRecord& body, float dt);
    void UpdateBodyLink(BodyRecord& body);
    void UpdateLink(ColliderRecord& record);
    void Unplace(ColliderRecord& record);
    void TearDown(BodyRecord& body);
    // Builds the constraints of joints whose bodies are both dynamic, and lets go of the others.
    void SyncJoints();
    void Release(JointRecord& joint);
    void Readd(btRigidBody& object);
    void WriteBack();
    void WakeAgainstDynamic(const ObjectLink& a, const ObjectLink& b);
    void FindPairs();
    void DeliverContacts();
    void DeliverPendingExits();
    void CountContact(const Contact& contact, int change);
    void EndContacts(ColliderRecord& record);
};

// Conversions shared by the world and the queries.
btVector3 ToBullet(const Vec3& v);
btQuaternion ToBullet(const Quat& q);
Vec3 FromBullet(const btVector3& v);
Quat FromBullet(const btQuaternion& q);

}  // namespace detail
}  // namespace engine
