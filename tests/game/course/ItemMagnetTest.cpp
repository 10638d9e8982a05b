// The magnet pickup in a small course: it spins until the running character touches it, then
// bursts and hides, and the character draws pickups in for its attract time.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEffect.h"
#include "game/course/Barbell.h"
#include "game/course/ItemMagnet.h"
#include "game/course/WeightPlates.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::Vec3;
using testing::CharacterFixture;

// From the CharacterSetting asset.
constexpr float AttractSeconds = 5.0f;
// The first test waits for 4 + 3 = 7 plates, the starting stack plus the pile.
constexpr int DefaultPlates = 4;

nlohmann::json Magnet(float z, float x = 0.0f) {
    return {{"template", "ItemMagnet"}, {"position", {x, 0.0f, z}}};
}

class ItemMagnetTest : public CharacterFixture {
protected:
    // Puts the extra pieces after the ground and finds the magnet, but leaves Spawn to the test.
    // It returns void because ASSERT_NE needs that.
    void StartWith(nlohmann::json extra) {
        nlohmann::json course = nlohmann::json::array({Ground(-5.0f, 120.0f)});
        course.insert(course.end(), extra.begin(), extra.end());
        Start(course);
        magnet = runtime->FindObjectOfType<ItemMagnet>();
        ASSERT_NE(magnet, nullptr);
    }
    engine::SceneObject& Model() { return magnet->GetTransform().Find("Model")->GetSceneObject(); }
    engine::Collider& Volume() { return *magnet->GetComponent<engine::BoxCollider>(); }
    engine::ParticleEffect& Burst() {
        return *magnet->GetTransform()
                    .Find("PickEffect")
                    ->GetSceneObject()
                    .GetComponent<engine::ParticleEffect>();
    }
    // The character's own area, not the pickup's volume; whether its collider is enabled shows if
    // the attraction is on.
    const engine::Collider& Area() {
        return *core->GetTransform()
                    .Find("MagneticArea")
                    ->GetSceneObject()
                    .GetComponent<engine::SphereCollider>();
    }

    // Null until StartWith has run, and the helpers above dereference it unchecked.
    ItemMagnet* magnet = nullptr;
};

TEST_F(ItemMagnetTest, SpinsUntilTouchedThenHidesAndMagnetizesTheCharacterForItsTime) {
    StartWith({Magnet(5.0f), Pickup(12.0f, 3, 3.5f)});
    Spawn();
    EXPECT_FALSE(Burst().IsPlaying()) << "the burst waits for the touch";
    // The model is already turning by now, so the quarter turn is measured from this yaw. Wrapping
    // keeps the difference valid past a full turn: from 350 to 80 gives -270, which becomes 90.
    const float yaw = Model().GetTransform().EulerAngles().y;
    RunFor(ItemMagnet::SecondsPerTurn / 4.0f);
    EXPECT_NEAR(engine::Repeat360(Model().GetTransform().EulerAngles().y - yaw), 90.0f, 3.0f);

    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return !Model().ActiveSelf(); }, 2.0));
    // Start of the attract time, read in the frame where the model is first seen hidden.
    const double pickedAt = runtime->GetTime().time;
    EXPECT_FALSE(Volume().Enabled());
    EXPECT_FALSE(magnet->IsSpinning());
    EXPECT_TRUE(Burst().IsPlaying());
    EXPECT_TRUE(Area().Enabled());

    // A pile off the character's line is drawn in and picked.
    ASSERT_TRUE(RunUntil([&] { return core->Barbell()->GetCurrentPlateCount() == DefaultPlates + 3; }, 3.0));
    // The wait for the pile lasts at most 3 s, within the 5 s of attraction, so the area's end
    // still lies ahead. The limit here is only a timeout; the duration is checked against
    // pickedAt.
    ASSERT_TRUE(RunUntil([&] { return !Area().Enabled(); }, AttractSeconds + 1.0));
    EXPECT_NEAR(runtime->GetTime().time - pickedAt, AttractSeconds, 0.05);
    EXPECT_FALSE(Model().ActiveSelf()) << "a picked magnet stays gone";
}

TEST_F(ItemMagnetTest, OnlyThePlayerPicksItUp) {
    StartWith({Magnet(5.0f)});
    // A loose plate dropping through the magnet's volume.
    engine::SceneObject& plate =
        AddBox("Plate", LayerNo::WEIGHT_PLATE, {0.0f, 4.0f, 5.0f}, Vec3{0.3f}, false);
    // The rigid body makes the plate fall: in 1 s free fall covers about 4.9, more than its
    // starting height of 4.
    plate.AddComponent<engine::RigidBody>();
    Spawn();
    RunFor(1.0);
    // Checked first and fatally, because the expectations below would also hold if the plate had
    // never reached the magnet. The run is not begun, so the character does not set off towards
    // it.
    ASSERT_LT(plate.GetTransform().Position().y, 0.5f) << "the plate fell through the volume";
    EXPECT_TRUE(Model().ActiveSelf());
    EXPECT_TRUE(Volume().Enabled());
    EXPECT_TRUE(magnet->IsSpinning());
    EXPECT_FALSE(Area().Enabled());
}

}  // namespace
}  // namespace game
