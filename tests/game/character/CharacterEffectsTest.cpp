// The character's effects through a real runtime, switched by what the character does: dust while
// it runs and a dust ring when it lands, wind lines and sparks at the bar's two rail contacts while
// it glides, a glow while the magnet works, and the bursts of the events that ask for them.
#include <gtest/gtest.h>

#include "game/character/CharacterEffectRenderer.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::ParticleEffect;
using engine::Vec3;
using testing::CharacterFixture;

// The effects pointer comes from the core, so Fx() may be used only after StartRunning.
class CharacterEffectsTest : public CharacterFixture {
protected:
    // Ends without stepping after BeginRun, so a test can still look at the effects as they are
    // before the first frame of the run.
    void StartRunning(const nlohmann::json& course) {
        Start(course);
        Spawn();
        effects = core->EffectRenderer();
        ASSERT_NE(effects, nullptr);
        BeginRun();
    }
    const CharacterEffectRenderer::Fields& Fx() const { return effects->Effects(); }
    // Tells whether the effect is playing right now; a burst that has run out counts as off.
    static bool On(const engine::Ref<ParticleEffect>& effect) { return effect->IsPlaying(); }

    CharacterEffectRenderer* effects = nullptr;
};

TEST_F(CharacterEffectsTest, SprintDustFollowsTheRunAndALandingRaisesADustRing) {
    // The second ground lies 2 lower and beyond a gap, which gives the run a fall and then a
    // landing.
    StartRunning(nlohmann::json::array({Ground(-5.0f, 10.0f), Ground(12.0f, 60.0f, -2.0f)}));
    EXPECT_FALSE(On(Fx().sprintEffect)) << "standing at the start";
    RunFor(0.3);
    EXPECT_TRUE(On(Fx().sprintEffect));
    const int dust = Fx().sprintEffect->ParticleCount();
    RunFor(0.1);
    // If the switch in each frame restarted the effect, the count would keep going back instead of
    // growing.
    EXPECT_GT(Fx().sprintEffect->ParticleCount(), dust) << "switched on every frame, it keeps emitting";

    ASSERT_TRUE(RunUntil([&] { return core->IsFalling(); }));
    // The fall begins during a step; one more lets the dust react to it.
    runtime->Step();
    EXPECT_FALSE(On(Fx().sprintEffect)) << "no dust in the air";
    EXPECT_FALSE(On(Fx().landedEffect));
    ASSERT_TRUE(RunUntil([&] { return !core->IsFalling(); }));
    // The ring must be up in the frame of the landing itself, while the sprint dust is given one
    // more step to return.
    EXPECT_TRUE(On(Fx().landedEffect));
    runtime->Step();
    EXPECT_TRUE(On(Fx().sprintEffect));
}

TEST_F(CharacterEffectsTest, GlidingShowsWindLinesAndSparksWhereTheBarMeetsEachRail) {
    StartRunning(nlohmann::json::array({Ground(-5.0f, 10.0f),
                                        {{"template", "Rails"},
                                         {"position", {0.0f, 0.0f, 10.0f}},
                                         {"fields", {{"leftLength", 12.0f}, {"rightLength", 12.0f}}}},
                                        Ground(22.0f, 80.0f, -2.5f)}));
    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::RideOnRail) > 0; }));
    RunFor(0.2);
    EXPECT_TRUE(On(Fx().speedyWindlinesTrail));
    EXPECT_FALSE(On(Fx().sprintEffect));
    ASSERT_TRUE(On(Fx().railGlidingEffect1));
    ASSERT_TRUE(On(Fx().railGlidingEffect2));
    // The positions are in world space, so they can be compared with the rails and with the
    // character.
    const Vec3 first = Fx().railGlidingEffect1->GetTransform().Position();
    const Vec3 second = Fx().railGlidingEffect2->GetTransform().Position();
    // Only the distance between the two is checked, so it doesn't matter which spark belongs to
    // which rail.
    EXPECT_NEAR(std::abs(first.x - second.x), 4.0f, 0.3f) << "one spark on each rail";
    for (const Vec3& spark : {first, second}) {
        EXPECT_NEAR(spark.y, 2.0f, 0.3f) << "on the rails' top";
        EXPECT_NEAR(spark.z, Position().z, 0.5f) << "under the bar";
    }

    // The rails end in a jump, and one step later the wind lines and both sparks must be off.
    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::OnRailJump) > 0; }));
    runtime->Step();
    EXPECT_FALSE(On(Fx().speedyWindlinesTrail));
    EXPECT_FALSE(On(Fx().railGlidingEffect1));
    EXPECT_FALSE(On(Fx().railGlidingEffect2));
}

