// Rail gliding through a real runtime: the character runs from the ground onto a pair of rails,
// hangs by its bar and glides at the rail speed with the bar on the rails over a gap, collects what
// hangs over a rail, is thrown forward when the rails end and lands once, dies with a push along the
// rails when one end of the bar loses its rail, and on weak devices the probe reaches further down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/character/CharacterMover.h"
#include "game/character/GroundDetection.h"
#include "game/character/RagdollActivator.h"
#include "game/character/RailDetection.h"
#include "game/course/Barbell.h"
#include "game/device/AutoQuality.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::HapticKind;
using engine::Vec2;
using engine::Vec3;
using testing::CharacterFixture;

// From the CharacterSetting asset: moveThrustOnGlidingRails, moveThrustOnGround and
// hMoveSpeedOnGlidingRails (pixels of drag per world unit on a 1080-pixel-wide screen: 1080 / 6).
constexpr float RailSpeed = 12.0f;
constexpr float GroundSpeed = 9.0f;
constexpr float RailPixelsPerUnit = 180.0f;
// The rails' top above the piece's position (its default height).
constexpr float RailTop = 2.0f;
// Where the rails begin, at the end of the runway.
constexpr float RailsStart = 10.0f;
constexpr float LightImpact = 0.35f;
constexpr float MediumImpact = 0.6f;
constexpr float Degrees = 3.14159265f / 180.0f;

class RailGlidingTest : public CharacterFixture {
protected:
    RailGlidingTest() : previousRank_(AutoQuality::RankOverride()) {}
    ~RailGlidingTest() override {
        AutoQuality::SetRankOverride(previousRank_);
        AutoQuality::AssessQuality();
    }

    // A pair of rails from z along +z, pitched about x (a negative pitch rises).
    static nlohmann::json RailPair(float z, float leftLength, float rightLength, float y = 0.0f,
                                   float pitch = 0.0f) {
        return {{"template", "Rails"},
                {"position", {0.0f, y, z}},
                {"rotation", {pitch, 0.0f, 0.0f}},
                {"fields", {{"leftLength", leftLength}, {"rightLength", rightLength}}}};
    }
    static nlohmann::json Abyss() {
        return {{"template", "DeadZone"},
                {"position", {0.0f, -14.0f, 60.0f}},
                {"fields", {{"size", {60, 2, 300}}}}};
    }
    // A runway, the rails over a gap, and the ground after them lower by more than the bar's height.
    static nlohmann::json Course(float leftLength = 30.0f, float rightLength = 30.0f, float pitch = 0.0f) {
        const float end = RailsStart + std::max(leftLength, rightLength);
        return nlohmann::json::array({Ground(-5.0f, RailsStart),
                                      RailPair(RailsStart, leftLength, rightLength, 0.0f, pitch),
                                      Ground(end, end + 80.0f, -2.5f), Abyss()});
    }

    void StartRunning(const nlohmann::json& course) {
        Start(course);
        Spawn();
        BeginRun();
    }
    void RunOntoTheRails() {
        ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::RideOnRail) == 1; }, 3.0));
    }
    // Frames until the physics has stepped once more.
    void StepPhysics() {
        const double before = runtime->GetTime().fixedTime;
        while (runtime->GetTime().fixedTime == before) {
            runtime->Step();
        }
    }

    RailDetection& Probe() const { return *core->GetSceneObject().GetComponentInChildren<RailDetection>(); }
    GroundDetection& Feet() const {
        return *core->GetSceneObject().GetComponentInChildren<GroundDetection>();
    }
    float BarY() const { return core->Barbell()->GetTransform().Position().y; }
    // The ragdoll's trunk, of the skin that shows.
    const engine::Transform& Torso() const {
        for (const engine::Ref<engine::RigidBody>& bone : core->RagdollActivator()->RagdollRigidbodies()) {
            if (bone && bone->GetSceneObject().Name() == "Torso" &&
                bone->GetSceneObject().ActiveInHierarchy()) {
                return bone->GetTransform();
            }
        }
        ADD_FAILURE() << "no torso";
        return core->GetTransform();
    }
    int LightPulses() { return PulsesOf(HapticKind::Impact, LightImpact); }

private:
    std::optional<DeviceRank> previousRank_;
};

// Exactly one mover moves at a time, the one of the core's mode, from the runway over the rails and
// the drop after them to the lower ground.
TEST_F(RailGlidingTest, OneModeMovesAtATimeAndItIsTheCoresMode) {
    StartRunning(Course());
    std::vector<MovementMode> modes;
    ASSERT_TRUE(RunUntil(
        [&] {
            int moving = 0;
            for (const CharacterMover* mover : core->GetSceneObject().GetComponents<CharacterMover>()) {
                if (mover->IsMoving()) {
                    ++moving;
                    EXPECT_EQ(mover->Mode(), core->Mode());
                }
            }
            EXPECT_EQ(moving, core->Mode() == MovementMode::None ? 0 : 1);
            if (modes.empty() || modes.back() != core->Mode()) {
                modes.push_back(core->Mode());
            }
            return Position().z > RailsStart + 40.0f;
        },
        8.0));
    EXPECT_EQ(modes, (std::vector<MovementMode>{MovementMode::None, MovementMode::Ground, MovementMode::Rails,
                                                MovementMode::Falling, MovementMode::Ground}));
}

