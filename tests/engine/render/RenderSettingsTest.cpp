/*
 * Checks RenderSettings without a scene: how much fog covers a point at a given distance, and
 * which colours the sky is drawn from. Fog amounts run from 0, clear, to 1, fully covered, and
 * follow the values set at the time of the call. Sky colours come from the material that was
 * handed over.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

TEST(RenderSettingsTest, LinearFogRisesFromStartToEnd) {
    RenderSettings settings;
    settings.SetFogStart(10.0f);
    settings.SetFogEnd(30.0f);
    // With fog on, 20 would be halfway and read 0.5, so the zero here comes from the switch.
    EXPECT_EQ(settings.FogAmount(20.0f), 0.0f) << "fog is off until switched on";
    settings.SetFog(true);
    // Between the ends the amount is the share of the way covered: (15 - 10) / (30 - 10) = 0.25.
    // Outside them it stays at 0 or 1, also for a negative distance.
    const std::pair<float, float> cases[] = {{-5.0f, 0.0f},  {0.0f, 0.0f},  {10.0f, 0.0f},
                                             {15.0f, 0.25f}, {30.0f, 1.0f}, {500.0f, 1.0f}};
    for (auto [distance, amount] : cases) {
        EXPECT_FLOAT_EQ(settings.FogAmount(distance), amount) << "at " << distance;
    }
}

TEST(RenderSettingsTest, LinearFogWithItsEndAtItsStartIsAWall) {
    RenderSettings settings;
    settings.SetFog(true);
    settings.SetFogStart(20.0f);
    // The end lies before the start, where the plain formula would run backwards: (19 - 20) / (5 -
    // 20) is already above zero. A hard step is expected instead.
    settings.SetFogEnd(5.0f);
    EXPECT_EQ(settings.FogAmount(19.0f), 0.0f);
    EXPECT_EQ(settings.FogAmount(21.0f), 1.0f);
}

TEST(RenderSettingsTest, ExponentialFogThickensWithDistance) {
    RenderSettings settings;
    settings.SetFog(true);
    settings.SetFogDensity(0.1f);
    settings.SetFogMode(FogMode::Exponential);
    // Density times distance is 1 here, giving about 0.632. In the squared mode below it is 2,
    // squared to 4, giving about 0.982.
    EXPECT_NEAR(settings.FogAmount(10.0f), 1.0f - std::exp(-1.0f), 1e-6f);
    settings.SetFogMode(FogMode::ExponentialSquared);
    EXPECT_NEAR(settings.FogAmount(20.0f), 1.0f - std::exp(-4.0f), 1e-6f);
    // A negative density counts as none. Squaring would otherwise hide the sign and give full fog.
    settings.SetFogDensity(-3.0f);
    EXPECT_EQ(settings.FogAmount(20.0f), 0.0f);
}

TEST(RenderSettingsTest, NumbersThatAreNotFiniteAreIgnored) {
    RenderSettings settings;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Known values go in first, so that keeping them can be told apart from falling back to
    // defaults.
    settings.SetFogStart(3.0f);
    settings.SetFogEnd(9.0f);
    settings.SetFogDensity(0.5f);
    settings.SetFogStart(nan);
    settings.SetFogEnd(std::numeric_limits<float>::infinity());
    settings.SetFogDensity(nan);
    EXPECT_EQ(settings.FogStart(), 3.0f);
    EXPECT_EQ(settings.FogEnd(), 9.0f);
    EXPECT_EQ(settings.FogDensity(), 0.5f);
}

TEST(RenderSettingsTest, SkyGradientIsReadFromTheSkyMaterial) {
    RenderSettings settings;
    auto sky = Material::Create("Boost sky", "Skybox/Gradient");
    sky->SetColor("_SkyColor", Color::Red());
    sky->SetColor("_GroundColor", Color::Black());
    // The settings refer to this same material, so a colour set on it afterwards must still reach
    // Sky().
    settings.SetSkyMaterial(sky);
    // A colour tween on the material is how the sky changes.
    sky->SetColor("_EquatorColor", Color{0.0f, 0.0f, 1.0f, 1.0f});

    const RenderSettings::SkyGradient gradient = settings.Sky();
    EXPECT_EQ(gradient.top, Color::Red());
    EXPECT_EQ(gradient.horizon, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(gradient.bottom, Color::Black());
}

}  // namespace
}  // namespace engine
