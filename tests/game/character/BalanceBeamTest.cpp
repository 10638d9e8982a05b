// The balance beam through a real runtime: the character walks from the ground onto a beam over a
// gap at the beam speed, leans towards the heavier end of its bar, a resting finger's last drag
// holds the lean back until the finger lifts, the lean at the critical angle kills (just below it
// does not), and the body straightens up once off the beam.
#include <gtest/gtest.h>

#include <vector>

#include "game/character/GroundDetection.h"
#include "game/course/Barbell.h"
#include "game/course/WeightPlate.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::Vec2;
using testing::CharacterFixture;

// From the CharacterSetting asset.
constexpr float BeamSpeed = 5.0f;
constexpr float GroundSpeed = 9.0f;
constexpr float TorquePerPlate = 1.2f;
constexpr float TorquePerScreenWidth = 150.0f;
constexpr float CriticalLean = 40.0f;
constexpr float BeamStart = 10.0f;
constexpr float PhysicsStep = 0.02f;

class BalanceBeamTest : public CharacterFixture {
protected:
    static nlohmann::json Course(float beamLength) {
        return nlohmann::json::array({Ground(-5.0f, BeamStart),
                                      {{"template", "BalanceBeam"},
                                       {"position", {0.0f, 0.0f, BeamStart}},
                                       {"fields", {{"length", beamLength}}}},
                                      Ground(BeamStart + beamLength, BeamStart + beamLength + 80.0f)});
    }
    // Running towards the beam with `left` and `right` plates on the bar.
    void StartRunning(float beamLength, int left = 2, int right = 2) {
        Start(Course(beamLength));
        Spawn();
        Unbalance(left, right);
        BeginRun();
    }
    // Knocks plates off until each side carries what it should.
    void Unbalance(int left, int right) {
        Barbell& bar = *core->Barbell();
        bar.Place(2 * std::max(left, right));
        KnockOff(*bar.GetTransform().Find("LeftPlates"), std::max(left, right) - left);
        KnockOff(*bar.GetTransform().Find("RightPlates"), std::max(left, right) - right);
        ASSERT_EQ(bar.GetCurrentPlateCount(), left + right);
    }
    void KnockOff(const engine::Transform& side, int count) {
        std::vector<engine::SceneObject*> plates;
        for (const engine::Transform* plate : side.Children()) {
            plates.push_back(&plate->GetSceneObject());
        }
        for (int i = 0; i < count; ++i) {
            core->Barbell()->DetachPlate(*plates.at(static_cast<size_t>(i)));
            plates[static_cast<size_t>(i)]->GetComponent<WeightPlate>()->SetKinematic(false);
        }
    }
    // Frames until the physics has stepped once more.
    void StepPhysics() {
        const double before = runtime->GetTime().fixedTime;
        while (runtime->GetTime().fixedTime == before) {
            runtime->Step();
        }
    }
    void WalkOntoTheBeam() {
        ASSERT_TRUE(RunUntil([&] { return Feet().OnBalanceBeam(); }, 3.0));
    }

