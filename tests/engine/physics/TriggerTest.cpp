#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

// Moves its object along +z by a fixed amount every fixed update.
struct Conveyor : Behaviour {
    float step = 0.1f;
    void FixedUpdate() override { GetTransform().Translate({0, 0, step}); }
};

// Runs an action on the first trigger enter it hears.
struct OnEnter : Behaviour {
    std::function<void(Collider&)> action;
    void OnTriggerEnter(Collider& other) override {
        // Empties the member before the call, so a later enter finds nothing to run. The callable
        // lives on in a local, which lets it destroy the object that holds this component.
        if (auto run = std::exchange(action, nullptr)) {
            run(other);
        }
    }
};

class TriggerTest : public PhysicsTest {
protected:
    // A carrier without a body of its own carrying a kinematic plate beside it, as a barbell does.
    SceneObject& MakeCarriedPlate(const Vec3& start, int layer = 0) {
        SceneObject& carrier = scene.CreateObject("Carrier");
        carrier.GetTransform().SetPosition(start);
        carrier.AddComponent<Conveyor>();
        SceneObject& plate = carrier.CreateChild("Plate");
        plate.SetLayer(layer);
        // The plate rides 1.5 to the side of the carrier, so a volume meant to meet it has to
        // stand at the start's x + 1.5.
        plate.GetTransform().SetLocalPosition({1.5f, 0, 0});
        plate.AddComponent<BoxCollider>(Vec3{0.3f});
        plate.AddComponent<RigidBody>().SetKinematic(true);
        return plate;
    }
};

TEST_F(TriggerTest, AKinematicChildCarriedThroughAStaticVolumeEntersAndLeavesOnce) {
    // The volume spans z = 2.5 to 4.5 and the plate reaches 0.15 each way, so they touch from 2.35
    // to 4.65. At 0.1 per step the plate is at 4 after 40 steps, still inside, and at 8 after 80,
    // well past.
    SceneObject& volume = MakeTrigger("Volume", {1.5f, 0, 3.5f}, {1, 1, 2});
    auto& volumeLog = volume.AddComponent<TriggerLog>();
    SceneObject& plate = MakeCarriedPlate({0, 0, 0});
    auto& plateLog = plate.AddComponent<TriggerLog>();

    StepPhysics(40);
    EXPECT_EQ(volumeLog.events, (Events{"enter Plate"})) << "inside for many steps, entered once";
    StepPhysics(40);
    EXPECT_EQ(volumeLog.events, (Events{"enter Plate", "exit Plate"}));
    EXPECT_EQ(plateLog.events, (Events{"enter Volume", "exit Volume"}));
}

TEST_F(TriggerTest, TriggersReachTheBehavioursOfTheBodyThatOwnsTheCollider) {
    SceneObject& volume = MakeTrigger("Volume", {0, 0, 3}, Vec3{1.0f});
    auto& volumeLog = volume.AddComponent<TriggerLog>();
    SceneObject& runner = scene.CreateObject("Runner");
    auto& body = runner.AddComponent<RigidBody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 5});
    // Runner has no collider and hears the events because its body owns Hand's. Hand hears them as
    // the collider's own object.
    auto& runnerLog = runner.AddComponent<TriggerLog>();
    SceneObject& hand = runner.CreateChild("Hand");
    hand.AddComponent<SphereCollider>(0.2f);
    auto& handLog = hand.AddComponent<TriggerLog>();

    StepPhysics(50);
    EXPECT_EQ(runnerLog.events, (Events{"enter Volume", "exit Volume"}));
    EXPECT_EQ(handLog.events, (Events{"enter Volume", "exit Volume"}));
    EXPECT_EQ(volumeLog.events, (Events{"enter Hand", "exit Hand"}))
        << "the other side is the collider itself";
}

