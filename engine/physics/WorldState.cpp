#include "engine/physics/WorldState.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine::detail {
namespace {

// A shape scaled down to nothing keeps this much, so that Bullet never sees an empty shape.
constexpr float MinExtent = 1e-4f;
// Bullet's defaults (0.8 m/s, 1 rad/s) put slowly sliding bodies to sleep in mid-motion.
constexpr btScalar SleepLinearSpeed = 0.1f;
constexpr btScalar SleepAngularSpeed = 0.1f;
// Inertia per kilogram of a body without solid colliders: a solid ball of radius 0.5.
constexpr float EmptyBodyInertia = 0.1f;

const ObjectLink* LinkOf(const btCollisionObject* object) {
    return static_cast<const ObjectLink*>(object->getUserPointer());
}

// One key for a pair whichever side comes first: ids 7 and 3 give 3 in the high half and 7 in the
// low half both ways.
uint64_t PairKey(uint32_t a, uint32_t b) {
    return (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

// Side a is the one with the lower id, so a pair found in either order gives the same entry.
FoundPair MakePair(ColliderRecord& a, ColliderRecord& b) {
    return a.id < b.id ? FoundPair{PairKey(a.id, b.id), &a, &b} : FoundPair{PairKey(a.id, b.id), &b, &a};
}

// Solids of one dynamic body may sit on different layers; the compound algorithms ask for each
// child pair. Shapes of query objects carry no record and always pass.
bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const auto* a = static_cast<const ColliderRecord*>(shape0->getUserPointer());
    const auto* b = static_cast<const ColliderRecord*>(shape1->getUserPointer());
    // Asking one side is enough because SetLayerCollision keeps the matrix symmetric.
    return !a || !b || (a->link.meets & LayerBit(b->layer)) != 0;
}

btTransform ObjectPose(const Transform& transform) {
    return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
}

// A collider's world pose, and the lengths of its object's world axes, which change with any scale
// up the chain (and only by rounding with rotation).
struct ColliderWorld {
    btTransform pose;
    Vec3 axes;
};

// Read off the transform's cached world matrix: walking the chain for rotation and scale costs
// more, for every moving collider at every step.
ColliderWorld WorldOf(const Collider& collider) {
    const Transform& transform = collider.GetTransform();
    const Mat4& matrix = transform.LocalToWorldMatrix();
    const Vec3 column0(matrix[0]);
    const Vec3 column1(matrix[1]);
    const Vec3 axes{glm::length(column0), glm::length(column1), glm::length(Vec3(matrix[2]))};
    const Vec3 origin(matrix * Vec4(collider.Center(), 1.0f));
    // An axis this short cannot be divided by, so the rotation comes from the transform chain
    // instead.
    if (axes.x < MinExtent || axes.y < MinExtent || axes.z < MinExtent) {
        return {btTransform(ToBullet(transform.Rotation()), ToBullet(origin)), axes};
    }
    // Orthonormal even where a non-uniform scale under a rotation skews the matrix.
    const Vec3 x = column0 / axes.x;
    const Vec3 y = glm::normalize(column1 - x * glm::dot(x, column1));
    // The cross product, not the matrix's third column, gives z: the basis stays right-handed even
    // under a mirroring scale.
    const Vec3 z = glm::cross(x, y);
    // btMatrix3x3 takes its values row by row, so x, y and z end up as columns.
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return {btTransform(basis, ToBullet(origin)), axes};
}

// The tolerance is relative, because rotation alone changes the lengths by rounding: an axis of
// length 2 may differ by 0.0002 before the shape counts as rescaled.
bool SameAxes(const Vec3& a, const Vec3& b) {
    const Vec3 difference = glm::abs(a - b);
    const Vec3 allowed = glm::max(glm::abs(a), glm::abs(b)) * 1e-4f;
    return glm::all(glm::lessThanEqual(difference, allowed));
}

Vec3 AbsoluteScale(const Transform& transform) {
    return glm::abs(transform.LossyScale());
}

bool Penetrates(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        // Bullet also keeps contact points for shapes that are close but still apart; only a
        // negative distance is an overlap.
        if (manifold.getContactPoint(i).getDistance() < 0) {
            return true;
        }
    }
    return false;
}

float Volume(const Collider::Shape& shape) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (shape.kind) {
        case Collider::Shape::Kind::Box:
            return 8.0f * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
        case Collider::Shape::Kind::Sphere:
            return 4.0f / 3.0f * pi * shape.radius * shape.radius * shape.radius;
        case Collider::Shape::Kind::Capsule:
            // The height is that of the cylinder between the two end spheres: radius 0.5 and
            // height 1 give about 1.31.
            return pi * shape.radius * shape.radius * (shape.height + 4.0f / 3.0f * shape.radius);
    }
    return 0.0f;
}

// Drag as "v / (1 + drag * dt) each step", in Bullet's "v * (1 - damping)^dt".
btScalar DragToDamping(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) {
        return 0;
    }
    // Solves (1 - damping)^dt = 1 / (1 + drag * dt) for the damping. Drag 1 at a step of 0.02
    // gives 1 - 1.02^-50, about 0.628, and Bullet then scales the velocity by 1 / 1.02 in each
    // step.
    return static_cast<btScalar>(1.0 - std::pow(1.0 + double(drag) * dt, -1.0 / dt));
}

btVector3 AxisFactors(glm::bvec3 frozen) {
    return btVector3(frozen.x ? 0 : 1, frozen.y ? 0 : 1, frozen.z ? 0 : 1);
}

Vec3 Masked(const Vec3& v, glm::bvec3 frozen) {
    return {frozen.x ? 0.0f : v.x, frozen.y ? 0.0f : v.y, frozen.z ? 0.0f : v.z};
}

