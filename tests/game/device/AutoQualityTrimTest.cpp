#include <gtest/gtest.h>

#include <optional>

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Runtime.h"
#include "game/device/AutoQuality.h"
#include "game/device/AutoQualityBlowableBonusEnemy.h"
#include "game/device/AutoQualityCamera.h"

namespace game {
namespace {

using engine::CollisionDetection;

// Plays the test at one rank and leaves the rating in force afterwards.
class RankedTest : public ::testing::Test {
protected:
    ~RankedTest() override {
        AutoQuality::SetRankOverride(std::nullopt);
        AutoQuality::AssessQuality();
        engine::RenderSettings::Active() = _savedSettings;
    }
    static void PlayAt(DeviceRank rank) {
        AutoQuality::SetRankOverride(rank);
        AutoQuality::AssessQuality();
    }

    engine::RenderSettings _savedSettings = engine::RenderSettings::Active();
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Main");
};

TEST(AutoQualityCameraTest, FarClipFollowsTheRankAndTheFogIsWholeByIt) {
    struct Case {
        DeviceRank rank;
        float farClip;
        float fogStart;
    };
    // The lowest rank would start its fog past where it ends (120 to 110) and past the far clip;
    // it starts inside the view instead.
    const Case cases[] = {{DeviceRank::VERY_LOW_END, 100.0f, 60.0f},
                          {DeviceRank::LOW_END, 250.0f, 120.0f},
                          {DeviceRank::MID_END, 350.0f, 120.0f},
                          {DeviceRank::HIGH_END, 350.0f, 120.0f}};
    for (const Case& c : cases) {
        const AutoQualityCamera::ViewDistance view = AutoQualityCamera::ViewDistanceFor(c.rank);
        EXPECT_EQ(view.farClip, c.farClip) << DeviceRankName(c.rank);
        EXPECT_FLOAT_EQ(view.fogStart, c.fogStart) << DeviceRankName(c.rank);
        EXPECT_LT(view.fogStart, view.fogEnd) << DeviceRankName(c.rank);
        EXPECT_EQ(view.fogEnd, view.farClip) << DeviceRankName(c.rank);
    }
}

using AutoQualityCameraRigTest = RankedTest;

TEST_F(AutoQualityCameraRigTest, TrimsEveryVirtualCameraBelowItInactiveOnesIncludedAndFitsTheFog) {
    PlayAt(DeviceRank::VERY_LOW_END);
    engine::RenderSettings& settings = engine::RenderSettings::Active();
    const engine::Color biomeFog = engine::Color::FromBytes(10, 20, 30);
    settings.SetFogColor(biomeFog);
    settings.SetFogMode(engine::FogMode::Exponential);

    engine::VirtualCamera* live = nullptr;
    engine::VirtualCamera* parked = nullptr;
    engine::VirtualCamera* elsewhere = nullptr;
    {
        engine::Runtime::BuildScope scope(runtime);
        engine::SceneObject& rig = scene.CreateObject("CameraRig");
        live = &rig.CreateChild("Playing").AddComponent<engine::VirtualCamera>();
        engine::SceneObject& group = rig.CreateChild("Finale");
        group.SetActive(false);
        parked = &group.CreateChild("Bonus").AddComponent<engine::VirtualCamera>();
        elsewhere = &scene.CreateObject("Preview").AddComponent<engine::VirtualCamera>();
        rig.AddComponent<AutoQualityCamera>();
    }
    runtime.Step();

    EXPECT_EQ(live->Lens().farClip, 100.0f);
    EXPECT_EQ(parked->Lens().farClip, 100.0f);
    EXPECT_EQ(elsewhere->Lens().farClip, engine::CameraLens{}.farClip);
    EXPECT_EQ(settings.GetFogMode(), engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(settings.FogStart(), 60.0f);
    EXPECT_EQ(settings.FogEnd(), 100.0f);
    // The biome owns the colour.
    EXPECT_EQ(settings.FogColor(), biomeFog);
}

// A bonus enemy as its template builds it: a swept body and a blow burst that waits, switched off,
// for the enemy to be blown away.
class AutoQualityBonusEnemyTest : public RankedTest {
protected:
    void Build() {
        engine::Runtime::BuildScope scope(runtime);
        engine::SceneObject& enemy = scene.CreateObject("BonusEnemy");
        body = &enemy.AddComponent<engine::RigidBody>();
        body->SetKinematic(true);
        body->SetDetection(CollisionDetection::Continuous);
        engine::ParticleEffect::Settings burst;
        burst.looping = false;
        burst.playOnAwake = false;
        burst.rateOverTime = 0.0f;
        burst.bursts = {{0.0f, 10}};
        engine::SceneObject& effectObject = enemy.CreateChild("BlowEffect");
        effectObject.SetActive(false);
        effect = &effectObject.AddComponent<engine::ParticleEffect>(burst);
        enemy.AddComponent<AutoQualityBlowableBonusEnemy>(effect);
    }
    // What the enemy does when it is blown away.
    void BlowAway() {
        effect->GetSceneObject().SetActive(true);
        effect->Play();
        runtime.RunFor(0.1);
    }

    engine::RigidBody* body = nullptr;
    engine::ParticleEffect* effect = nullptr;
};

TEST_F(AutoQualityBonusEnemyTest, BelowTheHighestRankASecondInTheSweepAndTheBurstGo) {
    struct Case {
        DeviceRank rank;
        bool trimmed;
    };
    const Case cases[] = {
        {DeviceRank::VERY_LOW_END, true}, {DeviceRank::MID_END, true}, {DeviceRank::HIGH_END, false}};
    for (const Case& c : cases) {
        PlayAt(c.rank);
        Build();
        runtime.RunFor(AutoQualityBlowableBonusEnemy::InitDelay - 0.1);
        EXPECT_EQ(body->Detection(), CollisionDetection::Continuous) << DeviceRankName(c.rank);
        runtime.RunFor(0.2);
        EXPECT_EQ(body->Detection(),
                  c.trimmed ? CollisionDetection::Discrete : CollisionDetection::Continuous)
            << DeviceRankName(c.rank);
        // Blown away, the enemy switches its burst on again: a trimmed one stays dark.
        BlowAway();
        EXPECT_EQ(effect->ParticleCount() > 0, !c.trimmed) << DeviceRankName(c.rank);
    }
}

}  // namespace
}  // namespace game
