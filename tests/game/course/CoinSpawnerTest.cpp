// The coin spawner in a bare runtime with real physics: a chest burst with its timing, its landing
// area and coins that cannot be taken in the air; fragments flung radially or in a cone that fade
// away; and the spawner removing itself after its last action.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Runtime.h"
#include "game/course/CoinController.h"
#include "game/course/CoinEffectFragment.h"
#include "game/course/CoinSpawner.h"
#include "game/course/CoinSpawnerTemplate.h"
#include "game/frame/GameEventType.h"
#include "game/frame/LayerNo.h"
#include "tests/game/support/GameEventLog.h"

namespace game {
namespace {

using engine::Vec3;

// One step of the runtime in seconds. The timing checks use it as their tolerance.
constexpr double Frame = 1.0 / 60.0;

class CoinSpawnerTest : public ::testing::Test {
protected:
    // The rotation is in degrees about the three axes. One step is run before the spawner is
    // handed out. It later removes itself, so a test that outlasts it must watch it through a Ref
    // instead of this reference.
    CoinSpawner& Place(const Vec3& position, const Vec3& rotation = Vec3{0.0f}) {
        engine::SceneObject& object =
            runtime.Instantiate(CoinSpawnerTemplate(), position, engine::EulerRotation(rotation));
        runtime.Step();
        return *object.GetComponent<CoinSpawner>();
    }
    std::vector<CoinEffectFragment*> Fragments() const {
        return runtime.FindObjectsOfType<CoinEffectFragment>();
    }
    // The fragments' bodies once the physics has taken them up.
    std::vector<const engine::RigidBody*> FlyingBodies() {
        // Moves time on by two frames. Tests that measure from an earlier start have to allow for
        // them.
        runtime.Step();
        runtime.Step();
        std::vector<const engine::RigidBody*> bodies;
        for (const CoinEffectFragment* fragment : Fragments()) {
            bodies.push_back(fragment->GetSceneObject().GetComponent<engine::RigidBody>());
        }
        return bodies;
    }
    double Now() const { return runtime.GetTime().time; }