// Counts the ancestors, 0 for a root; WriteBack sorts by it to write parents before children.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* node = transform.Parent(); node; node = node->Parent()) {
        ++depth;
    }
    return depth;
}

// True while the collider still has the registration the id was taken from. One that was disabled
// and enabled again has a new id, so events gathered for the old one are dropped.
bool Registered(const Ref<Collider>& collider, uint32_t id) {
    const Collider* live = collider.Get();
    return live && WorldState::IdOf(*live) == id;
}

// Moves the contacts that match out of `from` into `to`, keeping the order of both.
template <class Match>
void MoveContacts(std::vector<Contact>& from, std::vector<Contact>& to, Match match) {
    std::vector<Contact> kept;
    kept.reserve(from.size());
    for (Contact& contact : from) {
        (match(contact) ? to : kept).push_back(std::move(contact));
    }
    from = std::move(kept);
}

// The live behaviours that hear a collider's contacts: on its object and on its body's object.
std::vector<Ref<Behaviour>> Listeners(const Collider& collider) {
    std::vector<Ref<Behaviour>> listeners;
    const auto collect = [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
                behaviour && behaviour->IsLive()) {
                listeners.emplace_back(behaviour);
            }
        }
    };
    collect(collider.GetSceneObject());
    // Skipped when the body sits on the collider's own object, or its behaviours would hear the
    // event twice.
    if (const RigidBody* body = collider.AttachedRigidBody();
        body && &body->GetSceneObject() != &collider.GetSceneObject()) {
        collect(body->GetSceneObject());
    }
    return listeners;
}

// Tells both sides about one event, side a first. Both listener lists are taken before the first
// handler runs, so components that a handler adds do not hear this event. If either collider is
// already gone, nothing is sent.
void Deliver(const Contact& contact, bool enter) {
    if (!contact.a || !contact.b) {
        return;
    }
    const auto tell = [enter](const std::vector<Ref<Behaviour>>& listeners, const Ref<Collider>& other) {
        for (const Ref<Behaviour>& listener : listeners) {
            // An earlier handler may have ended either side.
            if (Behaviour* behaviour = listener.Get(); behaviour && other) {
                enter ? behaviour->NotifyTriggerEnter(*other) : behaviour->NotifyTriggerExit(*other);
            }
        }
    };
    const auto listenersA = Listeners(*contact.a);
    const auto listenersB = Listeners(*contact.b);
    tell(listenersA, contact.b);
    tell(listenersB, contact.a);
}

// Collects the solids of a dynamic body that a trigger overlaps, from the contact points
// contactPairTest reports. A solid touched at several points is added once for each; FindPairs
// removes the repeats.
class BodyContacts final : public btCollisionWorld::ContactResultCallback {
public:
    BodyContacts(ColliderRecord& trigger, const btCollisionObject& body, std::vector<FoundPair>& found)
        : trigger_(trigger), body_(body), found_(found) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() >= 0) {
            return 0;
        }
        // Bullet may pass the two objects in either order, so the body's side, and the child index
        // that goes with it, is looked up each time.
        const bool firstIsBody = wrap0->getCollisionObject() == &body_;
        const btCollisionObjectWrapper* wrap = firstIsBody ? wrap0 : wrap1;
        ColliderRecord* solid = WorldState::RecordOf(wrap->getCollisionObject(), wrap->getCollisionShape(),
                                                     firstIsBody ? index0 : index1);
        // The broadphase let the whole body through on the union of its layers; here the layer of
        // this one solid decides.
        if (solid && (trigger_.link.meets & LayerBit(solid->layer)) != 0) {
            found_.push_back(MakePair(trigger_, *solid));
        }
        return 0;
    }

private:
    ColliderRecord& trigger_;
    const btCollisionObject& body_;
    std::vector<FoundPair>& found_;
};

// Takes a shape already scaled and raises its sizes to MinExtent. A capsule height of 0 is kept,
// as the radius still gives it volume; any axis other than 0 or 2 makes it stand along y.
std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape) {
    switch (shape.kind) {
        case Collider::Shape::Kind::Box:
            return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfExtents, Vec3{MinExtent})));
        case Collider::Shape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(shape.radius, MinExtent));
        case Collider::Shape::Kind::Capsule: {
            const btScalar radius = std::max(shape.radius, MinExtent);
            const btScalar height = std::max(shape.height, 0.0f);
            if (shape.axis == 0) {
                return std::make_unique<btCapsuleShapeX>(radius, height);
            }
            if (shape.axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(radius, height);
            }
            return std::make_unique<btCapsuleShape>(radius, height);
        }
    }
    return nullptr;
}

}  // namespace

btVector3 ToBullet(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
// Both quaternion conversions reorder the parts: btQuaternion is built as x, y, z, w, while Quat
// takes w first.
btQuaternion ToBullet(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
Vec3 FromBullet(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
Quat FromBullet(const btQuaternion& q) {
    return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}

// Decides whether Bullet keeps a pair of objects whose bounds overlap. It reads only the links, so
// a link must be up to date before its object is added to the world.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ObjectLink* a = LinkOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const ObjectLink* b = LinkOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b) {
        // Objects without a link are not ours, such as those of queries, and pass.
        return true;
    }
    // Two static colliders never meet, and a body never meets itself.
    if (a->body == b->body) {
        return false;
    }
    // Solids that neither move on their own nor report cannot affect each other.
    if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) {
        return false;
    }
    // A dynamic body's link holds the union of its solids' layers, so this is a coarse test: a
    // body with solids on layers 3 and 5 passes if either may meet the other side.
    // ChildPairAllowed and FindPairs then judge each solid.
    return (a->meets & b->layers) != 0 && (b->meets & a->layers) != 0;
}