TEST_F(TriggerTest, TheLayerMatrixDecidesWhichLayersMeet) {
    // Switching the pair off in one order covers both, as the next line reads it with the layers
    // swapped.
    physics.SetLayerCollision(3, 4, false);
    EXPECT_FALSE(physics.LayersCollide(4, 3));
    EXPECT_TRUE(physics.LayersCollide(3, 3));
    EXPECT_FALSE(physics.LayersCollide(3, 40)) << "layers outside 0..31 meet nothing";

    struct Case {
        int volumeLayer;
        int plateLayer;
        bool meets;
    };
    for (const Case& c : {Case{3, 4, false}, Case{4, 3, false}, Case{3, 5, true}, Case{4, 4, true}}) {
        SCOPED_TRACE(::testing::Message() << "volume on " << c.volumeLayer << ", plate on " << c.plateLayer);
        // Objects of earlier cases stay in the scene, so each case gets its own place along x:
        // 340, 430, 350 and 440, at least 10 apart.
        const float x = 10.0f * float(c.volumeLayer * 10 + c.plateLayer);
        SceneObject& volume = MakeTrigger("Volume", {x + 1.5f, 0, 1}, Vec3{1.0f}, c.volumeLayer);
        auto& log = volume.AddComponent<TriggerLog>();
        MakeCarriedPlate({x, 0, 0}, c.plateLayer);
        // Five steps bring the plate's front to z = 0.5 + 0.15 = 0.65, inside a volume that begins
        // at 0.5.
        StepPhysics(5);
        EXPECT_EQ(log.events, c.meets ? Events{"enter Plate"} : Events{});
    }

    // Solids obey it too: a box on layer 4 falls through a floor on layer 3.
    MakeGround(3);
    // Falls about 5 units in 50 steps. A floor that held it would stop its centre at y = 0.5.
    SceneObject& box = MakeBox("Box", {0, 1, 0}, Vec3{1.0f}, 4);
    box.AddComponent<RigidBody>();
    StepPhysics(50);
    EXPECT_LT(box.GetTransform().Position().y, -1.0f);
}

TEST_F(TriggerTest, AMatrixChangeAppliesToObjectsAlreadyInTheWorld) {
    SceneObject& volume = MakeTrigger("Volume", {0, 0, 0}, Vec3{1.0f}, 3);
    auto& log = volume.AddComponent<TriggerLog>();
    SceneObject& ball = scene.CreateObject("Ball");
    ball.SetLayer(4);
    ball.AddComponent<SphereCollider>(0.2f);
    ball.AddComponent<RigidBody>().SetKinematic(true);
    StepPhysics(2);
    ASSERT_EQ(log.events, (Events{"enter Ball"}));

    // Nothing moves in this test, so the change of the matrix alone must end the contact and later
    // start it again.
    physics.SetLayerCollision(3, 4, false);
    StepPhysics(1);
    EXPECT_EQ(log.events, (Events{"enter Ball", "exit Ball"}));
    physics.SetLayerCollision(3, 4, true);
    StepPhysics(1);
    EXPECT_EQ(log.events, (Events{"enter Ball", "exit Ball", "enter Ball"}));
}

TEST_F(TriggerTest, ChangingLayersDuringPlayMovesAColliderBetweenMatrixRows) {
    physics.SetLayerCollision(3, 4, false);
    SceneObject& volume = MakeTrigger("Volume", {0, 0, 0}, Vec3{1.0f}, 3);
    auto& log = volume.AddComponent<TriggerLog>();
    SceneObject& ball = scene.CreateObject("Ball");
    ball.SetLayer(4);
    ball.AddComponent<SphereCollider>(0.2f);
    ball.AddComponent<RigidBody>().SetKinematic(true);
    StepPhysics(2);
    EXPECT_TRUE(log.events.empty());
    // Only layers 3 and 4 are kept apart, so on layer 5 the ball, which has been inside all along,
    // meets the volume.
    ball.SetLayer(5);
    StepPhysics(1);
    EXPECT_EQ(log.events, (Events{"enter Ball"}));
}

