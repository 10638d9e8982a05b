/*
 * Drives ParticleEffect mostly through a Runtime and checks how many particles exist at chosen
 * moments, how playing, emitting and being alive differ, and where particles travel. Many tests
 * start from Still(), which rules out steady emission and early deaths, and then turn on the
 * setting under test. The effect sits on an object in the fixture's scene and advances as the
 * runtime steps. The flight test calls Simulate itself to choose its time steps, and the colour,
 * size and range checks need no time to pass.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

class ParticleEffectTest : public ::testing::Test {
protected:
    // Long-lived, motionless particles, so that counts show emission alone.
    static ParticleEffect::Settings Still() {
        ParticleEffect::Settings settings;
        // Equal ends leave one possible value in the range, which makes the results exact.
        settings.startLifetime = {100.0f, 100.0f};
        settings.startSpeed = {0.0f, 0.0f};
        settings.rateOverTime = 0.0f;
        return settings;
    }

    // The component belongs to the new scene object, so the returned reference is good for as long
    // as that object lives.
    ParticleEffect& MakeEffect(const ParticleEffect::Settings& settings, const std::string& name = "Effect") {
        return scene.CreateObject(name).AddComponent<ParticleEffect>(settings);
    }

    // Must stay above scene: members are initialised in order of declaration, and scene is made by
    // calling into runtime.
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Effects");
};

TEST_F(ParticleEffectTest, BurstsFireOnceACycleAndLoopingRepeatsThem) {
    ParticleEffect::Settings settings = Still();
    settings.duration = 1.0f;
    settings.bursts = {{0.0f, 5}, {0.5f, 3}};
    const ParticleEffect& effect = MakeEffect(settings);
    // Running totals over one-second cycles: 5 at 0 s, 3 more at 0.5 s make 8, the second cycle
    // brings 13 and 16, the third starts with 21. The later checks sit 0.1 s after a burst, so the
    // frame in which it fires makes no difference.
    const std::pair<double, int> checks[] = {{0.1, 5}, {0.4, 5}, {0.6, 8}, {1.1, 13}, {1.6, 16}, {2.1, 21}};
    double elapsed = 0.0;
    for (auto [at, count] : checks) {
        // RunFor takes a span, not a moment, hence the subtraction: 0.1 s, then 0.3 s, then 0.2 s
        // and so on.
        runtime.RunFor(at - elapsed);
        elapsed = at;
        EXPECT_EQ(effect.ParticleCount(), count) << "at " << at << " s";
    }
}

TEST_F(ParticleEffectTest, RateEmitsSteadilyUpToTheLimit) {
    ParticleEffect::Settings settings = Still();
    settings.rateOverTime = 30.0f;
    const ParticleEffect& effect = MakeEffect(settings);
    runtime.RunFor(2.0);
    // 30 a second for 2 s gives 60; one either way is allowed for where the frames fall.
    EXPECT_NEAR(effect.ParticleCount(), 60, 1);

    settings.maxParticles = 10;
    // Same rate, so 60 would appear without the limit. With lives of 100 s no particle dies to
    // make room, and the count stays at 10.
    const ParticleEffect& capped = MakeEffect(settings);
    runtime.RunFor(2.0);
    EXPECT_EQ(capped.ParticleCount(), 10);
}

TEST_F(ParticleEffectTest, OneShotPlaysUntilItsCycleEndsAndItsParticlesDie) {
    ParticleEffect::Settings settings = Still();
    settings.looping = false;
    settings.duration = 0.5f;
    settings.bursts = {{0.0f, 3}};
    settings.startLifetime = {0.8f, 0.8f};
    const ParticleEffect& effect = MakeEffect(settings);

    // Emission ends at 0.5 s, and the burst from the start dies at about 0.8 s. The first check at
    // 0.6 s falls between the two, the second at 0.9 s after both.
    runtime.RunFor(0.6);
    EXPECT_TRUE(effect.IsPlaying()) << "its particles are still in the air";
    EXPECT_FALSE(effect.IsEmitting());
    runtime.RunFor(0.3);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticleEffectTest, FinishedEffectCanDestroyItsObject) {
    ParticleEffect::Settings settings = Still();
    settings.looping = false;
    settings.duration = 0.2f;
    settings.bursts = {{0.0f, 3}};
    settings.startLifetime = {0.3f, 0.3f};
    settings.destroyWhenFinished = true;
    // A Ref turns false once its object is destroyed, so it can still be asked afterwards, when a
    // plain reference would dangle.
    const Ref<SceneObject> object(MakeEffect(settings).GetSceneObject());
    // At 0.25 s the cycle of 0.2 s is over but the particles live until about 0.3 s, so the object
    // has to stay. At 0.45 s both are done.
    runtime.RunFor(0.25);
    EXPECT_TRUE(object);
    runtime.RunFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(ParticleEffectTest, StopEndsEmissionWhileParticlesLiveOut) {
    ParticleEffect::Settings settings = Still();
    settings.rateOverTime = 60.0f;
    settings.startLifetime = {1.0f, 1.0f};
    ParticleEffect& effect = MakeEffect(settings);
    runtime.RunFor(0.5);
    effect.Stop();
    // About 30 particles by now, 60 a second for half a second, and none has reached its
    // one-second life. The bound of 20 is deliberately loose.
    const int inTheAir = effect.ParticleCount();
    EXPECT_GT(inTheAir, 20);
    // An explicit stop ends playing at once, even with particles left; a one-shot whose cycle has
    // run out still counts as playing until they die. IsAlive covers the leftovers in this case.
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsAlive());
    runtime.RunFor(0.3);
    EXPECT_LE(effect.ParticleCount(), inTheAir);
    // Brings the clock to 1.6 s. The youngest particles were born at about 0.5 s and are gone by
    // about 1.5 s.
    runtime.RunFor(0.8);
    EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticleEffectTest, PlayingAgainWhilePlayingChangesNothing) {
    ParticleEffect::Settings settings = Still();
    // A long cycle keeps the loop from coming round during the test, so a second burst could come
    // only from Play restarting the effect.
    settings.duration = 10.0f;
    settings.bursts = {{0.0f, 5}};
    ParticleEffect& effect = MakeEffect(settings);
    for (int frame = 0; frame < 60; ++frame) {
        effect.Play();
        runtime.Step();
    }
    EXPECT_EQ(effect.ParticleCount(), 5);

    // Stop leaves the five particles in place, and the new cycle fires its burst at time zero
    // again: 5 + 5 = 10.
    effect.Stop();
    effect.Play();
    runtime.Step();
    EXPECT_EQ(effect.ParticleCount(), 10) << "a stopped effect starts a fresh cycle";
}

TEST_F(ParticleEffectTest, PlayStopAndClearReachTheEffectsBelowUnlessToldOtherwise) {
    ParticleEffect::Settings settings = Still();
    // Keeps both effects idle until Play is called, so that the child can start only through its
    // parent.
    settings.playOnAwake = false;
    settings.bursts = {{0.0f, 2}};
    ParticleEffect& parent = MakeEffect(settings, "Confetti");
    ParticleEffect& child =
        parent.GetSceneObject().CreateChild("Sparkles").AddComponent<ParticleEffect>(settings);
    EXPECT_FALSE(parent.IsPlaying());

    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    runtime.Step();
    EXPECT_EQ(child.ParticleCount(), 2);
    // Passing false limits the call to this one effect; the child keeps its two particles.
    parent.Clear(false);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_EQ(child.ParticleCount(), 2);
    parent.Stop(false);
    EXPECT_TRUE(child.IsPlaying());
    // The parent has already stopped here, yet the call must still be passed on to the child.
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleEffectTest, SwitchingTheObjectOffClearsItAndOnPlaysItAgain) {
    ParticleEffect::Settings settings = Still();
    settings.bursts = {{0.0f, 4}};
    ParticleEffect& effect = MakeEffect(settings);
    runtime.Step();
    ASSERT_EQ(effect.ParticleCount(), 4);
    // Takes effect at once, without a step. The count of 4 at the end shows that the old particles
    // are gone: had they survived, the new burst would make it 8.
    effect.GetSceneObject().SetActive(false);
    EXPECT_FALSE(effect.IsAlive());
    effect.GetSceneObject().SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
    runtime.Step();
    EXPECT_EQ(effect.ParticleCount(), 4);
}

TEST_F(ParticleEffectTest, ParticlesFlyAlongTheForwardAxisUnderGravityInWorldSpace) {
    runtime.Physics().SetGravity({0.0f, -10.0f, 0.0f});
    ParticleEffect::Settings settings = Still();
    settings.bursts = {{0.0f, 1}};
    settings.startSpeed = {2.0f, 2.0f};
    settings.coneAngle = 0.0f;
    settings.gravityModifier = 0.5f;
    ParticleEffect& effect = MakeEffect(settings);
    // Turned to face +X.
    effect.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    effect.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});

    // A tiny step fires the burst at time zero while the particle has hardly moved. The effect is
    // then shifted before the real one-second step, so a particle tied to its emitter would end
    // near x = 52 instead of 2.
    effect.Simulate(1e-6f);
    ASSERT_EQ(effect.ParticleCount(), 1);
    effect.GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
    effect.Simulate(1.0f);
    const Particle& particle = effect.Particles().front();
    EXPECT_NEAR(particle.velocity.x, 2.0f, 1e-4f);
    EXPECT_NEAR(particle.velocity.y, -5.0f, 1e-4f);
    EXPECT_NEAR(particle.position.x, 2.0f, 1e-4f) << "moving the effect leaves its particles where they are";
    // Half of -10 gives an acceleration of -5. Velocity is updated before position, so the new
    // speed applies to the whole step: 1 - 5 * 1 = -4. Moving at the average speed would give
    // -1.5.
    EXPECT_NEAR(particle.position.y, -4.0f, 1e-4f);
}

TEST_F(ParticleEffectTest, ParticlesFadeAndGrowOverTheirLife) {
    ParticleEffect::Settings settings = Still();
    settings.startColor = Color{1.0f, 0.5f, 0.0f, 0.8f};
    settings.startSize = {2.0f, 2.0f};
    settings.endSize = 3.0f;
    const ParticleEffect& effect = MakeEffect(settings);
    // Built by hand and never emitted: ColorOf and SizeOf work from the particle passed in and the
    // effect's settings. At a quarter of its life alpha is 0.8 * 0.75 = 0.6, while green keeps its
    // 0.5.
    Particle particle{.color = settings.startColor, .size = 2.0f, .age = 0.25f, .lifetime = 1.0f};
    EXPECT_FLOAT_EQ(effect.ColorOf(particle).a, 0.6f);
    EXPECT_FLOAT_EQ(effect.ColorOf(particle).g, 0.5f);
    // The end size is a factor on the particle's own size, not a size itself. A quarter of the way
    // from 1 to 3 is 1.5, so 2 * 1.5 = 3, and at the end 2 * 3 = 6.
    EXPECT_FLOAT_EQ(effect.SizeOf(particle), 3.0f);
    particle.age = 1.0f;
    EXPECT_FLOAT_EQ(effect.ColorOf(particle).a, 0.0f);
    EXPECT_FLOAT_EQ(effect.SizeOf(particle), 6.0f);
}

TEST_F(ParticleEffectTest, SettingsOutOfRangeAreBroughtIntoIt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ParticleEffect::Settings settings;
    settings.duration = nan;
    // Reversed as well as negative: the 3 must end up as the maximum, and the minimum must be
    // above zero.
    settings.startLifetime = {3.0f, -1.0f};
    settings.startSize = {nan, 0.5f};
    settings.rateOverTime = -5.0f;
    settings.bursts = {{nan, -3}};
    settings.maxParticles = -1;
    settings.coneAngle = 720.0f;
    // No scene object is needed, as the settings are already corrected when the constructor
    // returns.
    const ParticleEffect effect(settings);
    const ParticleEffect::Settings& valid = effect.GetSettings();
    // A duration that is not a number falls back to the default, while numbers outside a range
    // move to its nearest limit: -5 to 0, -3 to 0, 720 to 180.
    EXPECT_EQ(valid.duration, ParticleEffect::Settings{}.duration);
    EXPECT_GT(valid.startLifetime.min, 0.0f);
    EXPECT_EQ(valid.startLifetime.max, 3.0f);
    EXPECT_LE(valid.startSize.min, valid.startSize.max);
    EXPECT_EQ(valid.rateOverTime, 0.0f);
    EXPECT_EQ(valid.bursts.front().count, 0);
    EXPECT_EQ(valid.maxParticles, 0);
    EXPECT_EQ(valid.coneAngle, 180.0f);
}

TEST_F(ParticleEffectTest, CloneTakesTheSettingsButNotTheParticles) {
    ParticleEffect::Settings settings = Still();
    settings.bursts = {{0.0f, 4}};
    settings.startColor = Color::Red();
    ParticleEffect& effect = MakeEffect(settings);
    runtime.Step();
    SceneObject& copy = runtime.Clone(effect.GetSceneObject());
    const auto* cloned = copy.GetComponent<ParticleEffect>();
    ASSERT_NE(cloned, nullptr);
    // Checked before the runtime steps again, since a step could fire the copy's own burst.
    EXPECT_EQ(cloned->ParticleCount(), 0);
    EXPECT_EQ(cloned->GetSettings().startColor, Color::Red());
}

}  // namespace
}  // namespace engine