bool Dispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    if (btCollisionDispatcher::needsCollision(body0, body1)) {
        return true;
    }
    return (body0->isKinematicObject() || body1->isKinematicObject()) && body0->checkCollideWith(body1) &&
           body1->checkCollideWith(body0);
}

WorldState::WorldState() {
    matrix.fill(AllLayers);
    // With this callback set, Bullet no longer uses its own collision groups and masks; PairFilter
    // alone decides.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders refresh their bounds themselves when they are moved.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0, btScalar(-9.81), 0));
    // These two hooks are globals of Bullet, shared by all worlds in the process. Each world
    // installs the same function, which keeps no state, so their order does not matter.
    gCompoundChildShapePairCallback = ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = ChildPairAllowed;
}

WorldState::~WorldState() {
    for (const auto& joint : joints) {
        Release(*joint);
    }
    for (const auto& body : bodies) {
        if (body && body->rigid) {
            world.removeRigidBody(body->rigid.get());
        }
    }
    for (const auto& record : colliders) {
        if (record && record->object) {
            world.removeRigidBody(record->object.get());
        }
    }
}

// Gives 0 for a collider that is not registered, which is why AddCollider skips 0 when the counter
// wraps.
uint32_t WorldState::IdOf(const Collider& collider) {
    return collider.record_ ? collider.record_->id : 0;
}

void WorldState::AddCollider(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->sceneObject = &collider.GetSceneObject();
    record->collider = &collider;
    record->id = nextId++;
    if (nextId == 0) {
        nextId = 1;
    }
    collider.record_ = record.get();
    record->slot = colliders.size();
    colliders.push_back(std::move(record));
}

void WorldState::RemoveCollider(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) {
        return;
    }
    EndContacts(*record);
    Unplace(*record);
    SetOwner(*record, nullptr);
    collider.record_ = nullptr;
    colliders[record->slot].reset();
    hasGaps = true;
}

void WorldState::AddBody(RigidBody& body) {
    auto record = std::make_unique<BodyRecord>();
    record->body = &body;
    body.record_ = record.get();
    record->slot = bodies.size();
    bodies.push_back(std::move(record));
    ownersDirty = true;
}

void WorldState::RemoveBody(RigidBody& body) {
    BodyRecord* record = body.record_;
    if (!record) {
        return;
    }
    TearDown(*record);
    for (ColliderRecord* member : std::vector<ColliderRecord*>(record->members)) {
        SetOwner(*member, nullptr);
    }
    ownersDirty = true;
    body.record_ = nullptr;
    bodies[record->slot].reset();
    hasGaps = true;
}

void WorldState::AddJoint(Joint& joint) {
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    joint.record_ = record.get();
    joints.push_back(std::move(record));
}

void WorldState::RemoveJoint(Joint& joint) {
    JointRecord* record = joint.record_;
    if (!record) {
        return;
    }
    Release(*record);
    joint.record_ = nullptr;
    std::erase_if(joints, [record](const auto& owned) { return owned.get() == record; });
}

void WorldState::MarkDirty(Joint& joint) {
    if (joint.record_) {
        joint.record_->dirty = true;
    }
}

bool WorldState::IsHolding(const Joint& joint) {
    return joint.record_ && joint.record_->constraint;
}

void WorldState::Release(JointRecord& joint) {
    if (joint.constraint) {
        world.removeConstraint(joint.constraint.get());
        joint.constraint.reset();
    }
    joint.a = joint.b = nullptr;
}

// Holds a constraint for each joint whose two ends are different dynamic bodies, and releases it
// otherwise. It must run after SyncBody, which may have replaced the Bullet bodies.
void WorldState::SyncJoints() {
    const auto dynamicOf = [](const RigidBody* body) -> btRigidBody* {
        return body && body->record_ && !body->kinematic_ ? body->record_->rigid.get() : nullptr;
    };
    for (const auto& record : joints) {
        Joint& joint = *record->joint;
        btRigidBody* a = dynamicOf(joint.GetComponent<RigidBody>());
        btRigidBody* b = dynamicOf(joint.ConnectedBody());
        if (!a || !b || a == b) {
            Release(*record);
            continue;
        }
        // Comparing pointers is enough to spot a rebuilt body, because TearDown releases the
        // joints of a body before freeing it.
        if (record->constraint && !record->dirty && record->a == a && record->b == b) {
            continue;
        }
        Release(*record);
        // The twist axis is the object's up axis: Bullet twists about the frame's x axis.
        const Transform& transform = joint.GetTransform();
        // A quarter turn about z takes the x axis onto y, the object's up axis.
        const btQuaternion upAsX(btVector3(0, 0, 1), btScalar(std::numbers::pi / 2));
        const btTransform frame(ToBullet(transform.Rotation()) * upAsX,
                                ToBullet(transform.TransformPoint(joint.Anchor())));
        // The joint frame is stored relative to each body as they stand now, so the pose at this
        // moment becomes the rest pose that the limits are measured from.
        record->constraint = std::make_unique<btConeTwistConstraint>(
            *a, *b, a->getWorldTransform().inverse() * frame, b->getWorldTransform().inverse() * frame);
        const btScalar swing = glm::radians(joint.SwingLimit());
        record->constraint->setLimit(swing, swing, glm::radians(joint.TwistLimit()));
        // The second argument stops the two joined bodies from colliding with each other.
        world.addConstraint(record->constraint.get(), true);
        // A sleeping body would not respond to the new constraint.
        a->activate(true);
        b->activate(true);
        record->a = a;
        record->b = b;
        record->dirty = false;
    }
}

void WorldState::MarkDirty(Collider& collider) {
    if (collider.record_) {
        collider.record_->dirty = true;
    }
}

void WorldState::MarkDirty(RigidBody& body) {
    if (body.record_) {
        body.record_->dirty = true;
    }
}