TEST_F(TriggerTest, DisablingAColliderInsideAVolumeExitsAndEnablingItEntersAgain) {
    SceneObject& volume = MakeTrigger("Volume", {0, 0, 0}, {2, 2, 2});
    auto& volumeLog = volume.AddComponent<TriggerLog>();
    SceneObject& ball = scene.CreateObject("Ball");
    auto& collider = ball.AddComponent<SphereCollider>(0.3f);
    ball.AddComponent<RigidBody>().SetKinematic(true);
    auto& ballLog = ball.AddComponent<TriggerLog>();
    StepPhysics(2);
    ASSERT_EQ(volumeLog.events, (Events{"enter Ball"}));

    collider.SetEnabled(false);
    StepPhysics(2);
    EXPECT_EQ(volumeLog.events, (Events{"enter Ball", "exit Ball"}));
    EXPECT_EQ(ballLog.events, (Events{"enter Volume", "exit Volume"})) << "its object is still live";

    collider.SetEnabled(true);
    StepPhysics(2);
    EXPECT_EQ(volumeLog.events, (Events{"enter Ball", "exit Ball", "enter Ball"}));

    // The volume still gets its exit, but the ball's own log stays at three entries: enter, exit,
    // enter.
    ball.SetActive(false);
    StepPhysics(1);
    EXPECT_EQ(volumeLog.events, (Events{"enter Ball", "exit Ball", "enter Ball", "exit Ball"}));
    EXPECT_EQ(ballLog.events.size(), 3u) << "a deactivated object hears nothing";
    ball.SetActive(true);
    StepPhysics(1);
    EXPECT_EQ(volumeLog.events.back(), "enter Ball");
}

TEST_F(TriggerTest, ADestroyedColliderTellsTheLiveSideItLeftWhileItStillExists) {
    SceneObject& volume = MakeTrigger("Volume", {0, 0, 0}, {2, 2, 2});
    auto& volumeLog = volume.AddComponent<TriggerLog>();
    SceneObject& ball = scene.CreateObject("Ball");
    ball.AddComponent<SphereCollider>(0.3f);
    ball.AddComponent<RigidBody>().SetKinematic(true);
    StepPhysics(2);

    // One frame is enough for the exit to arrive. The log reads the other object's name inside the
    // callback, so the collider and its object must still exist at that moment.
    runtime.Destroy(ball);
    runtime.Step();
    EXPECT_EQ(volumeLog.events, (Events{"enter Ball", "exit Ball"}))
        << "the exit names the collider going away";
}

TEST_F(TriggerTest, ManyBodiesLeavingTogetherEndTheirOwnPairsAndLeaveTheRestWorking) {
    SceneObject& volume = MakeTrigger("Volume", {0, 0, 0}, {20, 2, 2});
    auto& volumeLog = volume.AddComponent<TriggerLog>();
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 12; ++i) {
        SceneObject& box = MakeBox("Box" + std::to_string(i), {float(i) - 6.0f, 0, 0}, Vec3{0.4f});
        box.AddComponent<RigidBody>().SetKinematic(true);
        boxes.push_back(&box);
    }
    MakeGround();
    SceneObject& faller = MakeBox("Faller", {0, 5, 20}, Vec3{0.5f});
    faller.AddComponent<RigidBody>();
    StepPhysics(2);
    ASSERT_EQ(volumeLog.events.size(), 12u);

    volumeLog.events.clear();
    for (const int gone : {0, 5, 6, 11}) {
        runtime.Destroy(*boxes[static_cast<size_t>(gone)]);
    }
    StepPhysics(2);
    EXPECT_EQ(volumeLog.events, (Events{"exit Box0", "exit Box5", "exit Box6", "exit Box11"}));

    volumeLog.events.clear();
    boxes[7]->GetTransform().SetPosition({1, 0, 10});
    const float fallerHeight = faller.GetTransform().Position().y;
    StepPhysics(2);
    EXPECT_EQ(volumeLog.events, (Events{"exit Box7"})) << "those left still report";
    EXPECT_LT(faller.GetTransform().Position().y, fallerHeight) << "and bodies left still move";
}