class RailSlopeTest : public RailGlidingTest, public ::testing::WithParamInterface<float> {};

TEST_P(RailSlopeTest, GlidesAtTheRailSpeedWithTheBarOnTheRailsWhileTheGroundFallsAway) {
    const float pitch = GetParam();
    StartRunning(Course(30.0f, 30.0f, pitch));
    EXPECT_FALSE(Probe().Collider()->Enabled());
    RunOntoTheRails();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(Probe().Collider()->Enabled()) << "the bar's volume is on while gliding";
    RunFor(0.5);
    ASSERT_GT(Position().z, RailsStart + 3.0f);
    EXPECT_FALSE(Feet().OnGround());
    EXPECT_FALSE(core->IsFalling()) << "the rails hold the character up";
    EXPECT_NEAR(BarY(), Probe().RailHitPos().y, 0.01f);

    // Along the rails at the rail speed: forward projected onto the rails' surface, whose length
    // shrinks with the slope, and the bar kept on the rails as they rise.
    const Vec3 start = body->Position();
    const float bar = BarY();
    const int pulses = LightPulses();
    for (int frame = 0; frame < 60; ++frame) {
        runtime->Step();
    }
    const float slope = -pitch * Degrees;
    const float forward = body->Position().z - start.z;
    EXPECT_NEAR(forward, RailSpeed * std::cos(slope) * std::cos(slope), 1e-3f);
    EXPECT_NEAR(body->Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(BarY() - bar, forward * std::tan(slope), 0.02f);
    EXPECT_NEAR(BarY(), Probe().RailHitPos().y, 0.01f);
    EXPECT_EQ(Probe().RidingRailCount(), 2);
    // A light buzz each time 0.075 s have passed, in the first frame after them.
    EXPECT_EQ(LightPulses() - pulses, 12);
    EXPECT_EQ(log.Count(GameEventType::RideOnRail), 1);
    EXPECT_EQ(log.Count(GameEventType::LandedFromRailJump), 0) << "no rail jump came before";
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 0);
}

INSTANTIATE_TEST_SUITE_P(Rails, RailSlopeTest, ::testing::Values(0.0f, -8.0f));

TEST_F(RailGlidingTest, CollectsWhatHangsOverARailAndKeepsTheGrowingBarOnTheRails) {
    nlohmann::json course = Course();
    // Beside the rail, out of reach of the body: only the bar's volume meets it.
    course.push_back(Pickup(25.0f, 3, 2.0f));
    course.back()["position"][1] = RailTop - 0.5f;
    StartRunning(course);
    RunOntoTheRails();
    ASSERT_TRUE(RunUntil([&] { return core->Barbell()->GetCurrentPlateCount() == 7; }, 2.0));
    RunFor(1.0);
    EXPECT_NEAR(BarY(), RailTop, 0.01f) << "the bigger body hangs lower, the bar stays on the rails";
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 0);
}

struct LandingCase {
    const char* name;
    bool ontoRails;
    int rides;
    int mediumImpacts;
};

