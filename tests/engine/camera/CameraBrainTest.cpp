/*
 * Checks which virtual camera drives the real one and how the view passes from one to the next.
 * The tests place virtual cameras through the fixture, change their priority, activation, lens or
 * target, then step the runtime and read the pose of the real camera. A change of live camera is
 * either a cut, done within one step, or a blend lasting a known number of 1/60 s frames, so the
 * step counts are part of what is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/CameraBlend.h"
#include "tests/engine/camera/CameraFixture.h"

namespace engine {
namespace {

using testing::ExpectNear;

class CameraBrainTest : public testing::CameraFixture {};

TEST_F(CameraBrainTest, LiveCameraHasTheHighestPriorityAndTiesGoToTheLatestActivated) {
    VirtualCamera& first = MakeVirtualCamera("First", {1.0f, 0.0f, 0.0f});
    VirtualCamera& second = MakeVirtualCamera("Second", {2.0f, 0.0f, 0.0f});
    VirtualCamera& low = MakeVirtualCamera("Low", {3.0f, 0.0f, 0.0f}, 5);
    runtime.Step();
    // First and Second tie at the default priority, which must be above Low's 5, so the one made
    // last wins.
    EXPECT_EQ(brain->LiveCamera(), &second);
    ExpectNear(CameraPosition(), {2.0f, 0.0f, 0.0f});

    low.SetPriority(20);
    runtime.Step();
    EXPECT_EQ(brain->LiveCamera(), &low);

    low.GetSceneObject().SetActive(false);
    runtime.Step();
    EXPECT_EQ(brain->LiveCamera(), &second);

    // Switching off and on between two steps counts as a new activation, which moves First ahead
    // of Second in the tie.
    first.SetEnabled(false);
    first.SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(brain->LiveCamera(), &first);

    first.GetSceneObject().SetActive(false);
    second.GetSceneObject().SetActive(false);
    runtime.Step();
    EXPECT_EQ(brain->LiveCamera(), nullptr);
    // With no camera live the real one keeps its last pose, here First's x of 1.
    ExpectNear(CameraPosition(), {1.0f, 0.0f, 0.0f});
}

TEST_F(CameraBrainTest, EaseInOutBlendTakesItsDurationStartingAndEndingGently) {
    VirtualCamera& from = MakeVirtualCamera("From", {0.0f, 0.0f, 0.0f});
    from.SetLens({40.0f, 0.3f, 500.0f});
    brain->SetDefaultBlend(CameraBlend::EaseInOut(1.0f));
    runtime.Step();
    // Nothing was shown before: the first live camera is cut to.
    ExpectNear(CameraPosition(), {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(brain->IsBlending());

    VirtualCamera& to = MakeVirtualCamera("To", {10.0f, 0.0f, 0.0f});
    to.SetLens({80.0f, 0.3f, 300.0f});
    std::vector<float> xs;
    std::vector<bool> blending;
    float fovHalfWay = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        runtime.Step();
        xs.push_back(CameraPosition().x);
        blending.push_back(brain->IsBlending());
        if (frame == 30) {
            fovHalfWay = camera->FieldOfView();
        }
    }
    EXPECT_GT(xs.front(), 0.0f);  // the frame of the change counts
    // Index 29 is frame 30, half of the one-second blend. The curve is symmetric, so x is 5 and
    // the field of view is 40 + (80 - 40) / 2 = 60.
    EXPECT_NEAR(xs[29], 5.0f, 1e-3f);
    EXPECT_NEAR(fovHalfWay, 60.0f, 1e-2f);
    // Gentler than a straight line at both ends.
    EXPECT_LT(xs[5], 0.5f);
    // A straight line would give 10 * 54 / 60 = 9 on this frame, and 1 on frame 6 above.
    EXPECT_GT(xs[53], 9.5f);
    for (size_t i = 1; i < xs.size(); ++i) {
        EXPECT_GT(xs[i], xs[i - 1]) << "frame " << i + 1;
    }
    // Frame 59 is still short of the end and frame 60 lands on it, which holds only if the frame
    // of the change is counted.
    EXPECT_TRUE(blending[58]);
    EXPECT_LT(xs[58], 10.0f);
    EXPECT_FALSE(blending[59]);
    EXPECT_FLOAT_EQ(xs[59], 10.0f);
    EXPECT_EQ(camera->FieldOfView(), 80.0f);
    EXPECT_EQ(camera->FarClip(), 300.0f);
}

TEST_F(CameraBrainTest, CutsByDefaultAndABlendForOneChangeServesOnlyThatChange) {
    VirtualCamera& a = MakeVirtualCamera("A", {0.0f, 0.0f, 0.0f});
    runtime.Step();
    MakeVirtualCamera("B", {10.0f, 0.0f, 0.0f});
    runtime.Step();
    ExpectNear(CameraPosition(), {10.0f, 0.0f, 0.0f});

    // Half a second is 30 frames: the step with the change plus 28 more makes 29, still blending,
    // and the next step arrives.
    brain->SetNextBlend(CameraBlend::EaseInOut(0.5f));
    a.SetPriority(20);
    runtime.Step();
    EXPECT_TRUE(brain->IsBlending());
    Steps(28);
    EXPECT_GT(CameraPosition().x, 0.0f);
    runtime.Step();
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CameraPosition(), {0.0f, 0.0f, 0.0f});

    // B takes over again and is reached in one step, so the half-second blend has been used up.
    a.SetPriority(0);
    runtime.Step();
    ExpectNear(CameraPosition(), {10.0f, 0.0f, 0.0f});
    // A blend of no length is a cut too.
    brain->SetNextBlend(CameraBlend::EaseInOut(0.0f));
    a.SetPriority(20);
    runtime.Step();
    ExpectNear(CameraPosition(), {0.0f, 0.0f, 0.0f});
}

TEST_F(CameraBrainTest, AChangeDuringABlendStartsFromWhatWasShown) {
    MakeVirtualCamera("A", {0.0f, 0.0f, 0.0f});
    brain->SetDefaultBlend(CameraBlend::EaseInOut(1.0f));
    runtime.Step();
    MakeVirtualCamera("B", {10.0f, 0.0f, 0.0f});
    Steps(30);
    const float halfWay = CameraPosition().x;

    VirtualCamera& c = MakeVirtualCamera("C", {-10.0f, 0.0f, 0.0f});
    c.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    runtime.Step();
    // The new blend has barely moved after one frame; starting from A or B instead would be about
    // 5 units off.
    EXPECT_NEAR(CameraPosition().x, halfWay, 0.05f);
    Steps(59);
    ExpectNear(CameraPosition(), {-10.0f, 0.0f, 0.0f});
    ExpectNear(camera->GetTransform().Forward(), axis::Right);
}

TEST_F(CameraBrainTest, LookAtTurnsTheCameraToItsTargetElseItsOwnRotationHolds) {
    VirtualCamera& virtualCamera = MakeVirtualCamera("Camera", {0.0f, 0.0f, 0.0f});
    virtualCamera.GetTransform().SetEulerAngles({20.0f, 0.0f, 0.0f});
    runtime.Step();
    ExpectNear(camera->GetTransform().EulerAngles(), {20.0f, 0.0f, 0.0f}, 1e-3f);

    SceneObject& target = scene.CreateObject("Target");
    target.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    virtualCamera.SetLookAt(&target.GetTransform());
    runtime.Step();
    // Aiming at a target on +X replaces the camera's own 20 degree pitch.
    ExpectNear(camera->GetTransform().Forward(), axis::Right);

    runtime.Destroy(target);
    runtime.Step();
    runtime.Step();
    // A destroyed target reads as null, and the rotation last aimed stays instead of falling back
    // to the pitch.
    EXPECT_EQ(virtualCamera.LookAt(), nullptr);
    ExpectNear(camera->GetTransform().Forward(), axis::Right);
}

}  // namespace
}  // namespace engine