TEST_F(TriggerTest, AKinematicBodyStillLongEnoughToSleepStillMeetsWhatMovesAndWakesWhenMoved) {
    SceneObject& box = MakeBox("Box", {0, 0, 0}, Vec3{0.5f});
    box.AddComponent<RigidBody>().SetKinematic(true);
    auto& boxLog = box.AddComponent<TriggerLog>();
    SceneObject& sweeper = MakeTrigger("Sweeper", {0, 0, 5}, Vec3{1.0f});
    MakeTrigger("Gate", {0, 0, 10}, Vec3{1.0f});
    StepPhysics(200);  // far longer than any sleep delay

    sweeper.GetTransform().SetPosition({0, 0, 0});
    StepPhysics(1);
    EXPECT_EQ(boxLog.events, (Events{"enter Sweeper"})) << "a static volume moved onto it";
    sweeper.GetTransform().SetPosition({0, 0, 0.8f});
    StepPhysics(1);
    EXPECT_EQ(boxLog.events, (Events{"enter Sweeper", "exit Sweeper"})) << "and off it again";

    boxLog.events.clear();
    StepPhysics(200);
    box.GetTransform().SetPosition({0, 0, 10});
    StepPhysics(1);
    EXPECT_EQ(boxLog.events, (Events{"enter Gate"})) << "moved through its transform";
    StepPhysics(200);
    box.GetTransform().SetPosition({0, 0, 20});
    StepPhysics(1);
    EXPECT_EQ(boxLog.events, (Events{"enter Gate", "exit Gate"}));
}

TEST_F(TriggerTest, ASleptKinematicBodyMovedBySweepsStillPushesWhatItMeets) {
    MakeGround();
    SceneObject& pusher = MakeBox("Pusher", {0, 0.5f, 0}, Vec3{1.0f});
    auto& body = pusher.AddComponent<RigidBody>();
    body.SetKinematic(true);
    SceneObject& crate = MakeBox("Crate", {0, 0.5f, 2}, Vec3{1.0f});
    crate.AddComponent<RigidBody>();
    StepPhysics(200);
    const float crateZ = crate.GetTransform().Position().z;

    for (int i = 1; i <= 50; ++i) {
        body.MovePosition({0, 0.5f, 0.05f * float(i)});
        StepPhysics(1);
    }
    EXPECT_GT(crate.GetTransform().Position().z, crateZ + 1.0f);
}

// Scaled a little at every step, as a swelling plate or limb is: whether the one that swells is a
// static volume or a kinematic body's, the other side hears it arrive once and leave once.
TEST_F(TriggerTest, AColliderSwellingStepByStepMeetsWhatItGrowsOntoOnceAndLeavesAsItShrinks) {
    for (const bool swellerHasBody : {false, true}) {
        SCOPED_TRACE(swellerHasBody ? "kinematic volume" : "static volume");
        SceneObject& sweller = MakeTrigger("Sweller", {0, 0, 0}, Vec3{1.0f});
        SceneObject& box = MakeBox("Box", {0, 0, 3}, Vec3{1.0f});
        (swellerHasBody ? sweller : box).AddComponent<RigidBody>().SetKinematic(true);
        auto& log = box.AddComponent<TriggerLog>();
        StepPhysics(1);
        // Its half size passes 2.5, where the box begins, at scale 5.
        for (const float scale : {2.0f, 3.0f, 4.0f, 5.5f, 6.0f, 7.0f, 8.0f, 7.0f, 6.0f, 5.5f, 4.0f, 3.0f}) {
            sweller.GetTransform().SetLocalScale(Vec3{scale});
            StepPhysics(1);
            const bool overlaps = scale > 5.0f;
            EXPECT_EQ(log.events.size(), overlaps ? 1u : (log.events.empty() ? 0u : 2u))
                << "at scale " << scale;
        }
        EXPECT_EQ(log.events, (Events{"enter Sweller", "exit Sweller"}));
        runtime.Destroy(sweller);
        runtime.Destroy(box);
        StepPhysics(1);
    }
}

TEST_F(TriggerTest, TwoStaticCollidersNeverReportButAMovingBodyAgainstAStaticOneDoes) {
    SceneObject& volume = MakeTrigger("Volume", {0, 0, 0}, {2, 2, 2});
    auto& log = volume.AddComponent<TriggerLog>();
    SceneObject& gear = MakeBox("Gear", {0, 0, 0}, Vec3{1.0f});
    gear.AddComponent<Conveyor>().step = 0.01f;  // static, yet moved by code
    MakeTrigger("OtherVolume", {0, 0, 0.5f}, Vec3{1.0f});
    StepPhysics(10);
    EXPECT_TRUE(log.events.empty());

    // Gear has overlapped the volume from the start. Gaining a body is what makes the pair count,
    // and the next step reports it as a new enter. OtherVolume stays unreported, since neither it
    // nor Volume has a body.
    gear.AddComponent<RigidBody>().SetKinematic(true);
    StepPhysics(1);
    EXPECT_EQ(log.events, (Events{"enter Gear"}));
}

