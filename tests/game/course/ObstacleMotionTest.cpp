// How the obstacles and the small movers move over time, from the moment the level is built: the
// spinners' turns, the lifting wall's timeline, the turning ground and the bobbing arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/course/ObstacleRotateGear.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::Vec3;

class ObstacleMotionTest : public testing::CharacterFixture {
protected:
    // The level holds only the piece; everything in it was made at time 0, and Start has run one
    // frame.
    engine::SceneObject& StartWith(const nlohmann::json& piece) {
        Start(nlohmann::json::array({Ground(-5.0f, 20.0f), piece}));
        return main->FindRoot("Level")->GetTransform().GetChild(1).GetSceneObject();
    }
    void RunTo(double seconds) {
        while (runtime->GetTime().time < seconds - 1e-9) {
            runtime->Step();
        }
    }
    // The angle in degrees between two orientations (q and -q are the same one).
    static float DegreesBetween(const engine::Quat& a, const engine::Quat& b) {
        const float cosHalf = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
        return glm::degrees(2.0f * std::acos(cosHalf));
    }
};

struct Sample {
    double seconds;
    float value;
};

struct SpinCase {
    const char* name;
    nlohmann::json piece;
    // The child that turns, by name path from the piece's root.
    std::vector<const char*> part;
    Vec3 axis;
    // Degrees about the axis from the start.
    std::vector<Sample> samples;
};

void PrintTo(const SpinCase& spin, std::ostream* out) {
    *out << spin.name;
}

class SpinTest : public ObstacleMotionTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinTest, TurnsAFullTurnPerDurationInItsDirectionWithoutAPause) {
    engine::SceneObject& root = StartWith(GetParam().piece);
    engine::Transform* part = &root.GetTransform();
    for (const char* name : GetParam().part) {
        part = part->Find(name);
        ASSERT_NE(part, nullptr) << name;
    }
    for (const Sample& sample : GetParam().samples) {
        RunTo(sample.seconds);
        SCOPED_TRACE("at " + std::to_string(sample.seconds) + " s");
        const engine::Quat expected = glm::angleAxis(glm::radians(sample.value), GetParam().axis);
        EXPECT_LT(DegreesBetween(part->LocalRotation(), expected), 0.05f);
    }
}

nlohmann::json Piece(const char* name, const nlohmann::json& fields) {
    return {{"template", name}, {"position", {2.0f, 0.0f, 6.0f}}, {"fields", fields}};
}

INSTANTIATE_TEST_SUITE_P(
    Spinners, SpinTest,
    ::testing::Values(
        SpinCase{"GearLeft",
                 Piece("Gear", {{"rotateDirection", 0}, {"rotateDuration360", 2.0f}}),
                 {"Models"},
                 {1.0f, 0.0f, 0.0f},
                 {{0.5, -90.0f}, {1.0, -180.0f}, {1.5, -270.0f}, {2.0, 0.0f}, {2.5, -90.0f}, {4.25, -45.0f}}},
        SpinCase{"GearRight",
                 Piece("Gear", {{"rotateDirection", 1}, {"rotateDuration360", 4.0f}}),
                 {"Models"},
                 {1.0f, 0.0f, 0.0f},
                 {{1.0, 90.0f}, {3.0, 270.0f}, {5.0, 90.0f}}},
        SpinCase{"PlankLeft",
                 Piece("Plank", {{"rotateDirection", 0}, {"rotateDuration360", 3.0f}}),
                 {"Plank"},
                 {0.0f, 1.0f, 0.0f},
                 {{0.75, -90.0f}, {3.0, 0.0f}, {3.75, -90.0f}}},
        SpinCase{"PlankRight",
                 Piece("Plank", {{"rotateDirection", 1}, {"rotateDuration360", 1.0f}}),
                 {"Plank"},
                 {0.0f, 1.0f, 0.0f},
                 {{0.25, 90.0f}, {1.5, 180.0f}}},
        // Decoration turning once every 10 s.
        SpinCase{"RotationGround",
                 Piece("RotationGround", nlohmann::json::object()),
                 {"Turntable"},
                 {0.0f, 1.0f, 0.0f},
                 {{2.5, 90.0f}, {10.0, 0.0f}, {12.5, 90.0f}}}),
    [](const ::testing::TestParamInfo<SpinCase>& info) { return std::string(info.param.name); });