// Writes both rows so that the matrix stays symmetric: parting layers 3 and 5 clears bit 5 of row
// 3 and bit 3 of row 5. Layers out of range are ignored. Objects take up the change at the next
// Step, through RefreshFilters.
void WorldState::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (LayerBit(layerA) == 0 || LayerBit(layerB) == 0) {
        return;
    }
    if (collide) {
        matrix[size_t(layerA)] |= LayerBit(layerB);
        matrix[size_t(layerB)] |= LayerBit(layerA);
    } else {
        matrix[size_t(layerA)] &= ~LayerBit(layerB);
        matrix[size_t(layerB)] &= ~LayerBit(layerA);
    }
    filtersDirty = true;
}

bool WorldState::LayersCollide(int layerA, int layerB) const {
    return (Meets(layerA) & LayerBit(layerB)) != 0;
}

LayerMask WorldState::Meets(int layer) const {
    return LayerBit(layer) ? matrix[size_t(layer)] : 0;
}

void WorldState::CloseGaps() {
    if (!hasGaps) {
        return;
    }
    hasGaps = false;
    std::erase(colliders, nullptr);
    for (size_t i = 0; i < colliders.size(); ++i) {
        colliders[i]->slot = i;
    }
    std::erase(bodies, nullptr);
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->slot = i;
    }
}

void WorldState::Step(float dt) {
    CloseGaps();
    // Moves asked for since the last step land on the transforms; kinematic bodies sweep there.
    for (const auto& body : bodies) {
        RigidBody& component = *body->body;
        body->swept = component.movePosition_ || component.moveRotation_;
        if (component.movePosition_) {
            component.GetTransform().SetPosition(*component.movePosition_);
            component.movePosition_.reset();
        }
        if (component.moveRotation_) {
            component.GetTransform().SetRotation(*component.moveRotation_);
            component.moveRotation_.reset();
        }
        if (component.kinematic_ != body->builtKinematic) {
            if (component.kinematic_) {
                // A kinematic body takes no forces; none gathered before the switch wait for later.
                component.ClearForces();
            }
            TearDown(*body);
            for (ColliderRecord* member : body->members) {
                member->dirty = true;
            }
            body->builtKinematic = component.kinematic_;
        }
    }
    if (ownersDirty) {
        ResolveOwners();
    }
    if (filtersDirty) {
        RefreshFilters();
    }
    for (const auto& record : colliders) {
        SyncCollider(*record);
    }
    if (dt != dampingStep) {
        dampingStep = dt;
        for (const auto& body : bodies) {
            body->dirty = body->dirty || body->rigid != nullptr;
        }
    }
    moved.clear();
    for (const auto& body : bodies) {
        if (body->body->kinematic_) {
            continue;
        }
        SyncBody(*body, dt);
    }
    SyncJoints();
    for (const auto& body : bodies) {
        if (!body->body->kinematic_ && body->rigid->isActive()) {
            moved.push_back(body.get());
        }
    }

    world.stepSimulation(dt, 0, dt);

    WriteBack();
    FindPairs();
    DeliverContacts();
}

// Finds the collider behind a hit, from the surest source to the least: the shape's own pointer,
// the object's link, then the child index, which works because BuildBody adds the children in the
// order of shapes. Without a usable index, a body with one solid still gives an answer; with
// several it gives null.
ColliderRecord* WorldState::RecordOf(const btCollisionObject* object, const btCollisionShape* shape,
                                     int childIndex) {
    if (shape && shape->getUserPointer()) {
        return static_cast<ColliderRecord*>(shape->getUserPointer());
    }
    const ObjectLink* link = LinkOf(object);
    if (!link) {
        return nullptr;
    }
    if (link->collider) {
        return link->collider;
    }
    const auto& shapes = link->body->shapes;
    if (childIndex >= 0 && size_t(childIndex) < shapes.size()) {
        return shapes[size_t(childIndex)];
    }
    return shapes.size() == 1 ? shapes.front() : nullptr;
}

// The exact test for one collider. MayAccept is the coarse one for a whole object: a body with
// solids on layers 3 and 5 passes it under a mask of layer 3 alone, and Accepts then turns down
// the solid on layer 5.
bool WorldState::Accepts(const ColliderRecord& record, LayerMask mask, QueryTriggers triggers) {
    return (mask & LayerBit(record.layer)) != 0 &&
           (triggers == QueryTriggers::Collide || !record.link.trigger);
}

bool WorldState::MayAccept(const ObjectLink& link, LayerMask mask, QueryTriggers triggers) {
    return (mask & link.layers) != 0 && (triggers == QueryTriggers::Collide || !link.trigger);
}

void WorldState::ResolveOwners() {
    ownersDirty = false;
    for (const auto& record : colliders) {
        SetOwner(*record, FindOwner(record->collider->GetSceneObject()));
    }
}

void WorldState::SetOwner(ColliderRecord& record, BodyRecord* body) {
    if (record.body == body) {
        return;
    }
    // Has to run before the owner changes, because Unplace tears down the body that holds the
    // shape.
    Unplace(record);
    if (record.body) {
        std::erase(record.body->members, &record);
    }
    record.body = body;
    if (body) {
        // Members stay sorted by id, so a body gets its solids in the same order however they came
        // to it: id 4 goes between 2 and 5.
        const auto at = std::ranges::find_if(
            body->members, [&](const ColliderRecord* member) { return member->id > record.id; });
        body->members.insert(at, &record);
    }
    record.dirty = true;
}

// The nearest body counts, starting at the object itself. A body without a record, such as a
// disabled one, is passed over, so its colliders go to the next one up.
BodyRecord* WorldState::FindOwner(const SceneObject& object) const {
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        for (const auto& component : node->GetSceneObject().Components()) {
            if (auto* body = dynamic_cast<RigidBody*>(component.get()); body && body->record_) {
                return body->record_;
            }
        }
    }
    return nullptr;
}

