// A diamond in a bare runtime with real physics, met by stand-in bodies: how it stands, how a
// magnetic area draws it and when that flight ends, and that a collected diamond is done for good.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Runtime.h"
#include "game/course/Diamond.h"
#include "game/frame/GameEventType.h"
#include "game/frame/LayerNo.h"
#include "game/frame/LevelFile.h"
#include "game/frame/PieceLibrary.h"
#include "game/frame/TagName.h"
#include "game/scenes/GamePieces.h"
#include "tests/game/support/GameEventLog.h"

namespace game {
namespace {

using engine::Vec3;

class DiamondTest : public ::testing::Test {
protected:
    // A diamond as a level file places it.
    Diamond& Place(const Vec3& position, const Vec3& rotation = Vec3{0.0f}, float attractSpeed = 20.0f) {
        const nlohmann::json piece = {{"template", "Diamond"},
                                      {"position", {position.x, position.y, position.z}},
                                      {"rotation", {rotation.x, rotation.y, rotation.z}},
                                      {"fields", {{"attractSpeed", attractSpeed}}}};
        const nlohmann::json level = {{"objects", {{{"name", "Level"}, {"children", {piece}}}}}};
        {
            engine::Runtime::BuildScope scope(runtime);
            LevelFile::Read(level, "Diamonds.json", GamePieces()).Build(scene);
        }
        runtime.Step();
        return *scene.RootObjects()
                    .back()
                    ->GetTransform()
                    .GetChild(0)
                    .GetSceneObject()
                    .GetComponent<Diamond>();
    }
    // A kinematic body with a trigger sphere: a magnetic area, or the player when on its layer.
    engine::SceneObject& Body(const char* name, const Vec3& position, float radius) {
        engine::SceneObject& body = scene.CreateObject(name);
        body.GetTransform().SetPosition(position);
        body.AddComponent<engine::RigidBody>().SetKinematic(true);
        body.AddComponent<engine::SphereCollider>(radius).SetTrigger(true);
        return body;
    }
    engine::SceneObject& Magnet(const char* name, const Vec3& position, float radius = 5.0f) {
        engine::SceneObject& magnet = Body(name, position, radius);
        magnet.SetTag(TagName::MAGNETIC_AREA);
        magnet.SetLayer(LayerNo::IGNORE_RAYCAST);
        return magnet;
    }
    static float Distance(const Diamond& diamond, const engine::SceneObject& to) {
        return glm::distance(diamond.GetTransform().Position(), to.GetTransform().Position());
    }

