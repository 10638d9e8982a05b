#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/ImpulseSource.h"
#include "tests/engine/camera/CameraFixture.h"

namespace engine {
namespace {

using testing::ExpectNear;

class ImpulseSourceTest : public testing::CameraFixture {
protected:
    ImpulseSourceTest() {
        source.SetAmplitude(0.5f);
        source.SetFrequency(8.0f);
        source.SetDuration(0.5f);
        // The direction is 2 long, yet the offset is held to the amplitude of 0.5, so its length
        // does not scale the shake.
        source.SetDirection({0.0f, 2.0f, 0.0f});
    }

    VirtualCamera& view = MakeVirtualCamera("View", {0.0f, 3.0f, 0.0f});
    ImpulseSource& source = scene.CreateObject("Shaker").AddComponent<ImpulseSource>();
};

TEST_F(ImpulseSourceTest, AShakeDiesAwayToNothingAndMovesOnlyTheRealCamera) {
    runtime.Step();
    source.GenerateImpulse();
    float earlyPeak = 0.0f;
    float latePeak = 0.0f;
    for (int frame = 1; frame <= 30; ++frame) {
        runtime.Step();
        const Vec3 offset = CameraPosition() - Vec3{0.0f, 3.0f, 0.0f};
        EXPECT_EQ(offset.x, 0.0f);
        EXPECT_LE(std::abs(offset.y), 0.5f);
        // Frames 1 to 15 cover the first quarter second and frames 16 to 30 the second.
        float& peak = frame <= 15 ? earlyPeak : latePeak;
        peak = std::max(peak, std::abs(offset.y));
        ExpectNear(view.GetTransform().Position(), {0.0f, 3.0f, 0.0f});
    }
    EXPECT_GT(earlyPeak, 0.2f);
    EXPECT_LT(latePeak, earlyPeak * 0.5f);
    // Half a second after the impulse nothing is left.
    runtime.Step();
    EXPECT_EQ(CameraPosition(), Vec3(0.0f, 3.0f, 0.0f));
}

TEST_F(ImpulseSourceTest, ImpulsesAddUpByTheirForceAndASwitchedOffSourceStaysStill) {
    runtime.Step();
    const double start = runtime.GetTime().time;
    source.GenerateImpulse();
    const Vec3 single = source.SignalAt(start + 0.03);
    EXPECT_GT(glm::length(single), 0.0f);
    source.GenerateImpulse();
    ExpectNear(source.SignalAt(start + 0.03), single * 2.0f);
    source.GenerateImpulse(0.5f);
    for (float nothing : {0.0f, -1.0f, std::nanf("")}) {
        source.GenerateImpulse(nothing);
    }
    ExpectNear(source.SignalAt(start + 0.03), single * 2.5f);

    source.SetEnabled(false);
    EXPECT_EQ(ImpulseSource::ShakeAt(runtime, start + 0.03), Vec3(0.0f));
    source.SetEnabled(true);
    EXPECT_EQ(source.SignalAt(start + 0.03), Vec3(0.0f));
    source.SetEnabled(false);
    source.GenerateImpulse();
    source.SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(CameraPosition(), Vec3(0.0f, 3.0f, 0.0f));
}

}  // namespace
}  // namespace engine
