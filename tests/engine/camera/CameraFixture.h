// A runtime stepping 1/60 s frames with a real camera and its brain, plus helpers that place
// virtual cameras, for the camera suites.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"

namespace engine::testing {

class CameraFixture : public ::testing::Test {
protected:
    CameraFixture() {
        SceneObject& object = scene.CreateObject("Main Camera");
        camera = &object.AddComponent<Camera>();
        brain = &object.AddComponent<CameraBrain>();
    }

    // A virtual camera standing still at `position`, looking along +Z.
    VirtualCamera& MakeVirtualCamera(std::string name, const Vec3& position,
                                     int priority = VirtualCamera::DefaultPriority) {
        SceneObject& object = scene.CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        VirtualCamera& virtualCamera = object.AddComponent<VirtualCamera>();
        virtualCamera.SetPriority(priority);
        return virtualCamera;
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step();
        }
    }

    Vec3 CameraPosition() const { return camera->GetTransform().Position(); }

    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Cameras");
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
