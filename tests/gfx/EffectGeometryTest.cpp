#include <gtest/gtest.h>

#include "engine/gfx/EffectGeometry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Trail.h"
#include "engine/scene/Runtime.h"

namespace engine::gfx {
namespace {

class EffectGeometryTest : public ::testing::Test {
protected:
    // From z = -10 looking along +Z, a point at z = 6 has depth 16 and one at z = -20 has depth
    // -10, which is behind the camera.
    EffectGeometryTest() { cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f}); }

    // Depth of a point in front of the camera.
    float Depth(const Vec3& point) const { return -(camera.ViewMatrix() * Vec4{point, 1.0f}).z; }

    // Declaration order matters: each reference below is initialised from the member above it.
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Effects");
    SceneObject& cameraObject = scene.CreateObject("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
};

TEST_F(EffectGeometryTest, ParticlesAreCameraFacingSquaresFromFarToNear) {
    // With no speed, no steady rate and a single burst of one, each effect holds one particle
    // resting at its object's position.
    ParticleEffect::Settings settings;
    settings.startSpeed = {0.0f, 0.0f};
    settings.startSize = {2.0f, 2.0f};
    settings.fadeOut = false;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 1}};
    std::vector<const ParticleEffect*> effects;
    for (float z : {-2.0f, 6.0f, -20.0f}) {
        SceneObject& object = scene.CreateObject("Sparks");
        object.GetTransform().SetPosition({0.0f, 0.0f, z});
        auto& effect = object.AddComponent<ParticleEffect>(settings);
        // A tiny step is enough to fire the burst due at time zero.
        effect.Simulate(1e-3f);
        effects.push_back(&effect);
    }
    std::vector<EffectVertex> vertices;
    AppendParticles(effects, camera.ViewMatrix(), vertices);

    // The one behind the camera is left out.
    ASSERT_EQ(vertices.size(), 12u);
    // The first six vertices belong to the particle at z = 6, depth 16, and the next six to the
    // one at z = -2, depth 8.
    EXPECT_GT(Depth(vertices[0].position), Depth(vertices[6].position));
    for (size_t square = 0; square < 2; ++square) {
        const EffectVertex* corners = &vertices[square * 6];
        const float depth = Depth(corners[0].position);
        // The bounds start inside out so that the first corner replaces both.
        Vec3 low{1e9f};
        Vec3 high{-1e9f};
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(Depth(corners[k].position), depth, 1e-4f);
            low = glm::min(low, corners[k].position);
            high = glm::max(high, corners[k].position);
        }
        EXPECT_NEAR(high.x - low.x, 2.0f, 1e-4f);
        EXPECT_NEAR(high.y - low.y, 2.0f, 1e-4f);
    }
}

TEST_F(EffectGeometryTest, AShareOfParticlesIsDrawnSpreadOverThemAndNeverNone) {
    ParticleEffect::Settings settings;
    settings.startSpeed = {0.0f, 0.0f};
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 8}};
    SceneObject& object = scene.CreateObject("Sparks");
    auto& effect = object.AddComponent<ParticleEffect>(settings);
    effect.Simulate(1e-3f);
    SceneObject& single = scene.CreateObject("Spark");
    settings.bursts = {{0.0f, 1}};
    auto& lone = single.AddComponent<ParticleEffect>(settings);
    lone.Simulate(1e-3f);
    struct Case {
        float share;
        int ofEight;
    };
    const Case cases[] = {{1.0f, 8}, {0.5f, 4}, {0.25f, 2}, {0.01f, 1}, {0.0f, 1}, {2.0f, 8}};
    for (const Case& c : cases) {
        std::vector<EffectVertex> vertices;
        EXPECT_EQ(AppendParticles({&effect}, camera.ViewMatrix(), vertices, c.share), c.ofEight) << c.share;
        EXPECT_EQ(vertices.size(), static_cast<size_t>(c.ofEight) * 6) << c.share;
        EXPECT_EQ(AppendParticles({&lone}, camera.ViewMatrix(), vertices, c.share), 1) << c.share;
    }
}

TEST_F(EffectGeometryTest, TrailBandHasItsWidthAcrossThePath) {
    SceneObject& runner = scene.CreateObject("Runner");
    Trail& trail = runner.AddComponent<Trail>();
    trail.SetTime(5.0f);
    trail.SetWidths(1.0f, 1.0f);
    // The runtime steps after each move, so the trail can record the new place.
    for (int frame = 0; frame < 10; ++frame) {
        runner.GetTransform().SetPosition({static_cast<float>(frame), 0.0f, 0.0f});
        runtime.Step();
    }
    std::vector<EffectVertex> vertices;
    AppendTrails({&trail}, runtime.GetTime().time, cameraObject.GetTransform().Position(), vertices);

    // A ribbon of n points has n - 1 segments, each made of two triangles.
    ASSERT_EQ(vertices.size(), (trail.Ribbon().size() - 1) * 6);
    // Moving along X under a camera looking along Z, the band spreads along Y.
    for (size_t i = 0; i < vertices.size(); i += 6) {
        // The first two vertices of a segment lie on opposite edges of the band, so their distance
        // is the width of 1 and each sits 0.5 from the path.
        EXPECT_NEAR(glm::distance(vertices[i].position, vertices[i + 1].position), 1.0f, 1e-4f);
        EXPECT_NEAR(std::abs(vertices[i].position.y), 0.5f, 1e-4f);
        EXPECT_NEAR(vertices[i].position.z, 0.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace engine::gfx
