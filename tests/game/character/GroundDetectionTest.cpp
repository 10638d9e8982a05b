// The feet probe over each kind of surface it knows, and over nothing: which flags it raises, and
// which of the normals, the contact point and the panel it keeps or clears.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Runtime.h"
#include "game/character/GroundDetection.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

using engine::Vec3;

class GroundDetectionTest : public ::testing::Test {
protected:
    GroundDetectionTest() {
        // Side by side along x, each with its top at y = 0: ground, a beam tilted about z, a bonus
        // panel, a deadly zone (not probed for) and then nothing.
        Surface(LayerNo::GROUND, 0.0f);
        engine::SceneObject& beam = Surface(LayerNo::BALANCE_BEAM, 10.0f);
        beam.GetTransform().SetEulerAngles({0.0f, 0.0f, 20.0f});
        panel = &Surface(LayerNo::BONUS_PANEL, 20.0f);
        Surface(LayerNo::DEAD_ZONE, 30.0f);
        runtime.RunFor(0.05);
    }

    engine::SceneObject& Surface(int layer, float x) {
        engine::SceneObject& surface = scene.CreateObject("Surface");
        surface.SetLayer(layer);
        surface.GetTransform().SetPosition({x, -0.5f, 0.0f});
        surface.AddComponent<engine::BoxCollider>(Vec3{4.0f, 1.0f, 4.0f});
        return surface;
    }
    void ProbeAt(float x) {
        probe.GetTransform().SetPosition({x, 0.0f, 0.0f});
        runtime.Step();
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Main");
    engine::SceneObject* panel = nullptr;
    engine::SceneObject& holder = scene.CreateObject("GroundDetection");
    GroundDetection& probe = holder.AddComponent<GroundDetection>();
};

TEST_F(GroundDetectionTest, RaisesTheFlagOfWhatIsUnderfootAndKeepsTheGroundNormalOffTheGround) {
    ProbeAt(0.0f);
    EXPECT_TRUE(probe.OnGround());
    EXPECT_FALSE(probe.OnBalanceBeam());
    EXPECT_FALSE(probe.OnBonusPanel());
    EXPECT_NEAR(glm::distance(probe.GroundNormal(), Vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(probe.GroundPos().y, 0.0f, 1e-3f);

    ProbeAt(10.0f);
    EXPECT_FALSE(probe.OnGround());
    EXPECT_TRUE(probe.OnBalanceBeam());
    EXPECT_GT(probe.BalanceBeamNormal().y, 0.9f);
    EXPECT_LT(probe.BalanceBeamNormal().x, -0.3f) << "the beam's own tilted normal";
    EXPECT_NEAR(probe.GroundNormal().y, 1.0f, 1e-4f) << "the last ground normal stays";

    ProbeAt(20.0f);
    EXPECT_TRUE(probe.OnBonusPanel());
    EXPECT_EQ(probe.RidingBonusPanel(), panel);
    EXPECT_FALSE(probe.OnBalanceBeam());
    EXPECT_GT(probe.BalanceBeamNormal().y, 0.9f) << "the last beam normal stays";

    for (const float x : {30.0f, 40.0f}) {
        ProbeAt(x);
        EXPECT_FALSE(probe.OnGround() || probe.OnBalanceBeam() || probe.OnBonusPanel()) << x;
        EXPECT_EQ(probe.GroundNormal(), Vec3(0.0f)) << x;
        EXPECT_EQ(probe.GroundPos(), Vec3(0.0f)) << x;
        EXPECT_EQ(probe.BalanceBeamNormal(), Vec3(0.0f)) << x;
        EXPECT_EQ(probe.RidingBonusPanel(), nullptr) << x;
    }
}

}  // namespace
}  // namespace game
