#include "app/autoplay/LaneHazards.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/HeightRhythm.h"

namespace app {
namespace {

constexpr float HalfWidth = 2.5f;
constexpr float RunSpeed = 10.0f;
constexpr float Slack = LaneHazards::AimSlack;

// A runner at the origin with four plates at bar height, two at each end of the bar, 0.4 and
// 0.6 m either side of the feet, and a body 0.6 m wide and 1.8 m tall.
Runner FourPlateRunner() {
    Runner runner;
    runner.runSpeed = RunSpeed;
    runner.plateCount = 4;
    for (const float x : {-0.6f, -0.4f, 0.4f, 0.6f}) {
        runner.plates.push_back({{x, 1.0f, 0.0f}, {0.05f, 0.2f, 0.2f}});
    }
    runner.body = {{0.0f, 0.9f, 0.0f}, {0.3f, 0.9f, 0.3f}};
    return runner;
}

// A box standing at (x, y, z) with the given half size, on ground at height 0.
Obstacle Block(float x, float y, float z, engine::Vec3 halfSize, bool takesPlates = true) {
    Obstacle obstacle;
    obstacle.takesPlates = takesPlates;
    obstacle.toWorld = glm::translate(engine::Mat4{1.0f}, engine::Vec3{x, y, z});
    obstacle.halfSize = halfSize;
    obstacle.nearZ = z - halfSize.z;
    obstacle.farZ = z + halfSize.z;
    return obstacle;
}

float LossAt(const LaneHazards& hazards, float x) {
    return hazards.LeastLoss(hazards.Threats().front(), x, x);
}

struct LaneCase {
    std::string name;
    Obstacle obstacle;
    // Lanes and what passing there costs; a lane is judged with the aim's slack around it.
    std::vector<std::pair<float, float>> losses;
};

TEST(LaneHazardsTest, AStandingObstacleCostsThePlatesThatReachIntoItAndABodyClash) {
    const float clash = LaneHazards::BodyClash;
    const LaneCase cases[] = {
        // A thin post 1.5 m right at bar height. Lanes are 0.125 m apart and each is charged the
        // worst within the aim's slack: at 0.875 one right-end plate may meet the post, at 1.5 the
        // body does, at 2.125 one left-end plate may.
        {"post at bar height",
         Block(1.5f, 1.0f, 10.0f, {0.04f, 0.25f, 0.1f}),
         {{-1.5f, 0.0f}, {0.0f, 0.0f}, {0.875f, 1.0f}, {1.5f, clash}, {2.125f, 1.0f}}},
        // A gate-wide block: every lane runs into it.
        {"block across the track",
         Block(0.0f, 1.0f, 10.0f, {3.0f, 0.5f, 0.5f}),
         {{-2.0f, 4.0f + clash}, {0.0f, 4.0f + clash}, {2.0f, 4.0f + clash}}},
        // A bar over the head: it touches neither the plates nor the body.
        {"bar overhead", Block(0.0f, 2.5f, 10.0f, {3.0f, 0.2f, 0.2f}), {}},
        // A post that takes no plates costs the body clash alone.
        {"plain post",
         Block(1.5f, 1.0f, 10.0f, {0.04f, 1.0f, 0.1f}, false),
         {{0.875f, 0.0f}, {1.5f, clash}, {2.125f, 0.0f}}},
    };
    for (const LaneCase& lane : cases) {
        SCOPED_TRACE(lane.name);
        LaneHazards hazards(FourPlateRunner(), HalfWidth);
        hazards.Add(lane.obstacle);
        if (lane.losses.empty()) {
            EXPECT_TRUE(hazards.Threats().empty());
            continue;
        }
        ASSERT_EQ(hazards.Threats().size(), 1u);
        for (const auto& [x, loss] : lane.losses) {
            EXPECT_FLOAT_EQ(LossAt(hazards, x), loss) << "x=" << x;
        }
    }
}

TEST(LaneHazardsTest, AThreatIsMetWhenTheBarReachesItAndForgottenOnceBehind) {
    LaneHazards hazards(FourPlateRunner(), HalfWidth);
    hazards.Add(Block(0.0f, 1.0f, 10.0f, {3.0f, 0.5f, 0.5f}));
    ASSERT_EQ(hazards.Threats().size(), 1u);
    const Threat& threat = hazards.Threats().front();
    // The plates reach 0.2 m ahead of the feet: met at 9.3 m, left behind at 10.7 m.
    EXPECT_FLOAT_EQ(threat.distance, 9.3f);
    EXPECT_FLOAT_EQ(threat.seconds, 0.93f);
    EXPECT_FLOAT_EQ(threat.pastSeconds, 1.07f);

    Runner past = FourPlateRunner();
    past.feet.z = 11.0f;
    LaneHazards behind(past, HalfWidth);
    behind.Add(Block(0.0f, 1.0f, 10.0f, {3.0f, 0.5f, 0.5f}));
    EXPECT_TRUE(behind.Threats().empty());
}

TEST(LaneHazardsTest, TheLeastLossIsTheBestLaneStillWithinReach) {
    LaneHazards hazards(FourPlateRunner(), HalfWidth);
    // Blocks the left half of the track.
    hazards.Add(Block(-1.5f, 1.0f, 10.0f, {1.5f, 0.5f, 0.5f}));
    const Threat& threat = hazards.Threats().front();
    EXPECT_GT(hazards.LeastLoss(threat, -2.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(hazards.LeastLoss(threat, -2.0f, 2.0f), 0.0f);
    // The range may be given either way round, and lanes off the track count as its edge.
    EXPECT_FLOAT_EQ(hazards.LeastLoss(threat, 2.0f, -2.0f), 0.0f);
    EXPECT_FLOAT_EQ(hazards.LeastLoss(threat, -9.0f, -9.0f), LossAt(hazards, -HalfWidth));
}

TEST(LaneHazardsTest, AFloorFieldPullsAPlateEveryCheckWhileTheFeetAreOnItButNoMoreThanTheBarHas) {
    struct FieldCase {
        int plates;
        float length;
        float pulled;
    };
    // At 10 m/s a field 2 m long holds the feet 0.2 s: five checks of 0.04 s.
    const FieldCase cases[] = {{10, 2.0f, 5.0f}, {3, 2.0f, 3.0f}, {10, 0.5f, 2.0f}};
    for (const FieldCase& field : cases) {
        Runner runner = FourPlateRunner();
        runner.plateCount = field.plates;
        LaneHazards hazards(runner, HalfWidth);
        hazards.Add(FieldPatch{.minX = -1.0f, .maxX = 1.0f, .nearZ = 10.0f, .farZ = 10.0f + field.length});
        ASSERT_EQ(hazards.Threats().size(), 1u);
        EXPECT_FLOAT_EQ(LossAt(hazards, 0.0f), field.pulled)
            << field.plates << " plates, " << field.length << " m";
        EXPECT_FLOAT_EQ(LossAt(hazards, 1.0f + Slack), field.pulled);
        EXPECT_FLOAT_EQ(LossAt(hazards, 2.0f), 0.0f);
    }
}

TEST(LaneHazardsTest, ABadDoorCostsItsPlatesThroughItsDoorwayAndNotBesideIt) {
    LaneHazards hazards(FourPlateRunner(), HalfWidth);
    hazards.AddBadDoor(-2.0f, -0.5f, 20.0f, 5.0f);
    ASSERT_EQ(hazards.Threats().size(), 1u);
    EXPECT_FLOAT_EQ(hazards.Threats().front().distance, 20.0f);
    EXPECT_FLOAT_EQ(LossAt(hazards, -1.25f), 5.0f);
    // The body brushes the door's volume 0.55 m beside the doorway.
    EXPECT_FLOAT_EQ(LossAt(hazards, -0.5f + 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(LossAt(hazards, 1.25f), 0.0f);
}

TEST(LaneHazardsTest, ALiftingWallCostsWhatItsHeightWillBeWhenTheBarArrives) {
    // A wall 2 m wide across the middle, seen to rise 1.5 m and sink again in a loop of 2 s; at its
    // lowest its bottom edge is at 1.6 m, above the plates (tops at 1.2 m) but below the top of the
    // body (1.8 m).
    HeightRhythm rhythm;
    const auto lift = [](double t) {
        const double phase = std::fmod(t, 2.0);
        return static_cast<float>(phase < 1.0 ? 1.5 * phase : 1.5 * (2.0 - phase));
    };
    for (double t = 0.0; t <= 6.0; t += 1.0 / 60.0) {
        rhythm.See(t, lift(t));
    }
    const auto wallSeenAt = [&](double seenAt, float z) {
        // The wall's box bottom is at 1.6 m when the lift is at its lowest.
        Obstacle wall = Block(0.0f, 2.1f + rhythm.LastHeight(), z, {1.0f, 0.5f, 0.2f});
        wall.rhythm = &rhythm;
        wall.seenAt = seenAt;
        return wall;
    };
    // Seen last at its lowest: a bar arriving half a second later finds it halfway up, clear of the
    // body; one arriving two seconds later finds it low again, in the way of a taller body.
    LaneHazards soon(FourPlateRunner(), HalfWidth);
    soon.Add(wallSeenAt(6.0, 5.0f));
    EXPECT_TRUE(soon.Threats().empty());

    Runner tall = FourPlateRunner();
    tall.body = {{0.0f, 1.0f, 0.0f}, {0.3f, 1.0f, 0.3f}};
    LaneHazards late(tall, HalfWidth);
    late.Add(wallSeenAt(6.0, 20.0f));
    ASSERT_EQ(late.Threats().size(), 1u);
    EXPECT_FLOAT_EQ(LossAt(late, 0.0f), LaneHazards::BodyClash);
}

}  // namespace
}  // namespace app