// Bullet asks the filter when a pair forms and then keeps the pair, so each object is taken out
// and put back to have its pairs judged again.
void WorldState::RefreshFilters() {
    filtersDirty = false;
    for (const auto& record : colliders) {
        UpdateLink(*record);
        if (record->object) {
            Readd(*record->object);
        }
    }
    for (const auto& body : bodies) {
        if (body->rigid) {
            UpdateBodyLink(*body);
            Readd(*body->rigid);
        }
    }
}

// A collider without a body is static. One on a kinematic body, or a trigger on a dynamic one,
// gets its own object that follows the transform. Only solids of a dynamic body become part of the
// body's shape.
Placement WorldState::WantedPlacement(const ColliderRecord& record) {
    if (!record.body) {
        return Placement::Static;
    }
    if (record.body->body->kinematic_ || record.collider->IsTrigger()) {
        return Placement::Follow;
    }
    return Placement::BodyShape;
}

void WorldState::SyncCollider(ColliderRecord& record) {
    const SceneObject& object = *record.sceneObject;
    const Transform& transform = object.GetTransform();
    // Most colliders neither move nor change from one step to the next.
    const bool ownObject = record.placement == Placement::Static || record.placement == Placement::Follow;
    if (ownObject && !record.dirty && object.Layer() == record.layer &&
        transform.PoseVersion() == record.poseVersion) {
        return;
    }
    if (record.placement == Placement::None) {
        SetOwner(record, FindOwner(object));
    }
    if (object.Layer() != record.layer) {
        record.dirty = true;
    }
    if (record.placement == Placement::BodyShape && !record.dirty) {
        const Transform& bodyTransform = record.body->body->GetTransform();
        const uint64_t version =
            &bodyTransform == &transform ? 0 : transform.PoseVersion() - bodyTransform.PoseVersion();
        if (version != record.poseVersion) {
            // Moved within its body, or out of it.
            SetOwner(record, FindOwner(object));
            record.dirty = true;
        } else if (AbsoluteScale(transform) != record.scale) {
            record.dirty = true;
        }
    } else if (record.placement != Placement::None && !record.dirty) {
        const uint64_t version = transform.PoseVersion();
        if (version == record.poseVersion) {
            return;
        }
        if (!record.body || &record.body->body->GetSceneObject() != &object) {
            SetOwner(record, FindOwner(object));  // it may have been reparented
        }
        const ColliderWorld placed = WorldOf(*record.collider);
        if (!record.dirty) {
            if (SameAxes(placed.axes, record.axes)) {
                MoveObject(record, placed.pose, version);
            } else {
                Reshape(record, placed.pose, placed.axes, version);
            }
            return;
        }
    }
    if (!record.dirty) {
        return;
    }
    Unplace(record);
    record.layer = object.Layer();
    record.scale = AbsoluteScale(transform);
    record.shape = MakeShape(record.collider->ScaledShape(record.scale));
    record.shape->setUserPointer(&record);
    UpdateLink(record);
    record.dirty = false;
    const Placement placement = WantedPlacement(record);
    if (placement == Placement::BodyShape) {
        const Transform& bodyTransform = record.body->body->GetTransform();
        record.poseVersion =
            &bodyTransform == &transform ? 0 : transform.PoseVersion() - bodyTransform.PoseVersion();
        record.placement = Placement::BodyShape;
        record.body->dirty = true;
        return;
    }
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, record.shape.get());
    info.m_friction = std::sqrt(std::max(record.collider->Friction(), 0.0f));
    info.m_restitution = std::sqrt(std::clamp(record.collider->Bounciness(), 0.0f, 1.0f));
    record.object = std::make_unique<btRigidBody>(info);
    int flags = record.object->getCollisionFlags();
    if (placement == Placement::Follow) {
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (record.link.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    record.object->setCollisionFlags(flags);
    record.object->setUserPointer(&record.link);
    const ColliderWorld placed = WorldOf(*record.collider);
    record.axes = placed.axes;
    record.object->setWorldTransform(placed.pose);
    record.object->setInterpolationWorldTransform(placed.pose);
    world.addRigidBody(record.object.get());
    record.placement = placement;
    record.poseVersion = transform.PoseVersion();
}

void WorldState::Reshape(ColliderRecord& record, const btTransform& pose, const Vec3& axes,
                         uint64_t version) {
    // Plates and limbs swell for many steps in a row: the object keeps its place in the world and
    // its pairs, and only the contacts worked out for the old size go.
    record.scale = AbsoluteScale(record.collider->GetTransform());
    std::unique_ptr<btCollisionShape> shape = MakeShape(record.collider->ScaledShape(record.scale));
    shape->setUserPointer(&record);
    record.object->setCollisionShape(shape.get());
    world.getPairCache()->cleanProxyFromPairs(record.object->getBroadphaseHandle(), &dispatcher);
    record.shape = std::move(shape);
    record.axes = axes;
    record.poseVersion = version;
    // Like a collider built anew, it lands where it is without sweeping there.
    record.object->setWorldTransform(pose);
    record.object->setInterpolationWorldTransform(pose);
    world.updateSingleAabb(record.object.get());
    if (record.placement == Placement::Follow) {
        record.object->activate(true);
    }
}

void WorldState::MoveObject(ColliderRecord& record, const btTransform& pose, uint64_t version) {
    record.object->setWorldTransform(pose);
    record.poseVersion = version;
    if (record.placement == Placement::Static) {
        record.object->setInterpolationWorldTransform(pose);
        world.updateSingleAabb(record.object.get());
        return;
    }
    // A kinematic object that has been still long enough sleeps; moving it wakes it.
    record.object->activate(true);
    if (!record.body->swept) {
        // Moved by its transform rather than MovePosition: a teleport, which pushes nothing.
        record.object->setInterpolationWorldTransform(pose);
    }
}

// Prepares a dynamic body for the simulation: rebuilds it if dirty, carries over a teleport of its
// transform, and turns the gathered forces into a velocity.
void WorldState::SyncBody(BodyRecord& body, float dt) {
    RigidBody& component = *body.body;
    const Transform& transform = component.GetTransform();
    if (body.dirty || !body.rigid) {
        TearDown(body);
        BuildBody(body, dt);
    } else if (transform.PoseVersion() != body.poseVersion) {
        // Bullet's pose is that of the centre of mass, which is the object's pose times
        // centerOfMass; WriteBack undoes this.
        const btTransform pose = ObjectPose(transform) * body.centerOfMass;
        body.rigid->setWorldTransform(pose);
        body.rigid->setInterpolationWorldTransform(pose);
        body.poseVersion = transform.PoseVersion();
        // A body that fell asleep may have lost its support at the new place.
        component.wake_ = true;
    }
    btRigidBody& rigid = *body.rigid;
    const float inverseMass = 1.0f / component.mass_;
    // For a mass of 2 and a step of 0.02, a vector of 10 adds 0.1 as a force, 0.2 as an
    // acceleration, 5 as an impulse and 10 as a velocity change.
    const Vec3 velocity = component.velocity_ +
                          (component.force_ * inverseMass + component.acceleration_) * dt +
                          component.impulse_ * inverseMass + component.velocityChange_;
    const Vec3 spin = FromBullet(rigid.getInvInertiaTensorWorld() *
                                 ToBullet(component.torque_ * dt + component.angularImpulse_)) +
                      component.angularAcceleration_ * dt + component.angularVelocityChange_;
    // Read before the forces are cleared, or a push would never wake the body.
    const bool pushed = component.HasForces();
    component.ClearForces();
    // Bullet's axis factors limit the impulses it applies, not a velocity set directly, so the
    // frozen axes are masked here as well.
    rigid.setLinearVelocity(ToBullet(Masked(velocity, component.freezePosition_)));
    rigid.setAngularVelocity(ToBullet(Masked(component.angularVelocity_ + spin, component.freezeRotation_)));
    // Setting a velocity does not wake a body in Bullet, so one at rest stays asleep until
    // something asks for it.
    if (component.wake_ || pushed) {
        rigid.activate(true);
        component.wake_ = false;
    }
}

// Builds the Bullet body from the solids placed on it. A lone solid on the body's own object is
// used as it is; otherwise the solids become children of a compound, whose frame is moved to the
// centre of mass. A body without solids gets an empty compound and meets nothing, but still moves.
void WorldState::BuildBody(BodyRecord& body, float dt) {
    RigidBody& component = *body.body;
    const Transform& transform = component.GetTransform();
    const btTransform objectPose = ObjectPose(transform);
    body.shapes.clear();
    for (ColliderRecord* member : body.members) {
        if (member->placement == Placement::BodyShape) {
            body.shapes.push_back(member);
        }
    }
    const btScalar mass = component.mass_;
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = nullptr;
    float friction = 0.0f;
    float bounciness = 0.0f;
    for (const ColliderRecord* solid : body.shapes) {
        // The body has one friction and one bounciness, the mean of its solids: 0.2 and 0.6 give
        // 0.4. Without solids the loop does not run and both stay 0.
        friction += solid->collider->Friction() / float(body.shapes.size());
        bounciness += solid->collider->Bounciness() / float(body.shapes.size());
    }
    if (body.shapes.size() == 1 &&
        &body.shapes.front()->collider->GetSceneObject() == &component.GetSceneObject()) {
        // One solid on the body's own object: its shape is the body's, centred on it.
        const ColliderRecord& solid = *body.shapes.front();
        body.centerOfMass.setIdentity();
        // The shape is centred on its own origin, so the collider's scaled centre is the centre of
        // mass and no turn is needed.
        body.centerOfMass.setOrigin(ToBullet(solid.collider->Center() * transform.LossyScale()));
        shape = solid.shape.get();
        shape->calculateLocalInertia(mass, inertia);
    } else {
        body.compound = std::make_unique<btCompoundShape>(true, int(body.shapes.size()));
        const btTransform toObject = objectPose.inverse();
        std::vector<btScalar> masses;
        float volume = 0.0f;
        for (const ColliderRecord* solid : body.shapes) {
            body.compound->addChildShape(toObject * WorldOf(*solid->collider).pose, solid->shape.get());
            // Holds volumes at first; the loop below turns them into masses.
            masses.push_back(Volume(solid->collider->ScaledShape(solid->scale)));
            volume += float(masses.back());
        }
        if (body.shapes.empty()) {
            body.centerOfMass.setIdentity();
            // The same about every axis, as there is no shape to tell them apart: a mass of 2
            // gives 0.2.
            inertia = btVector3(1, 1, 1) * (EmptyBodyInertia * mass);
        } else {
            for (btScalar& share : masses) {
                // Mass is shared out by volume: a mass of 6 over volumes 1 and 2 gives 2 and 4. If
                // the volumes add up to nothing, the shares are equal.
                share = volume > 0.0f ? mass * share / volume : mass / btScalar(masses.size());
            }
            // Bullet wants the body frame on the principal axes through the centre of mass.
            btTransform principal;
            body.compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
            const btTransform fromPrincipal = principal.inverse();
            for (int i = 0; i < body.compound->getNumChildShapes(); ++i) {
                // The children are restated in the new frame, so that they stay where they were in
                // the world. Passing false puts off the bounds, which are worked out once after
                // the loop.
                body.compound->updateChildTransform(i, fromPrincipal * body.compound->getChildTransform(i),
                                                    false);
            }
            body.compound->recalculateLocalAabb();
            body.centerOfMass = principal;
        }
        shape = body.compound.get();
    }
    // Bullet reads an inertia of 0 as an axis that cannot turn, so each gets a tiny positive
    // value.
    inertia.setMax(btVector3(SIMD_EPSILON, SIMD_EPSILON, SIMD_EPSILON));

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_linearDamping = DragToDamping(component.drag_, dt);
    info.m_angularDamping = DragToDamping(component.angularDrag_, dt);
    info.m_friction = std::sqrt(std::max(friction, 0.0f));
    info.m_restitution = std::sqrt(std::clamp(bounciness, 0.0f, 1.0f));
    info.m_linearSleepingThreshold = SleepLinearSpeed;
    info.m_angularSleepingThreshold = SleepAngularSpeed;
    body.rigid = std::make_unique<btRigidBody>(info);
    const btTransform pose = objectPose * body.centerOfMass;
    body.rigid->setWorldTransform(pose);
    body.rigid->setInterpolationWorldTransform(pose);
    body.rigid->setLinearFactor(AxisFactors(component.freezePosition_));
    body.rigid->setAngularFactor(AxisFactors(component.freezeRotation_));
    if (!component.useGravity_) {
        // Must be set before the body is added, since adding it gives it the world's gravity.
        body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    if (component.detection_ == CollisionDetection::Continuous) {
        btVector3 min;
        btVector3 max;
        shape->getAabb(btTransform::getIdentity(), min, max);
        // Half the thinnest side of the bounds. A slab 0.2 thick gives 0.1, so it is swept with a
        // sphere of radius 0.05 once it moves more than 0.05 in a step.
        const btScalar size = std::max<btScalar>((max - min).minAxis() * btScalar(0.5), MinExtent);
        body.rigid->setCcdMotionThreshold(size * btScalar(0.5));
        body.rigid->setCcdSweptSphereRadius(size * btScalar(0.5));
    }
    UpdateBodyLink(body);
    body.rigid->setUserPointer(&body.link);
    world.addRigidBody(body.rigid.get());
    // Without this the next SyncBody would take the current pose for a teleport.
    body.poseVersion = transform.PoseVersion();
    body.dirty = false;
}

// Joins the layers of the solids, and the layers they meet, into one link for the broadphase.
// Without solids both masks are 0 and the filter turns down the pairs it judges by layer.
void WorldState::UpdateBodyLink(BodyRecord& body) {
    body.link = ObjectLink{nullptr, &body, 0, 0, false, true};
    for (const ColliderRecord* solid : body.shapes) {
        body.link.layers |= LayerBit(solid->layer);
        body.link.meets |= Meets(solid->layer);
    }
}

void WorldState::UpdateLink(ColliderRecord& record) {
    record.link = ObjectLink{
        &record, record.body, LayerBit(record.layer), Meets(record.layer), record.collider->IsTrigger(),
        false};
}

// Takes the collider out of the simulation but keeps its record. A solid of a dynamic body cannot
// be taken out alone, so the whole body goes and SyncBody builds it again from the members placed
// by then.
void WorldState::Unplace(ColliderRecord& record) {
    if (record.object) {
        world.removeRigidBody(record.object.get());
        record.object.reset();
    }
    if (record.placement == Placement::BodyShape) {
        record.placement = Placement::None;
        TearDown(*record.body);
    }
    record.placement = Placement::None;
}

// Frees the Bullet body and leaves it dirty. Its velocity lives on in the RigidBody, where
// WriteBack put it, so a rebuild does not stop the motion.
void WorldState::TearDown(BodyRecord& body) {
    if (body.rigid) {
        // Constraints point to the body, so they are released first; SyncJoints makes them again.
        for (const auto& joint : joints) {
            if (joint->a == body.rigid.get() || joint->b == body.rigid.get()) {
                Release(*joint);
            }
        }
        world.removeRigidBody(body.rigid.get());
        body.rigid.reset();
    }
    body.compound.reset();
    body.shapes.clear();
    body.dirty = true;
}

void WorldState::Readd(btRigidBody& object) {
    world.removeRigidBody(&object);
    world.addRigidBody(&object);
}

void WorldState::WriteBack() {
    // Parents first: a child's world pose is written against its parent's new one.
    if (moved.size() > 1) {
        std::vector<std::pair<int, BodyRecord*>> byDepth;
        for (BodyRecord* body : moved) {
            byDepth.emplace_back(Depth(body->body->GetTransform()), body);
        }
        std::ranges::stable_sort(byDepth, {}, &std::pair<int, BodyRecord*>::first);
        std::ranges::transform(byDepth, moved.begin(), &std::pair<int, BodyRecord*>::second);
    }
    for (BodyRecord* body : moved) {
        // Goes back from the centre of mass to the object's own pose.
        const btTransform pose = body->rigid->getWorldTransform() * body->centerOfMass.inverse();
        Transform& transform = body->body->GetTransform();
        Vec3 position = FromBullet(pose.getOrigin());
        // A body below another keeps its place on its frozen axes as its parent carries it.
        const glm::bvec3 frozen = body->body->freezePosition_;
        if (transform.Parent() && glm::any(frozen)) {
            // The parent has already been written, so this is where it has carried the body in
            // this step.
            const Vec3 carried = transform.Position();
            position = {frozen.x ? carried.x : position.x, frozen.y ? carried.y : position.y,
                        frozen.z ? carried.z : position.z};
        }
        transform.SetPositionAndRotation(position, FromBullet(pose.getRotation()));
    }
    for (BodyRecord* body : moved) {
        // Recorded after the writing, so that SyncBody sees only moves made by other code.
        body->poseVersion = body->body->GetTransform().PoseVersion();
    }
    // Runs over the sleeping bodies too. A kinematic body has no Bullet body and keeps the
    // velocity last set.
    for (const auto& body : bodies) {
        if (body->rigid) {
            body->body->velocity_ = FromBullet(body->rigid->getLinearVelocity());
            body->body->angularVelocity_ = FromBullet(body->rigid->getAngularVelocity());
        }
    }
}

void WorldState::WakeAgainstDynamic(const ObjectLink& a, const ObjectLink& b) {
    // Bullet keeps a dynamic body awake while an awake solid kinematic one lies against it; a
    // kinematic body that could sleep there would let it doze off, so it stays up as well.
    const auto solidKinematic = [](const ObjectLink& link) {
        return link.collider && link.body && !link.dynamic && !link.trigger;
    };
    if (solidKinematic(a) && b.dynamic) {
        a.collider->object->activate(true);
    } else if (solidKinematic(b) && a.dynamic) {
        b.collider->object->activate(true);
    }
}

void WorldState::FindPairs() {
    found.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const ObjectLink& a = *LinkOf(manifold.getBody0());
        const ObjectLink& b = *LinkOf(manifold.getBody1());
        WakeAgainstDynamic(a, b);
        if ((!a.trigger && !b.trigger) || manifold.getNumContacts() == 0) {
            continue;
        }
        if (a.collider && b.collider) {
            if (Penetrates(manifold)) {
                found.push_back(MakePair(*a.collider, *b.collider));
            }
            continue;
        }
        // A trigger against the solids of a dynamic body.
        const bool firstIsTrigger = a.collider != nullptr;
        ColliderRecord& trigger = *(firstIsTrigger ? a : b).collider;
        const BodyRecord& body = *(firstIsTrigger ? b : a).body;
        if (body.shapes.size() == 1) {
            if ((trigger.link.meets & LayerBit(body.shapes.front()->layer)) != 0 && Penetrates(manifold)) {
                found.push_back(MakePair(trigger, *body.shapes.front()));
            }
            continue;
        }
        // Several solids share the body's manifold; ask which of them the trigger overlaps.
        BodyContacts contacts(trigger, *body.rigid, found);
        world.contactPairTest(trigger.object.get(), body.rigid.get(), contacts);
    }
    std::ranges::sort(found, {}, &FoundPair::key);
    const auto [first, last] = std::ranges::unique(found, {}, &FoundPair::key);
    found.erase(first, last);
}

void WorldState::DeliverContacts() {
    const bool unchanged = found.size() == contacts.size() &&
                           std::ranges::equal(found, contacts, {}, &FoundPair::key, &Contact::key);
    if (unchanged && pendingExits.empty()) {
        return;
    }
    std::vector<Contact> exits;
    std::vector<Contact> enters;
    std::vector<Contact> kept;
    kept.reserve(contacts.size());
    size_t i = 0;
    size_t j = 0;
    while (i < contacts.size() || j < found.size()) {
        if (j == found.size() || (i < contacts.size() && contacts[i].key < found[j].key)) {
            CountContact(contacts[i], -1);
            exits.push_back(std::move(contacts[i++]));
        } else if (i == contacts.size() || found[j].key < contacts[i].key) {
            const FoundPair& pair = found[j++];
            enters.push_back(Contact{pair.key, pair.a->id, pair.b->id, Ref<Collider>(pair.a->collider),
                                     Ref<Collider>(pair.b->collider)});
        } else {
            kept.push_back(std::move(contacts[i++]));
            ++j;
        }
    }
    contacts = std::move(kept);
    found.clear();

    // Handlers may end or start colliders; every event checks that both sides are still there.
    DeliverPendingExits();
    for (const Contact& exit : exits) {
        Deliver(exit, false);
    }
    for (Contact& enter : enters) {
        if (!Registered(enter.a, enter.idA) || !Registered(enter.b, enter.idB)) {
            continue;
        }
        const auto at = std::ranges::lower_bound(contacts, enter.key, {}, &Contact::key);
        contacts.insert(at, enter);
        CountContact(enter, 1);
        Deliver(enter, true);
    }
    DeliverPendingExits();
}

void WorldState::DeliverPendingExits() {
    // Handlers may queue more exits, so each batch is moved out before it is read and the loop
    // goes on until none are left.
    while (!pendingExits.empty()) {
        const std::vector<Contact> batch = std::move(pendingExits);
        pendingExits.clear();
        for (const Contact& exit : batch) {
            Deliver(exit, false);
        }
    }
}

void WorldState::FlushExits(Collider& collider) {
    if (pendingExits.empty()) {
        return;
    }
    std::vector<Contact> mine;
    MoveContacts(pendingExits, mine, [&](const Contact& contact) {
        return contact.a.Get() == &collider || contact.b.Get() == &collider;
    });
    for (const Contact& exit : mine) {
        Deliver(exit, false);
    }
}

void WorldState::CountContact(const Contact& contact, int change) {
    for (const auto& [collider, id] :
         {std::pair{contact.a, contact.idA}, std::pair{contact.b, contact.idB}}) {
        if (Registered(collider, id)) {
            collider->record_->contactCount += change;
        }
    }
}

void WorldState::EndContacts(ColliderRecord& record) {
    if (record.contactCount == 0) {
        return;
    }
    const size_t kept = contacts.size();
    MoveContacts(contacts, pendingExits, [&](const Contact& contact) {
        return contact.idA == record.id || contact.idB == record.id;
    });
    // Both sides of each ended pair are one pair lighter; the record's own count ends at 0.
    for (size_t i = pendingExits.size() - (kept - contacts.size()); i < pendingExits.size(); ++i) {
        CountContact(pendingExits[i], -1);
    }
}

}  // namespace engine::detail
