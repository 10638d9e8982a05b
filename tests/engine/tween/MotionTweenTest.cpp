/*
 * Follows position and rotation tweens along their whole course, not just to their ends. Each test
 * starts a linear tween, so that time maps straight to progress, then steps to a series of moments
 * and compares the transform with values worked out by hand. Rotations are compared by the
 * direction they turn forward to, because different angles or quaternions can describe the same
 * orientation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"

namespace engine::testing {
namespace {

class MotionTweenTest : public TweenFixture {
protected:
    struct Sample {
        double seconds;
        Vec3 expected;
    };
    // Sample times count from the start of the test, not from the previous sample, so they must be
    // in ascending order. The reader is called after each step to fetch the current value.
    void ExpectPath(const std::vector<Sample>& samples, const std::function<Vec3()>& read) {
        for (const Sample& sample : samples) {
            StepTo(sample.seconds);
            SCOPED_TRACE(::testing::Message() << "at " << sample.seconds << " s");
            ExpectNear(read(), sample.expected);
        }
    }
    Vec3 Position() const { return transform.Position(); }
};

TEST_F(MotionTweenTest, JumpRisesByItsPowerAtTheMiddleOfEachHop) {
    transform.SetPosition({0.0f, 1.0f, 0.0f});
    // Two hops in one second peak at 0.25 and 0.75. At 0.6 the second hop is 0.2 through, and its
    // parabola gives 4 * 2 * 0.2 * 0.8 = 1.28 above the base line, which has reached 2.2.
    tweens.Jump(transform, {4.0f, 3.0f, 2.0f}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    // The base line climbs from y 1 to 3; each hop adds up to 2 above it.
    ExpectPath({{0.25, {1.0f, 1.5f + 2.0f, 0.5f}},
                {0.5, {2.0f, 2.0f, 1.0f}},
                {0.6, {2.4f, 2.2f + 1.28f, 1.2f}},
                {0.75, {3.0f, 2.5f + 2.0f, 1.5f}},
                {1.0, {4.0f, 3.0f, 2.0f}}},
               [this] { return Position(); });
}

TEST_F(MotionTweenTest, PathMovesAtEvenSpeedThroughItsCorners) {
    transform.SetPosition({1.0f, 0.0f, 0.0f});
    // Segments of length 3 and 4: the corner comes at 3/7 of the time.
    tweens.Path(transform, {{4.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 0.0f}}, 1.4f).SetEase(Ease::Linear);
    // Seven units in 1.4 seconds is 5 units a second. At 1.0 that makes 5 units travelled: 3 to
    // reach the corner and 2 up the second segment. Equal time per segment would put the corner at
    // 0.7 instead.
    ExpectPath({{0.3, {2.5f, 0.0f, 0.0f}},
                {0.6, {4.0f, 0.0f, 0.0f}},
                {1.0, {4.0f, 2.0f, 0.0f}},
                {1.4, {4.0f, 4.0f, 0.0f}}},
               [this] { return Position(); });
}

TEST_F(MotionTweenTest, ClosedPathComesBackToItsStart) {
    // The last argument closes the path and adds a fourth leg back to the origin, where the
    // transform starts. Four unit legs in two seconds take half a second each, so 1.75 is the
    // middle of the way home.
    tweens.Path(transform, {{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}}, 2.0f, true)
        .SetEase(Ease::Linear);
    ExpectPath({{0.5, {1.0f, 0.0f, 0.0f}},
                {1.0, {1.0f, 0.0f, 1.0f}},
                {1.5, {0.0f, 0.0f, 1.0f}},
                {1.75, {0.0f, 0.0f, 0.5f}},
                {2.0, {0.0f, 0.0f, 0.0f}}},
               [this] { return Position(); });
}

TEST_F(MotionTweenTest, FullTurnPassesEveryAngleShortestTakesTheShortWay) {
    SceneObject& other = scene.CreateObject("other");
    Transform& shortest = other.GetTransform();
    tweens.Rotate(transform, {0.0f, 360.0f, 0.0f}, 1.0f, RotateMode::FullTurn).SetEase(Ease::Linear);
    // Without a mode the short way is taken: 270 degrees is the same heading as -90, so the yaw
    // falls by 22.5 degrees every quarter second. The 360 degree turn above ends where it began
    // and would not move at all by that rule.
    tweens.Rotate(shortest, {0.0f, 270.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    const float half = std::sqrt(0.5f);
    // Yaw turns forward (+Z) towards right (+X).
    struct Sample {
        double seconds;
        Vec3 fullTurnForward;
        Vec3 shortestForward;
    };
    const Sample samples[] = {
        {0.25, {1.0f, 0.0f, 0.0f}, {-std::sin(glm::radians(22.5f)), 0.0f, std::cos(glm::radians(22.5f))}},
        {0.5, {0.0f, 0.0f, -1.0f}, {-half, 0.0f, half}},
        {0.75, {-1.0f, 0.0f, 0.0f}, {-std::sin(glm::radians(67.5f)), 0.0f, std::cos(glm::radians(67.5f))}},
        {1.0, {0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}},
    };
    for (const Sample& sample : samples) {
        StepTo(sample.seconds);
        SCOPED_TRACE(::testing::Message() << "at " << sample.seconds << " s");
        ExpectNear(transform.Forward(), sample.fullTurnForward);
        ExpectNear(shortest.Forward(), sample.shortestForward);
    }
}

TEST_F(MotionTweenTest, LocalFullTurnCountsFromThePresentAnglesPastThreeSixty) {
    SceneObject& child = object.CreateChild("gear");
    // The parent is turned as well, so a tween that mixed world rotation into the local one would
    // miss the expected directions.
    transform.SetEulerAngles({0.0f, 90.0f, 0.0f});
    Transform& gear = child.GetTransform();
    gear.SetLocalEulerAngles({30.0f, 0.0f, 0.0f});
    // One turn backwards about local X, the way a left-turning gear spins.
    tweens.LocalRotate(gear, {30.0f - 360.0f, 0.0f, 0.0f}, 1.0f, RotateMode::FullTurn).SetEase(Ease::Linear);
    // Pitching by an angle a turns local forward to (0, -sin a, cos a).
    auto localForward = [&gear] { return gear.LocalRotation() * axis::Forward; };
    // The pitch runs from 30 down to -330. At 0.25 it is -60, giving (0, sin 60, cos 60), and at
    // 0.5 it is -150. The end is the same orientation as 30, so only the samples on the way prove
    // that the turn took place.
    const float root3 = std::sqrt(3.0f);
    ExpectPath({{0.25, {0.0f, root3 / 2.0f, 0.5f}},
                {0.5, {0.0f, 0.5f, -root3 / 2.0f}},
                {1.0, {0.0f, -0.5f, root3 / 2.0f}}},
               localForward);
}

}  // namespace
}  // namespace engine::testing
