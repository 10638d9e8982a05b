// A runtime stepping 1/60 s frames with one scene object to tween, for the tween suites.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace engine::testing {

class TweenFixture : public ::testing::Test {
protected:
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Tweens");
    SceneObject& object = scene.CreateObject("tweened");
    Transform& transform = object.GetTransform();
    TweenManager& tweens = runtime.Tweens();

    int64_t Frame() const { return runtime.GetTime().frameCount; }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step();
        }
    }
    // Steps until `seconds` of game time have passed since the runtime started.
    void StepTo(double seconds) {
        Steps(static_cast<int>(std::lround(seconds * 60.0)) - static_cast<int>(Frame()));
    }

    // A linear float tween from 0 to 1 over `seconds`, written to `value`.
    Tween Ramp(float& value, float seconds = 1.0f) {
        return tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, seconds)
            .SetEase(Ease::Linear);
    }
};

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