    engine::Runtime runtime;
    // Must stay below the runtime: members are initialised in the order they are declared, and
    // this one is created by it.
    engine::Scene& scene = runtime.Scenes().CreateScene("Main");
    testing::GameEventLog log;
};

TEST_F(CoinSpawnerTest, AChestBurstsACoinEvery50msEachLandingWithinThreeUnitsBeforeItCanBeTaken) {
    const Vec3 origin{2.0f, 0.5f, 10.0f};
    CoinSpawner& spawner = Place(origin);
    // Turns false once the spawner is destroyed, which a plain reference could not tell.
    const engine::Ref<CoinSpawner> alive(spawner);
    const engine::ParticleEffect& sparks = *spawner.GetTransform()
                                                .Find("SpawnParticle")
                                                ->GetSceneObject()
                                                .GetComponent<engine::ParticleEffect>();
    // A player-layer volume over the whole landing area takes every coin the moment it may.
    engine::SceneObject& player = scene.CreateObject("Player");
    player.SetLayer(LayerNo::PLAYER);
    player.GetTransform().SetPosition(origin);
    player.AddComponent<engine::RigidBody>().SetKinematic(true);
    // Coins land at most 3 units away on each axis, so the farthest corner is about 4.2 units off
    // and well inside this radius of 10.
    player.AddComponent<engine::SphereCollider>(10.0f).SetTrigger(true);

    const double start = Now();
    spawner.SpawnChest(20);
    EXPECT_TRUE(sparks.IsEmitting());
    // Negative values mean not seen yet. Each of the three is written once, at the first step that
    // meets its condition.
    int coinsAfterHalfASecond = -1;
    double firstPickAt = -1.0;
    double sparksStoppedAt = -1.0;
    // The twentieth coin starts at 19 x 0.05 = 0.95 s and lands 0.6 s later, at 1.55 s, so two
    // seconds cover the whole burst.
    while (Now() - start < 2.0) {
        runtime.Step();
        const double now = Now() - start;
        const std::vector<CoinController*> coins = runtime.FindObjectsOfType<CoinController>();
        for (const CoinController* coin : coins) {
            // A coin in the air has its collider off, so the height and area checks apply to those
            // that have landed.
            if (coin->Collider()->Enabled()) {
                const Vec3 at = coin->GetTransform().Position();
                EXPECT_NEAR(at.y, origin.y, 1e-4f) << "a coin may be taken only once it has landed";
                EXPECT_LE(std::abs(at.x - origin.x), 3.0f + 1e-4f);
                EXPECT_LE(std::abs(at.z - origin.z), 3.0f + 1e-4f);
            }
        }
        // The half frame keeps rounding in the summed time from moving the sample to the step
        // before. At 0.5 s there are 1 + 0.5 / 0.05 = 11 coins, and none has gone yet, as the
        // first pick comes at 0.6 s.
        if (coinsAfterHalfASecond < 0 && now > 0.5 + Frame * 0.5) {
            coinsAfterHalfASecond = static_cast<int>(coins.size());
        }
        if (firstPickAt < 0.0 && log.Count(GameEventType::CoinPicked) > 0) {
            firstPickAt = now;
        }
        if (sparksStoppedAt < 0.0 && !sparks.IsEmitting()) {
            sparksStoppedAt = now;
        }
    }
    EXPECT_EQ(coinsAfterHalfASecond, 11) << "one at once, then one every 0.05 s";
    EXPECT_NEAR(firstPickAt, 0.6, 2.0 * Frame) << "the first coin's jump lasts 0.6 s";
    EXPECT_NEAR(sparksStoppedAt, 1.0, Frame) << "twenty coins take a second";
    // The volume took all twenty, so no coin landed out of its reach or stayed untouchable.
    EXPECT_EQ(log.Count(GameEventType::CoinPicked), 20);

    ASSERT_TRUE(alive);
    // Two seconds have passed, so this waits until 6.5 s at most for a removal expected at 6 s.
    EXPECT_TRUE(runtime.RunUntil([&] { return !alive; }, 4.5));
    EXPECT_NEAR(Now() - start, 1.0 + 5.0, 2.0 * Frame) << "the spawner goes five seconds after its burst";
}

TEST_F(CoinSpawnerTest, RadialFragmentsAreItsChildrenFlyingInItsPlaneAndFadeAwayAfterTwoSeconds) {
    CoinSpawner& spawner = Place({0.0f, 20.0f, 0.0f});
    const engine::Ref<CoinSpawner> alive(spawner);
    const double start = Now();
    spawner.SpawnRadial(12);
    // Counted with no step in between: fragments appear within the call itself, while a chest's
    // coins come one by one.
    ASSERT_EQ(Fragments().size(), 12u);
    for (const CoinEffectFragment* fragment : Fragments()) {
        EXPECT_EQ(fragment->GetTransform().Parent(), &spawner.GetTransform());
        EXPECT_FLOAT_EQ(fragment->GetTransform().LocalScale().x, 2.5f);
        EXPECT_NE(fragment->CoinModel(), nullptr);
    }
    // Allows for the speed gained by falling. A tenth of a second of gravity is more than the two
    // steps that FlyingBodies runs can add.
    const float fall = std::abs(runtime.Physics().Gravity().y) * 0.1f;
    for (const engine::RigidBody* body : FlyingBodies()) {
        const Vec3 velocity = body->Velocity();
        EXPECT_NEAR(velocity.z, 0.0f, 1e-4f) << "radial throws stay in the spawner's XY plane";
        EXPECT_LE(glm::length(Vec3{velocity.x, velocity.y, 0.0f}), 15.0f + fall);
        // Each fragment must spin, but no faster than 10.
        EXPECT_GT(glm::length(body->AngularVelocity()), 0.0f);
        EXPECT_LE(glm::length(body->AngularVelocity()), 10.0f);
    }

    // Subtracts the time already used, so the check falls at 1.8 s after the throw however many
    // steps were run before it.
    runtime.RunFor(1.8 - (Now() - start));
    EXPECT_EQ(Fragments().size(), 12u) << "still fading";
    runtime.RunFor(0.3);
    // At about 2.1 s the fade is over and the fragments are gone, while the spawner, due to go at
    // 5 s, is still there.
    EXPECT_TRUE(Fragments().empty());
    EXPECT_TRUE(alive);
    EXPECT_TRUE(runtime.RunUntil([&] { return !alive; }, 3.5));
    EXPECT_NEAR(Now() - start, 5.0, 2.0 * Frame);
}

TEST_F(CoinSpawnerTest, ConeFragmentsHaveNoParentAndFlyAlongTheSpawnersForwardAxis) {
    // Turned to face +X.
    CoinSpawner& spawner = Place({0.0f, 20.0f, 0.0f}, {0.0f, 90.0f, 0.0f});
    spawner.SpawnCone(8);
    ASSERT_EQ(Fragments().size(), 8u);
    for (const CoinEffectFragment* fragment : Fragments()) {
        // With no parent, the fragments do not move or vanish with the spawner.
        EXPECT_EQ(fragment->GetTransform().Parent(), nullptr);
    }
    for (const engine::RigidBody* body : FlyingBodies()) {
        const Vec3 velocity = body->Velocity();
        // Turned by 90 degrees about Y, the forward axis points along +X, so the throw speed of 3
        // to 10 appears in x. Falling changes just y, which is not checked.
        EXPECT_GE(velocity.x, 3.0f - 1e-3f);
        EXPECT_LE(velocity.x, 10.0f + 1e-3f);
        EXPECT_NEAR(velocity.z, 0.0f, 1e-4f);
    }
    // Together with the two steps above this passes the two seconds that a fragment lasts.
    runtime.RunFor(2.2);
    EXPECT_TRUE(Fragments().empty());
}

}  // namespace
}  // namespace game