class RailLandingTest : public RailGlidingTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(RailLandingTest, LeavingTheRailsThrowsItForwardAtTheRailSpeedAndTheLandingCountsOnce) {
    nlohmann::json course =
        nlohmann::json::array({Ground(-5.0f, RailsStart), RailPair(RailsStart, 30.0f, 30.0f)});
    if (GetParam().ontoRails) {
        // A metre lower, a metre on: the bar drops onto them.
        course.push_back(RailPair(41.0f, 20.0f, 20.0f, -1.0f));
        course.push_back(Ground(61.0f, 140.0f, -3.5f));
    } else {
        course.push_back(Ground(40.0f, 140.0f, -2.5f));
    }
    course.push_back(Abyss());
    StartRunning(course);
    RunOntoTheRails();
    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::OnRailJump) == 1; }, 4.0));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(Probe().Collider()->Enabled());
    const int pulses = LightPulses();
    StepPhysics();
    EXPECT_NEAR(body->Velocity().z, RailSpeed, 1e-4f) << "exactly the rail speed, whatever came before";
    EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-5f);

    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::LandedFromRailJump) == 1; }, 3.0));
    RunFor(1.0);
    EXPECT_EQ(log.Count(GameEventType::LandedFromRailJump), 1);
    EXPECT_EQ(log.Count(GameEventType::OnRailJump), 1);
    EXPECT_EQ(log.Count(GameEventType::RideOnRail), GetParam().rides);
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 0);
    EXPECT_EQ(PulsesOf(HapticKind::Impact, MediumImpact), GetParam().mediumImpacts);
    if (GetParam().ontoRails) {
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_NEAR(BarY(), RailTop - 1.0f, 0.01f);
    } else {
        EXPECT_EQ(LightPulses(), pulses) << "the buzz stopped with the jump";
        EXPECT_FLOAT_EQ(body->Velocity().z, GroundSpeed);
        EXPECT_NEAR(Position().y, -2.5f, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Landings, RailLandingTest,
                         ::testing::Values(LandingCase{"OntoGround", false, 1, 1},
                                           LandingCase{"OntoRails", true, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlideCase {
    const char* name;
    float leftLength;
    float rightLength;
    // Sideways drag once over the gap, in world units.
    float drag;
    float pitch;
    bool dies;
};

class RailSlideTest : public RailGlidingTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(RailSlideTest, ABarEndOffItsRailKillsWithAPushAlongTheRails) {
    const SlideCase& slide = GetParam();
    StartRunning(Course(slide.leftLength, slide.rightLength, slide.pitch));
    RunOntoTheRails();
    RunFor(0.2);
    if (slide.drag != 0.0f) {
        script->Press(Middle).MoveTo(Middle + Vec2{slide.drag * RailPixelsPerUnit, 0.0f}, 6).Hold(2);
    }
    // Well before the rails end.
    const bool died = RunUntil([&] { return log.Count(GameEventType::PlayerDeath) > 0; }, 1.0);
    ASSERT_EQ(died, slide.dies);
    if (!slide.dies) {
        EXPECT_NEAR(Position().x, slide.drag, 1e-3f) << "the drag alone moves it sideways";
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_EQ(Probe().RidingRailCount(), 2);
        return;
    }
    // Half the rail speed along the rails' surface, for the ragdoll; the body stops where it died.
    const float slope = -slide.pitch * Degrees;
    const Vec3 push = Vec3{0.0f, std::sin(slope), std::cos(slope)} * (RailSpeed * 0.5f * std::cos(slope));
    EXPECT_EQ(body->Velocity(), Vec3{0.0f});
    const Vec3 diedAt = Position();
    const float torsoZ = Torso().Position().z;
    const int pulses = LightPulses();
    RunFor(0.3);
    EXPECT_NEAR(Torso().Position().z - torsoZ, push.z * 0.3f, 0.35f) << "the ragdoll flies on with the push";
    EXPECT_LT(glm::distance(Position(), diedAt), 1e-6f);
    EXPECT_EQ(LightPulses(), pulses) << "the buzz stops at once";
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Slides, RailSlideTest,
    ::testing::Values(SlideCase{"BothRailsHeldThroughASmallDrag", 30.0f, 30.0f, 0.5f, 0.0f, false},
                      SlideCase{"SteeredOffTheLeftRail", 30.0f, 30.0f, 0.8f, 0.0f, true},
                      SlideCase{"SteeredOffTheRightRail", 30.0f, 30.0f, -0.8f, 0.0f, true},
                      SlideCase{"LeftRailEndsFirst", 10.0f, 30.0f, 0.0f, 0.0f, true},
                      SlideCase{"RightRailEndsFirstOnRisingRails", 30.0f, 10.0f, 0.0f, -8.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReachCase {
    DeviceRank rank;
    bool reaches;
};

class RailReachTest : public RailGlidingTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(RailReachTest, WeakDevicesSweepHalfAsFarAgainBelowTheBar) {
    AutoQuality::SetRankOverride(GetParam().rank);
    AutoQuality::AssessQuality();
    // Rails 4 below a standing character's bar: beyond the usual sweep, within the longer one.
    Start(nlohmann::json::array({Ground(-5.0f, 30.0f), RailPair(-3.0f, 6.0f, 6.0f, -4.0f)}));
    Spawn();
    RunFor(0.1);
    EXPECT_EQ(Probe().OnRail(), GetParam().reaches);
    EXPECT_EQ(Probe().RidingRailCount(), GetParam().reaches ? 2 : 0);
    EXPECT_NEAR(Probe().RailHitPos().y, GetParam().reaches ? RailTop - 4.0f : 0.0f, 1e-3f);
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 0);
}

INSTANTIATE_TEST_SUITE_P(Ranks, RailReachTest,
                         ::testing::Values(ReachCase{DeviceRank::HIGH_END, false},
                                           ReachCase{DeviceRank::MID_END, false},
                                           ReachCase{DeviceRank::LOW_END, true},
                                           ReachCase{DeviceRank::VERY_LOW_END, true}));

}  // namespace
}  // namespace game