    GroundDetection& Feet() const {
        return *core->GetSceneObject().GetComponentInChildren<GroundDetection>();
    }
    engine::Transform& Models() const { return *core->GetTransform().Find("CharModels"); }
    engine::RigidBody& LeaningBody() const {
        return *Models().GetSceneObject().GetComponent<engine::RigidBody>();
    }
    // Degrees, positive to the left (about +z, the running direction).
    float Lean() const {
        const float z = Models().EulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    bool Dead() const { return log.Count(GameEventType::PlayerDeath) > 0; }
};

TEST_F(BalanceBeamTest, AnEvenBarWalksStraightAtTheBeamSpeedUprightAndRunsOnAfterIt) {
    StartRunning(20.0f);
    WalkOntoTheBeam();
    RunFor(0.2);
    const engine::Vec3 start = Position();
    RunFor(1.0);
    // Fifty physics steps of position moves.
    EXPECT_NEAR(Position().z - start.z, BeamSpeed, 1e-3f);
    EXPECT_NEAR(Position().x, start.x, 1e-5f);
    EXPECT_NEAR(Position().y, 0.0f, 0.02f);
    EXPECT_EQ(Lean(), 0.0f);
    EXPECT_FALSE(core->IsFalling());

    ASSERT_TRUE(RunUntil([&] { return Feet().OnGround(); }, 5.0));
    RunFor(0.2);
    EXPECT_FLOAT_EQ(body->Velocity().z, GroundSpeed);
    EXPECT_FALSE(Dead());
}

struct LeanCase {
    int left;
    int right;
};

class BalanceLeanTest : public BalanceBeamTest, public ::testing::WithParamInterface<LeanCase> {};

TEST_P(BalanceLeanTest, LeansTowardsTheHeavierEndAndFallsAtTheCriticalLean) {
    StartRunning(30.0f, GetParam().left, GetParam().right);
    WalkOntoTheBeam();
    // Each plate of imbalance adds its torque every physics step, whatever the body's inertia; the
    // body's angular drag slows it by 1 / (1 + drag * step) every step.
    const float torque = TorquePerPlate * static_cast<float>(GetParam().left - GetParam().right);
    const float slowing = 1.0f / (1.0f + LeaningBody().AngularDrag() * PhysicsStep);
    float expected = LeaningBody().AngularVelocity().z;
    for (int step = 0; step < 10; ++step) {
        StepPhysics();
        expected = (expected + torque * PhysicsStep) * slowing;
    }
    EXPECT_NEAR(LeaningBody().AngularVelocity().z, expected, 1e-4f);

    ASSERT_TRUE(RunUntil([&] { return Dead(); }, 5.0));
    const float lean = Lean();
    EXPECT_GE(std::abs(lean), CriticalLean);
    EXPECT_LT(std::abs(lean), CriticalLean + 3.0f) << "it falls as the lean reaches the angle";
    EXPECT_GT(lean * torque, 0.0f) << "towards the heavier end";
    RunFor(0.5);
    EXPECT_NEAR(Lean(), lean, 1e-3f) << "the lean stays as it was when the character fell";
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 1);
}

INSTANTIATE_TEST_SUITE_P(Imbalances, BalanceLeanTest,
                         ::testing::Values(LeanCase{4, 1}, LeanCase{1, 3}, LeanCase{3, 2}));

TEST_F(BalanceBeamTest, ARestingFingersLastDragHoldsTheLeanBackUntilItLifts) {
    StartRunning(40.0f, 4, 1);
    // The drag that cancels three plates of imbalance, made on the way to the beam and then held.
    const float cancelling = 3.0f * TorquePerPlate / TorquePerScreenWidth * ScreenWidth;
    script->Press(Middle).MoveTo(Middle + Vec2{cancelling, 0.0f});
    WalkOntoTheBeam();
    RunFor(2.0);
    EXPECT_LT(std::abs(Lean()), 0.5f);
    EXPECT_FALSE(Dead());

    script->Release();
    ASSERT_TRUE(RunUntil([&] { return Dead(); }, 3.0));
    EXPECT_GE(Lean(), CriticalLean);
}

struct TiltCase {
    float lean;
    bool dies;
};

class BalanceTiltTest : public BalanceBeamTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(BalanceTiltTest, TheCriticalLeanKillsEitherWayAndJustBelowItDoesNot) {
    StartRunning(20.0f);
    WalkOntoTheBeam();
    RunFor(0.1);
    // An even bar and no finger: nothing moves the lean set here.
    Models().SetRotation(engine::EulerRotation({0.0f, 0.0f, GetParam().lean}));
    RunFor(0.1);
    EXPECT_EQ(Dead(), GetParam().dies);
}

INSTANTIATE_TEST_SUITE_P(Tilts, BalanceTiltTest,
                         ::testing::Values(TiltCase{CriticalLean, true}, TiltCase{-CriticalLean, true},
                                           TiltCase{CriticalLean - 0.05f, false},
                                           TiltCase{-(CriticalLean - 0.05f), false}, TiltCase{90.0f, true}));

TEST_F(BalanceBeamTest, OffTheBeamTheBodyStraightensUpWithinHalfASecond) {
    StartRunning(4.0f, 2, 1);
    WalkOntoTheBeam();
    ASSERT_TRUE(RunUntil([&] { return Feet().OnGround(); }, 3.0));
    ASSERT_FALSE(Dead());
    EXPECT_GT(Lean(), 5.0f);
    RunFor(0.55);
    EXPECT_NEAR(Lean(), 0.0f, 1e-3f);
    EXPECT_EQ(LeaningBody().AngularVelocity(), engine::Vec3{0.0f});
    EXPECT_FALSE(Dead());
}

}  // namespace
}  // namespace game
