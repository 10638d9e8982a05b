/*
 * Checks that a following virtual camera keeps its target in the middle of the view at a set
 * distance, and that damping delays its moves along each camera axis. The fixture gives one target
 * at z = 20 and one follower looking along +Z, so expected positions can be worked out by hand.
 * The first frame after going live is placed at once; later frames are damped, which is why each
 * test steps once before moving the target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/FramingFollow.h"
#include "tests/engine/camera/CameraFixture.h"

namespace engine {
namespace {

using testing::ExpectNear;

class FramingFollowTest : public testing::CameraFixture {
protected:
    // The members below are initialised before this body runs, so both objects exist when the
    // follow is set.
    FramingFollowTest() {
        target.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
        follower.SetFollow(&target.GetTransform());
    }

    SceneObject& target = scene.CreateObject("Target");
    VirtualCamera& follower = MakeVirtualCamera("Follower", Vec3{0.0f});
    FramingFollow& framing = follower.GetSceneObject().AddComponent<FramingFollow>();
};

TEST_F(FramingFollowTest, FramesTheTargetInTheMiddleAtTheCameraDistance) {
    follower.GetTransform().SetEulerAngles({30.0f, 45.0f, 0.0f});
    framing.SetCameraDistance(12.0f);
    framing.SetTrackedObjectOffset({0.0f, 1.5f, 0.0f});
    runtime.Step();

    const Vec3 framed = target.GetTransform().Position() + Vec3{0.0f, 1.5f, 0.0f};
    // The viewport middle is (0.5, 0.5), and z is the depth in front of the camera, equal to the
    // camera distance.
    const Vec3 seen = camera->WorldToViewportPoint(framed, 9.0f / 16.0f);
    EXPECT_NEAR(seen.x, 0.5f, 1e-4f);
    EXPECT_NEAR(seen.y, 0.5f, 1e-4f);
    EXPECT_NEAR(seen.z, 12.0f, 1e-3f);
    // The camera stands above the target when pitched down.
    EXPECT_GT(CameraPosition().y, framed.y);
    // The follower itself is moved, and the real camera takes over its position.
    ExpectNear(follower.GetTransform().Position(), CameraPosition());
}

TEST_F(FramingFollowTest, DampingActsPerAxisOfTheCameraFrame) {
    framing.SetCameraDistance(10.0f);
    framing.SetDamping({0.0f, 0.5f, 2.0f});
    runtime.Step();
    // Just live: placed without damping.
    ExpectNear(CameraPosition(), {0.0f, 0.0f, 10.0f});

    target.GetTransform().Translate({1.0f, 1.0f, 1.0f});
    runtime.Step();
    // Zero damping on x covers the whole move in a single frame.
    EXPECT_NEAR(CameraPosition().x, 1.0f, 1e-5f);
    EXPECT_LT(CameraPosition().y, 0.5f);
    Steps(29);
    // After one damping time 1 % of the move is left, however the time was cut into frames.
    EXPECT_NEAR(CameraPosition().y, 0.99f, 1e-3f);
    // Half a second is a quarter of the 2 s damping time, so 0.01^0.25, about 0.32 of the move, is
    // left and z is near 10.68.
    EXPECT_NEAR(CameraPosition().z, 10.0f + (1.0f - std::pow(0.01f, 0.25f)), 1e-3f);
}

TEST_F(FramingFollowTest, WithoutATargetItStaysAndAReturningTargetIsCaughtUpWithSmoothly) {
    framing.SetDamping({0.5f, 0.5f, 0.5f});
    runtime.Step();
    const Vec3 start = CameraPosition();

    follower.SetFollow(nullptr);
    target.GetTransform().Translate({0.0f, 0.0f, 30.0f});
    Steps(10);
    ExpectNear(CameraPosition(), start);

    follower.SetFollow(&target.GetTransform());
    runtime.Step();
    // The target is 30 units further on, yet one frame covers less than half of that.
    EXPECT_GT(CameraPosition().z, start.z);
    EXPECT_LT(CameraPosition().z, start.z + 15.0f);

    // A camera that goes live again has no history: it is placed at once.
    follower.GetSceneObject().SetActive(false);
    target.GetTransform().Translate({0.0f, 0.0f, 30.0f});
    runtime.Step();
    follower.GetSceneObject().SetActive(true);
    runtime.Step();
    ExpectNear(CameraPosition(), target.GetTransform().Position() - Vec3{0.0f, 0.0f, 10.0f});
}

}  // namespace
}  // namespace engine