TEST_F(ObstacleMotionTest, StoppedSpinnersStayWhereTheyAre) {
    engine::SceneObject& gear = StartWith(Piece("Gear", {{"rotateDuration360", 2.0f}}));
    RunTo(0.5);
    gear.GetComponent<ObstacleRotateGear>()->StopRotate();
    const engine::Quat stopped = gear.GetTransform().Find("Models")->LocalRotation();
    RunTo(1.5);
    EXPECT_LT(DegreesBetween(gear.GetTransform().Find("Models")->LocalRotation(), stopped), 1e-3f);
    // Stopping again, with no spin left, does nothing.
    gear.GetComponent<ObstacleRotateGear>()->StopRotate();
    RunTo(2.0);
    EXPECT_LT(DegreesBetween(gear.GetTransform().Find("Models")->LocalRotation(), stopped), 1e-3f);
}

struct LiftCase {
    const char* name;
    int wallDefaultPos;
    // The share of the way from the down marker to the up marker.
    std::vector<Sample> samples;
};

void PrintTo(const LiftCase& lift, std::ostream* out) {
    *out << lift.name;
}

class WallLiftTest : public ObstacleMotionTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(WallLiftTest, MovesAndRestsInItsLoop) {
    engine::SceneObject& wall = StartWith(Piece(
        "WallLift",
        {{"wallDefaultPos", GetParam().wallDefaultPos}, {"moveDuration", 1.0f}, {"moveInterval", 0.5f}}));
    const float down = wall.GetTransform().Find("LiftPosDown")->Position().y;
    const float up = wall.GetTransform().Find("LiftPosUp")->Position().y;
    const engine::Transform& lift = *wall.GetTransform().Find("Lift");
    for (const Sample& sample : GetParam().samples) {
        RunTo(sample.seconds);
        SCOPED_TRACE("at " + std::to_string(sample.seconds) + " s");
        EXPECT_NEAR(lift.Position().y, down + (up - down) * sample.value, 1e-3f);
        EXPECT_NEAR(lift.Position().x, wall.GetTransform().Position().x, 1e-5f) << "only its height changes";
    }
}

INSTANTIATE_TEST_SUITE_P(
    DefaultPositions, WallLiftTest,
    ::testing::Values(
        // Down at the start, up at 1 s, resting to 1.5 s, down again at 2.5 s, rising again from 3 s.
        LiftCase{"StartsDown",
                 1,
                 {{1.0 / 60.0, 1.0f / 60.0f},
                  {0.5, 0.5f},
                  {1.0, 1.0f},
                  {1.25, 1.0f},
                  {1.5, 1.0f},
                  {2.0, 0.5f},
                  {2.5, 0.0f},
                  {2.75, 0.0f},
                  {3.0, 0.0f},
                  {3.25, 0.25f},
                  {4.0, 1.0f}}},
        LiftCase{"StartsUp",
                 0,
                 {{1.0 / 60.0, 59.0f / 60.0f}, {1.0, 0.0f}, {1.5, 0.0f}, {2.0, 0.5f}, {3.0, 1.0f}}}),
    [](const ::testing::TestParamInfo<LiftCase>& info) { return std::string(info.param.name); });

TEST_F(ObstacleMotionTest, TheArrowBobsHalfAUnitUpAndBackEveryPointSevenSeconds) {
    engine::SceneObject& arrow =
        StartWith({{"template", "OnBoardingArrow"}, {"position", {0.0f, 3.0f, 6.0f}}});
    // In-out quadratic: half way at half time.
    for (const Sample& sample :
         std::vector<Sample>{{0.35, 3.25f}, {0.7, 3.5f}, {1.05, 3.25f}, {1.4, 3.0f}, {2.1, 3.5f}}) {
        RunTo(sample.seconds);
        SCOPED_TRACE("at " + std::to_string(sample.seconds) + " s");
        EXPECT_NEAR(arrow.GetTransform().Position().y, sample.value, 1e-3f);
    }
}

}  // namespace
}  // namespace game
