// A course-sized world stepped through the engine's physics layer against raw Bullet stepping the
// same bodies with the same trigger reporting: one dynamic runner whose velocity is set every
// step, 40 kinematic plates carried on its bar, 200 static colliders (floor tiles and posts) and
// 100 trigger gates across the track. The figures are the median, over batches of steps, of the
// engine's time over Bullet's, and the engine's median time per step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"

namespace {

constexpr float Step = 0.02f;
constexpr float RunSpeed = 8.0f;
constexpr int Tiles = 100;
constexpr float TileLength = 10.0f;
// 980, two tiles short of the floor's end at 1000, so the runner is sent back while there is still
// floor under it.
constexpr float CourseEnd = Tiles * TileLength - 20.0f;
constexpr int PlatesPerSide = 20;
constexpr float BarHeight = 1.2f;
constexpr float BarForward = 0.3f;
constexpr int GroundLayer = 8;
constexpr int PlayerLayer = 9;
constexpr int PlateLayer = 13;
constexpr int GateLayer = 14;

// A centre and full edge lengths; Bullet's box shape takes half lengths, so RawCourse halves them.
struct Box {
    engine::Vec3 position;
    engine::Vec3 size;
};

// Tiles lie end to end: tile 0 is centred at z 5 and covers 0 to 10. Their tops are at y 0, where
// the runner's feet are.
std::vector<Box> Tile() {
    std::vector<Box> tiles;
    for (int i = 0; i < Tiles; ++i) {
        tiles.push_back({{0, -0.5f, TileLength * float(i) + TileLength / 2}, {8, 1, TileLength}});
    }
    return tiles;
}

// Posts alternate between the track's edges at x -4 and 4. They reach in to 3.75 while the plates
// reach out to 3.13, so they load the world without stopping the runner.
std::vector<Box> Posts() {
    std::vector<Box> posts;
    for (int i = 0; i < Tiles; ++i) {
        posts.push_back({{i % 2 == 0 ? -4.0f : 4.0f, 1, TileLength * float(i)}, {0.5f, 2, 0.5f}});
    }
    return posts;
}

// Each gate spans x -3.5 to 3.5 and y 0 to 3, so the runner and every plate pass through it. It is
// 0.5 deep against 0.16 travelled per step, so it can't be jumped over between two steps.
std::vector<Box> Gates() {
    std::vector<Box> gates;
    for (int i = 0; i < Tiles; ++i) {
        gates.push_back({{0, 1.5f, TileLength * float(i) + 7}, {7, 3, 0.5f}});
    }
    return gates;
}

// The first twenty indices go left and the rest right, counting outwards: 0 is at -0.8, 19 at
// -3.08, 20 at 0.8 and 39 at 3.08. With plates 0.1 wide, the 0.12 spacing leaves a gap of 0.02.
float PlateX(int index) {
    const float offset = 0.8f + 0.12f * float(index % PlatesPerSide);
    return index < PlatesPerSide ? -offset : offset;
}

const engine::Vec3 PlateSize{0.1f, 0.5f, 0.5f};

// Counts what a gate hears, as a game behaviour would react to it.
struct GateCounter : engine::Behaviour {
    // Enters and exits go into one sum, matching heard_ in RawCourse, which counts each change of
    // a pair once.
    int64_t heard = 0;
    void OnTriggerEnter(engine::Collider&) override { ++heard; }
    void OnTriggerExit(engine::Collider&) override { ++heard; }
};

// The course built from scene objects and stepped through the engine's physics world.
class EngineCourse {
public:
    EngineCourse() : scene_(runtime_.Scenes().CreateScene("Course")), physics_(runtime_.Physics()) {
        for (const Box& tile : Tile()) {
            AddBox(tile, GroundLayer, false);
        }
        for (const Box& post : Posts()) {
            AddBox(post, 0, false);
        }
        for (const Box& gate : Gates()) {
            counters_.push_back(&AddBox(gate, GateLayer, true).AddComponent<GateCounter>());
        }
        runner_.SetLayer(PlayerLayer);
        runner_.GetTransform().SetPosition({0, 0, 1});
        auto& capsule = runner_.AddComponent<engine::CapsuleCollider>(0.3f, 1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        capsule.SetFriction(0.0f);
        // Keeps the capsule upright, as the zero angular factor does in RawCourse.
        body_.SetFreezeRotation({true, true, true});
        engine::SceneObject& bar = runner_.CreateChild("Bar");
        bar.GetTransform().SetLocalPosition({0, BarHeight, BarForward});
        for (int i = 0; i < 2 * PlatesPerSide; ++i) {
            engine::SceneObject& plate = bar.CreateChild("Plate");
            plate.SetLayer(PlateLayer);
            plate.GetTransform().SetLocalPosition({PlateX(i), 0, 0});
            plate.AddComponent<engine::BoxCollider>(PlateSize);
            // Kinematic, so the plates go where the bar carries them instead of falling under
            // gravity.
            plate.AddComponent<engine::RigidBody>().SetKinematic(true);
        }
    }

    // Sends the runner back to the start once it is past the end, then sets its velocity afresh,
    // which also wipes out the fall speed that gravity added. At 8 units a second a step covers
    // 0.16, so a lap takes about 6100 steps.
    void StepOnce() {
        if (runner_.GetTransform().Position().z > CourseEnd) {
            runner_.GetTransform().SetPosition({0, 0, 1});
        }
        body_.SetVelocity({0, 0, RunSpeed});
        physics_.FixedStep(Step);
    }

    int64_t Heard() const {
        int64_t heard = 0;
        for (const GateCounter* counter : counters_) {
            heard += counter->heard;
        }
        return heard;
    }

private:
    engine::SceneObject& AddBox(const Box& box, int layer, bool trigger) {
        engine::SceneObject& object = scene_.CreateObject("Box");
        object.SetLayer(layer);
        object.GetTransform().SetPosition(box.position);
        object.AddComponent<engine::BoxCollider>(box.size).SetTrigger(trigger);
        return object;
    }

    // The order of these members matters: runner_ and body_ are made by their initialisers from
    // scene_, which comes from runtime_, before the constructor's body runs.
    engine::Runtime runtime_;
    engine::Scene& scene_;
    engine::PhysicsWorld& physics_;
    engine::SceneObject& runner_ = scene_.CreateObject("Runner");
    engine::RigidBody& body_ = runner_.AddComponent<engine::RigidBody>();
    std::vector<GateCounter*> counters_;
};

// The same world in Bullet directly, with the filtering, plate carrying and trigger bookkeeping
// the engine does for it.
class RawCourse {
public:
    RawCourse() {
        // Bullet then refreshes bounding boxes only for active bodies, so the tiles, posts and
        // gates cost nothing here in each step. Their boxes are set when they are added, which is
        // why AddStatic places a body first.
        world_.setForceUpdateAllAabbs(false);
        world_.setGravity(btVector3(0, btScalar(-9.81), 0));
        for (const Box& tile : Tile()) {
            AddStatic(tile, false);
        }
        for (const Box& post : Posts()) {
            AddStatic(post, false);
        }
        for (const Box& gate : Gates()) {
            AddStatic(gate, true);
        }
        // Bullet's capsule height leaves out the round ends: 1.2 plus twice 0.3 is 1.8 in all.
        // With its centre at 0.9 the capsule just touches the floor.
        shapes_.push_back(std::make_unique<btCapsuleShape>(btScalar(0.3), btScalar(1.2)));
        btVector3 inertia;
        shapes_.back()->calculateLocalInertia(1, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shapes_.back().get(), inertia);
        info.m_friction = 0;
        info.m_linearSleepingThreshold = btScalar(0.1);
        info.m_angularSleepingThreshold = btScalar(0.1);
        runner_ = Keep(std::make_unique<btRigidBody>(info));
        runner_->setAngularFactor(0);
        Place(*runner_, btVector3(0, 0.9f, 1));
        // Bullet lets two bodies collide only if each one's mask holds the other's group. The
        // runner's mask lacks Carried, so the plates can't push it even though their own mask
        // names Solid.
        world_.addRigidBody(runner_, Solid, Solid | Fixed | Trigger);
        // One shape serves all the plates. It stays the last entry of shapes_ throughout the loop,
        // which reads it through back().
        shapes_.push_back(
            std::make_unique<btBoxShape>(btVector3(PlateSize.x / 2, PlateSize.y / 2, PlateSize.z / 2)));
        for (int i = 0; i < 2 * PlatesPerSide; ++i) {
            btRigidBody::btRigidBodyConstructionInfo plateInfo(0, nullptr, shapes_.back().get());
            btRigidBody* plate = Keep(std::make_unique<btRigidBody>(plateInfo));
            // A mass of zero has made the body static. The static flag has to go before the body
            // is added, or the world would treat it as one that never moves.
            plate->setCollisionFlags((plate->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            world_.addRigidBody(plate, Carried, Solid | Trigger);
            // Bullet would otherwise put a plate to sleep, and a sleeping plate's bounding box
            // would no longer follow it.
            plate->setActivationState(DISABLE_DEACTIVATION);
            plates_.push_back(plate);
        }
        CarryPlates();
    }

    // Members are destroyed in reverse order, so the bodies go before the world; taken out here,
    // they leave it no pointers to freed memory.
    ~RawCourse() {
        for (const auto& body : bodies_) {
            world_.removeRigidBody(body.get());
        }
    }

    void StepOnce() {
        if (runner_->getWorldTransform().getOrigin().z() > CourseEnd) {
            Place(*runner_, btVector3(0, 0.9f, 1));
        }
        runner_->setLinearVelocity(btVector3(0, 0, RunSpeed));
        // Setting a velocity doesn't wake a body in Bullet, and a sleeping one would not move.
        runner_->activate(true);
        // Done before the step, so that the plates' contacts are found where the runner now
        // stands.
        CarryPlates();
        // Zero substeps makes Bullet advance once by exactly the time given, with no leftover
        // carried into the next call.
        world_.stepSimulation(Step, 0, Step);
        ReportTriggers();
    }

    int64_t Heard() const { return heard_; }

private:
    // Single bits, so that they can be joined into collision masks.
    enum Group { Solid = 1, Fixed = 2, Trigger = 4, Carried = 8 };

    // Takes ownership and numbers the body from 1; ReportTriggers names pairs by these numbers.
    // The returned pointer stays valid as bodies_ grows, since only the owning pointers are moved.
    btRigidBody* Keep(std::unique_ptr<btRigidBody> body) {
        bodies_.push_back(std::move(body));
        bodies_.back()->setUserIndex(int(bodies_.size()));
        return bodies_.back().get();
    }

    static void Place(btRigidBody& body, const btVector3& position) {
        const btTransform pose(btQuaternion::getIdentity(), position);
        body.setWorldTransform(pose);
        // Set along with the real pose, so that the two agree after a jump.
        body.setInterpolationWorldTransform(pose);
    }

    void AddStatic(const Box& box, bool trigger) {
        shapes_.push_back(
            std::make_unique<btBoxShape>(btVector3(box.size.x / 2, box.size.y / 2, box.size.z / 2)));
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shapes_.back().get());
        info.m_friction = btScalar(0.77);
        btRigidBody* body = Keep(std::make_unique<btRigidBody>(info));
        Place(*body, btVector3(box.position.x, box.position.y, box.position.z));
        if (trigger) {
            // Contacts with a gate are still found but don't push anything. ReportTriggers tells
            // gates by this same flag.
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world_.addRigidBody(body, Trigger, Solid | Carried);
        } else {
            world_.addRigidBody(body, Fixed, Solid);
        }
    }

    // The plates follow the runner's pose, as children of its bar.
    void CarryPlates() {
        const btTransform runner = runner_->getWorldTransform();
        for (size_t i = 0; i < plates_.size(); ++i) {
            // The bar's height is measured from the feet but the body's origin is at 0.9, so the
            // plates sit 0.3 above that origin.
            const btVector3 local(PlateX(int(i)), BarHeight - 0.9f, BarForward);
            const btTransform pose(runner.getRotation(), runner * local);
            plates_[i]->setWorldTransform(pose);
            plates_[i]->setInterpolationWorldTransform(pose);
        }
    }

    // Collects the pairs that overlap a trigger after this step and compares them with the last
    // step's. A pair in just one of the two lists has entered or left: going from {A, B} to {B, C}
    // adds 2, for A leaving and C entering.
    void ReportTriggers() {
        current_.clear();
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
            const btCollisionObject* a = manifold.getBody0();
            const btCollisionObject* b = manifold.getBody1();
            // Both bodies push back, so this is an ordinary contact, such as the runner on the
            // floor.
            if (a->hasContactResponse() && b->hasContactResponse()) {
                continue;
            }
            for (int p = 0; p < manifold.getNumContacts(); ++p) {
                // Bullet also keeps contact points for shapes that are merely close; a negative
                // distance means real overlap. One such point settles the pair.
                if (manifold.getContactPoint(p).getDistance() < 0) {
                    const auto ia = uint32_t(a->getUserIndex());
                    const auto ib = uint32_t(b->getUserIndex());
                    // The smaller number goes in the upper 32 bits, so bodies 3 and 7 give the
                    // same key whichever comes first in the manifold.
                    current_.push_back((uint64_t(std::min(ia, ib)) << 32) | std::max(ia, ib));
                    break;
                }
            }
        }
        // set_symmetric_difference needs both lists sorted, and a repeated key would be counted as
        // an extra change.
        std::sort(current_.begin(), current_.end());
        current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
        changed_.clear();
        std::set_symmetric_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                                      std::back_inserter(changed_));
        heard_ += int64_t(changed_.size());
        // Keeps this step's pairs for the next comparison and hands the old buffer back for reuse
        // without a new allocation.
        previous_.swap(current_);
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Built from the addresses of the four members above, so it has to be declared after them and
    // is destroyed before them.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    btRigidBody* runner_ = nullptr;
    std::vector<btRigidBody*> plates_;
    std::vector<uint64_t> current_;
    std::vector<uint64_t> previous_;
    std::vector<uint64_t> changed_;
    int64_t heard_ = 0;
};

// Per batch of steps: the engine's time over raw Bullet's, and the engine's time per step.
struct Measurements {
    std::vector<double> ratios;
    std::vector<double> engineStepMicroseconds;
    int64_t engineEvents = 0;
    int64_t rawEvents = 0;
};
Measurements measured;

// One second of game time, in which the runner covers 8 units. Gates are 10 apart, so some batches
// meet one and others don't.
constexpr int StepsPerBatch = 50;

// Wall time in seconds for a whole batch, so that reading the clock weighs little against the
// steps themselves.
template <class Course>
double TimeBatch(Course& course) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < StepsPerBatch; ++i) {
        course.StepOnce();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both worlds in one run, batch by batch and taking turns to go first, so that the load of the
// machine weighs on both alike.
void BM_LayerVsRawBullet(benchmark::State& state) {
    EngineCourse engineCourse;
    RawCourse rawCourse;
    // One untimed batch each, so that the first steps, which build the contact pairs and grow the
    // buffers, stay out of the figures.
    TimeBatch(engineCourse);
    TimeBatch(rawCourse);
    bool engineFirst = true;
    for (auto _ : state) {
        double engineSeconds = 0.0;
        double rawSeconds = 0.0;
        if (engineFirst) {
            engineSeconds = TimeBatch(engineCourse);
            rawSeconds = TimeBatch(rawCourse);
        } else {
            rawSeconds = TimeBatch(rawCourse);
            engineSeconds = TimeBatch(engineCourse);
        }
        engineFirst = !engineFirst;
        state.SetIterationTime(engineSeconds / StepsPerBatch);
        // Divides two batches timed one right after the other; 1.5 means that the engine took half
        // as long again as Bullet.
        measured.ratios.push_back(engineSeconds / rawSeconds);
        measured.engineStepMicroseconds.push_back(engineSeconds / StepsPerBatch * 1e6);
    }
    // These totals include the untimed batch, in both worlds alike.
    measured.engineEvents = engineCourse.Heard();
    measured.rawEvents = rawCourse.Heard();
    state.counters["events"] = benchmark::Counter(double(measured.engineEvents));
    state.counters["raw_events"] = benchmark::Counter(double(measured.rawEvents));
}

// 400 batches of 50 make 20000 timed steps, a little over three laps. The even number lets each
// world go first 200 times.
BENCHMARK(BM_LayerVsRawBullet)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

// Takes a copy, since nth_element reorders what it is given. For an even count it returns the
// upper of the two middle values.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (measured.ratios.empty()) {
        return 0;
    }
    // Printed next to each other to show whether both worlds did comparable trigger work, without
    // which the ratio would mean little.
    std::cout << "trigger events: engine " << measured.engineEvents << ", raw " << measured.rawEvents << "\n";
    std::cout << "figure physics_layer_vs_raw_bullet_ratio " << Median(measured.ratios) << " ratio"
              << std::endl;
    std::cout << "figure physics_step_us " << Median(measured.engineStepMicroseconds) << " us" << std::endl;
    return 0;
}