    engine::Runtime runtime;
    // Initialised from the runtime, so it has to stay declared after it.
    engine::Scene& scene = runtime.Scenes().CreateScene("Main");
    testing::GameEventLog log;
};

TEST_F(DiamondTest, StandsUprightWhateverTurnItIsPlacedWith) {
    // The last two turns would leave up.y at -1 and 0 if the diamond kept them. Only the up axis
    // is compared, so a turn about the vertical is left open.
    for (const Vec3& rotation :
         {Vec3{30.0f, 45.0f, 60.0f}, Vec3{180.0f, 0.0f, 0.0f}, Vec3{0.0f, 0.0f, 90.0f}}) {
        const Diamond& diamond = Place({0.0f, 0.0f, 0.0f}, rotation);
        const Vec3 up = diamond.GetTransform().Up();
        EXPECT_NEAR(up.y, 1.0f, 1e-5f) << rotation.x << " " << rotation.y << " " << rotation.z;
    }
}

TEST_F(DiamondTest, AMagneticAreaDrawsItStraightInAtItsSpeedAndItComesToRestThere) {
    Diamond& diamond = Place({0.0f, 0.0f, 10.0f}, Vec3{0.0f}, 6.0f);
    Body("Stranger", {0.0f, 1.0f, 10.0f}, 1.0f);
    runtime.RunFor(0.1);
    EXPECT_FALSE(diamond.IsAttracted()) << "only a magnetic area draws it";

    // The offset (4, 3, 0) puts the magnet 5 from where the diamond was placed, equal to the
    // default radius.
    const engine::SceneObject& magnet = Magnet("Magnet", {4.0f, 3.0f, 10.0f});
    ASSERT_TRUE(runtime.RunUntil([&] { return diamond.IsAttracted(); }, 0.5));
    EXPECT_EQ(diamond.AttractOwner(), &magnet.GetTransform());
    // Both baselines are taken once the flight is under way, so the time spent waiting for contact
    // does not count in the speed.
    const Vec3 from = diamond.GetTransform().Position();
    const float before = Distance(diamond, magnet);
    runtime.RunFor(0.5);
    EXPECT_NEAR(before - Distance(diamond, magnet), 6.0f * 0.5f, 1e-3f);
    // Comparing unit directions checks the path alone: a dot product of 1 means no sideways drift,
    // whatever the distance covered.
    const Vec3 travelled = glm::normalize(diamond.GetTransform().Position() - from);
    EXPECT_NEAR(glm::dot(travelled, glm::normalize(magnet.GetTransform().Position() - from)), 1.0f, 1e-5f);

    // At speed 6 the whole 5 units take about 0.83 s, so 1.5 s in all leaves time to overshoot if
    // arrival were not handled.
    runtime.RunFor(1.0);
    EXPECT_LT(Distance(diamond, magnet), 1e-4f) << "at rest on the area, not shaking about it";
    EXPECT_TRUE(diamond.IsAttracted()) << "the flight lasts until the diamond is collected";
}

TEST_F(DiamondTest, AFlightKeepsItsFirstTargetAndEndsWhereThatTargetDisappears) {
    Diamond& diamond = Place({0.0f, 0.0f, 0.0f}, Vec3{0.0f}, 2.0f);
    engine::SceneObject& first = Magnet("First", {0.0f, 1.0f, 4.0f});
    ASSERT_TRUE(runtime.RunUntil([&] { return diamond.IsAttracted(); }, 0.5));
    // Too far away and too small to touch the diamond, so only the explicit call below can make it
    // the owner.
    engine::SceneObject& second = Magnet("Second", {0.0f, 1.0f, -30.0f}, 0.5f);
    diamond.SetAttractOwner(second.GetTransform());
    EXPECT_EQ(diamond.AttractOwner(), &second.GetTransform());

    // The owner now reads as the second magnet, yet the distance to the first must still shrink by
    // 2 * 0.5 = 1.
    const float before = Distance(diamond, first);
    runtime.RunFor(0.5);
    EXPECT_NEAR(before - Distance(diamond, first), 1.0f, 1e-3f) << "still flying to the first";

    // About 3 units of the flight are still left here, so the stop comes from the target's loss
    // and not from arrival. The second magnet still exists and must not take over.
    runtime.Destroy(first);
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(diamond.IsAttracted());
    const Vec3 stopped = diamond.GetTransform().Position();
    runtime.RunFor(0.5);
    EXPECT_EQ(diamond.GetTransform().Position(), stopped) << "it stays where it was";
    EXPECT_FALSE(diamond.IsCollected());
}

TEST_F(DiamondTest, ThePlayerLayerCollectsItOnceAndACollectedDiamondIsNeverDrawnAgain) {
    Diamond& diamond = Place({0.0f, 0.0f, 0.0f});
    const engine::ParticleEffect& sparkle =
        *diamond.GetTransform().Find("PickEffect")->GetSceneObject().GetComponent<engine::ParticleEffect>();
    // The centres are about 5.1 apart, slightly more than the radius of 5, so the diamond's own
    // collider has to bridge the rest.
    Magnet("Magnet", {0.0f, 1.0f, 5.0f});
    ASSERT_TRUE(runtime.RunUntil([&] { return diamond.IsAttracted(); }, 0.5));

    // The player meets it on the way: it stops where it is, hidden, with its sparkle playing.
    engine::SceneObject& player = Body("Player", {0.0f, 1.0f, 2.5f}, 0.5f);
    // The straight path passes (0, 0.5, 2.5), which is 0.5 below this centre and so on the edge of
    // the sphere.
    player.SetLayer(LayerNo::PLAYER);
    ASSERT_TRUE(runtime.RunUntil([&] { return diamond.IsCollected(); }, 1.0));
    EXPECT_EQ(log.Count(GameEventType::CoinPicked), 1);
    EXPECT_FALSE(diamond.IsAttracted());
    EXPECT_EQ(diamond.AttractOwner(), nullptr);
    EXPECT_TRUE(sparkle.IsPlaying());
    // Hiding is checked on the model child, since the sparkle also hangs under the diamond and has
    // to go on playing.
    EXPECT_FALSE(diamond.GetTransform().Find("Model")->GetSceneObject().ActiveSelf());
    const Vec3 collectedAt = diamond.GetTransform().Position();

    // Neither the finale's call nor a magnetic area moves it again, and the player takes it once.
    engine::SceneObject& later = Magnet("Later", {0.0f, 1.0f, -6.0f}, 8.0f);
    diamond.SetAttractOwner(later.GetTransform());
    // Taking the player away and bringing it back gives a new approach; left in place, it would
    // not test a second pickup.
    player.GetTransform().SetPosition({0.0f, 1.0f, 20.0f});
    runtime.RunFor(0.2);
    player.GetTransform().SetPosition(collectedAt + Vec3{0.0f, 1.0f, 0.0f});
    runtime.RunFor(0.5);
    EXPECT_FALSE(diamond.IsAttracted());
    EXPECT_EQ(diamond.GetTransform().Position(), collectedAt);
    EXPECT_EQ(log.Count(GameEventType::CoinPicked), 1);
}

}  // namespace
}  // namespace game