TEST_F(TriggerTest, AStaticVolumeMovedByCodeCarriesItsContactsWithIt) {
    SceneObject& volume = MakeTrigger("Volume", {0, 0, -5}, Vec3{1.0f});
    // At 0.25 per step the volume goes from z = -5 to 5 in 40 steps. It touches the ball while it
    // is within 0.5 + 0.2 = 0.7 of it, so it passes over once although the ball never moves.
    volume.AddComponent<Conveyor>().step = 0.25f;
    auto& log = volume.AddComponent<TriggerLog>();
    SceneObject& ball = scene.CreateObject("Ball");
    ball.AddComponent<SphereCollider>(0.2f);
    ball.AddComponent<RigidBody>().SetKinematic(true);
    StepPhysics(40);
    EXPECT_EQ(log.events, (Events{"enter Ball", "exit Ball"}));
}

TEST_F(TriggerTest, HandlersMayDestroyDisableAndCreateObjectsWhileContactsAreDelivered) {
    SceneObject& first = MakeTrigger("First", {0, 0, 0}, {2, 2, 2});
    SceneObject& second = MakeTrigger("Second", {0, 0, 0}, {2, 2, 2});
    auto& secondLog = second.AddComponent<TriggerLog>();
    SceneObject& ball = scene.CreateObject("Ball");
    auto& ballCollider = ball.AddComponent<SphereCollider>(0.3f);
    ball.AddComponent<RigidBody>().SetKinematic(true);
    auto& ballLog = ball.AddComponent<TriggerLog>();
    SceneObject* created = nullptr;
    // Runs while the step is still handing out contacts. It removes the volume being reported,
    // takes the ball out of the world and adds a new volume in the same place.
    first.AddComponent<OnEnter>().action = [&](Collider&) {
        runtime.Destroy(first);
        ballCollider.SetEnabled(false);
        created = &MakeTrigger("Created", {0, 0, 0}, {2, 2, 2});
        created->AddComponent<TriggerLog>();
    };
    StepPhysics(1);
    // The ball left the world before Second's enter came up, so it never entered Second.
    EXPECT_EQ(ballLog.events, (Events{"enter First", "exit First"}));
    EXPECT_TRUE(secondLog.events.empty());
    ASSERT_NE(created, nullptr);

    // The ball is back inside Second and Created while First is gone, so two enters are due, in
    // the order the volumes were made.
    ballCollider.SetEnabled(true);
    StepPhysics(1);
    EXPECT_EQ(ballLog.events, (Events{"enter First", "exit First", "enter Second", "enter Created"}))
        << "an object created during a step joins at the next one";
    EXPECT_EQ(created->GetComponent<TriggerLog>()->events, (Events{"enter Ball"}));
}

TEST_F(TriggerTest, ATriggerOnADynamicBodyMeetsAStaticVolume) {
    SceneObject& field = MakeTrigger("Field", {0, 0, 2}, Vec3{1.0f});
    auto& fieldLog = field.AddComponent<TriggerLog>();
    SceneObject& runner = scene.CreateObject("Runner");
    auto& body = runner.AddComponent<RigidBody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 4});
    SceneObject& area = runner.CreateChild("Area");
    // Area's front is 1 ahead of the runner and Field begins at z = 1.5, so they meet once the
    // runner passes 0.5. At 4 x 0.02 = 0.08 per step that is the seventh step; after ten it is at
    // 0.8, still inside.
    area.AddComponent<SphereCollider>(1.0f).SetTrigger(true);
    StepPhysics(10);
    EXPECT_EQ(fieldLog.events, (Events{"enter Area"})) << "trigger against trigger counts";
}

}  // namespace
}  // namespace engine