TEST_F(CharacterEffectsTest, TheMagnetGlowLastsAsLongAsTheMagnetWorks) {
    // Patched before the start, so the shorter time is in place when the character spawns. The
    // checks then fall on both sides of it: 0.4 s after the glow begins it is still on, at 0.6 s
    // it is gone.
    PatchCharacterSetting({{"attractDuration", 0.5}});
    StartRunning(
        nlohmann::json::array({Ground(-5.0f, 60.0f), {{"template", "ItemMagnet"}, {"position", {0, 0, 4}}}}));
    EXPECT_FALSE(On(Fx().attractEffect));
    ASSERT_TRUE(RunUntil([&] { return On(Fx().attractEffect); }));
    RunFor(0.4);
    EXPECT_TRUE(On(Fx().attractEffect));
    RunFor(0.2);
    EXPECT_FALSE(On(Fx().attractEffect));
}

TEST_F(CharacterEffectsTest, EventsPlayTheirBursts) {
    StartRunning(nlohmann::json::array({Ground(-5.0f, 60.0f)}));
    InGameEvents::Trigger(GameEventType::MaxWeightRVCompleted);
    EXPECT_TRUE(On(Fx().maxWeightEffect));
    EXPECT_TRUE(On(Fx().stackEffect));
    for (GameEventType upgrade :
         {GameEventType::DefaultWeightUpgraded, GameEventType::HorizontalMoveSpeedUpgraded}) {
        SCOPED_TRACE(static_cast<int>(upgrade));
        // Both upgrades share one effect. The wait lets it run out, and the assert confirms that
        // it did; otherwise the second event could pass on the burst of the first.
        RunFor(2.0);
        ASSERT_FALSE(On(Fx().upgradeEffect));
        InGameEvents::Trigger(upgrade);
        EXPECT_TRUE(On(Fx().upgradeEffect));
    }
}

TEST_F(CharacterEffectsTest, LandingOnABonusPanelPlaysItsEffectBelowAndBehindTheFeetAndTakesItAlong) {
    StartRunning(nlohmann::json::array({Ground(-5.0f, 10.0f),
                                        {{"template", "BonusPanel"},
                                         {"position", {0.0f, 0.0f, 11.5f}},
                                         {"fields", {{"coinMultiplier", 3}}}}}));
    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::PlayerLandedBonusPanel) > 0; }, 3.0));
    // Being found under the character is what makes the effect travel along with it.
    const engine::Transform* effect = core->GetTransform().Find("BonusPanelLandEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_LT(glm::distance(effect->LocalPosition(), CharacterEffectRenderer::BonusPanelLandOffset), 0.05f);
    // This is the world rotation, so the effect stays upright and unturned although it hangs on
    // the character.
    EXPECT_EQ(effect->Rotation(), engine::IdentityRotation);
    // Long enough for the effect to finish, after which its object must have left the character.
    RunFor(3.0);
    EXPECT_EQ(core->GetTransform().Find("BonusPanelLandEffect"), nullptr) << "gone once played";
}

TEST_F(CharacterEffectsTest, TheJumpEffectStaysWhereTheJumpWas) {
    StartRunning(nlohmann::json::array({Ground(-5.0f, 60.0f)}));
    RunFor(0.3);
    const Vec3 at = Position();
    // Called directly, since only the effect is of interest here and no real jump is needed.
    effects->PlayJumpEffect();
    RunFor(0.2);
    engine::SceneObject* jump = nullptr;
    // The effect isn't a child of the character, so all objects in the scenes are searched by
    // name.
    runtime->Scenes().ForEachObject([&](engine::SceneObject& object) {
        if (object.Name() == "JumpEffect") {
            jump = &object;
        }
    });
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->GetTransform().Parent(), nullptr);
    // After 0.2 s the effect must still be where the character was when it started.
    EXPECT_LT(glm::distance(jump->GetTransform().Position(), at), 1e-4f);
    EXPECT_GT(Position().z - at.z, 1.0f) << "the character ran on without it";
}

}  // namespace
}  // namespace game
