#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/course/Barbell.h"
#include "game/course/WeightPlate.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"
#include "tests/game/course/BarbellFixture.h"

namespace game {
namespace {

// A barbell held 1.5 units above a floor whose top is at y = 0.
class BarbellPhysicsTest : public testing::BarbellFixture {
protected:
    engine::SceneObject& hand = runtime->Scenes().ActiveScene()->CreateObject("Hand");
    // Hold uses hand, so this member has to stay declared after it. Both are ready before the
    // constructor body places the plates.
    Barbell& barbell = Hold();

    BarbellPhysicsTest() {
        engine::SceneObject& floor = runtime->Scenes().ActiveScene()->CreateObject("Floor");
        floor.SetLayer(LayerNo::GROUND);
        // The box is 1 high, so its centre at -0.5 puts the top at 0.
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>(engine::Vec3{40.0f, 1.0f, 40.0f});
        barbell.Place(6);
    }

    Barbell& Hold() {
        hand.GetTransform().SetPosition({0.0f, 1.5f, 2.0f});
        hand.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        Barbell& held = SpawnBarbell();
        // Passing false keeps the local transform, so the barbell, spawned at the origin, moves
        // into the hand and takes on its 30-degree turn.
        held.GetTransform().SetParent(&hand.GetTransform(), false);
        return held;
    }
};

TEST_F(BarbellPhysicsTest, AKnockedOffPlateTumblesDownAndLandsWhileTheOthersStayOnTheBar) {
    runtime->RunFor(0.1);
    engine::SceneObject* plate = barbell.GetFarthestPlate();
    ASSERT_NE(plate, nullptr);
    // A plate that stays on serves as the witness: its world position is noted before the
    // detaching and must not shift afterwards.
    engine::SceneObject& stays = Side(barbell, true).GetChild(0).GetSceneObject();
    const engine::Vec3 staysAt = stays.GetTransform().Position();

    // What the character does with a plate it drops.
    barbell.DetachPlate(*plate);
    plate->SetTag(TagName::REMOVED_WEIGHT_PLATE);
    plate->GetComponent<WeightPlate>()->SetKinematic(false);
    EXPECT_FALSE(plate->GetComponent<engine::RigidBody>()->IsKinematic());
    EXPECT_FALSE(plate->GetComponent<engine::Collider>()->IsTrigger()) << "a falling plate must land";

    runtime->RunFor(2.0);
    const float height = plate->GetTransform().Position().y;
    // Above 0 means the plate did not fall through the floor; below 0.4 means it came down from
    // the bar at 1.5.
    EXPECT_GT(height, 0.0f) << "it rests on the floor";
    EXPECT_LT(height, 0.4f);
    EXPECT_LT(glm::distance(stays.GetTransform().Position(), staysAt), 1e-4f);
    EXPECT_EQ(barbell.GetCurrentPlateCount(), 5);
}

TEST_F(BarbellPhysicsTest, APlateFallenThroughADeadZoneRetiresButPlatesCarriedThroughStay) {
    // Beside the floor, over a dead zone laid as the level piece lays it.
    hand.GetTransform().SetPosition({30.0f, 1.5f, 2.0f});
    engine::SceneObject& zone = runtime->Scenes().ActiveScene()->CreateObject("DeadZone");
    zone.SetLayer(LayerNo::DEAD_ZONE);
    zone.GetTransform().SetPosition({30.0f, -6.0f, 2.0f});
    zone.AddComponent<engine::BoxCollider>(engine::Vec3{20.0f, 2.0f, 20.0f}).SetTrigger(true);
    runtime->RunFor(0.1);
    engine::SceneObject* plate = barbell.GetFarthestPlate();
    ASSERT_NE(plate, nullptr);
    barbell.DetachPlate(*plate);
    plate->SetTag(TagName::REMOVED_WEIGHT_PLATE);
    plate->GetComponent<WeightPlate>()->SetKinematic(false);

    ASSERT_TRUE(runtime->RunUntil([&] { return plate->GetTransform().Position().y < -6.0f; }, 3.0));
    EXPECT_TRUE(plate->ActiveSelf()) << "still inside the zone";
    ASSERT_TRUE(runtime->RunUntil([&] { return !plate->ActiveSelf(); }, 1.0));
    EXPECT_LT(plate->GetTransform().Position().y, -7.0f) << "retired only once through";

    std::vector<engine::SceneObject*> stacked;
    for (const bool left : {true, false}) {
        for (engine::Transform* held : Side(barbell, left).Children()) {
            if (held->GetSceneObject().ActiveSelf()) {
                stacked.push_back(&held->GetSceneObject());
            }
        }
    }
    ASSERT_EQ(stacked.size(), 5u);
    hand.GetTransform().SetPosition({30.0f, -12.0f, 2.0f});
    runtime->RunFor(0.2);
    hand.GetTransform().SetPosition({30.0f, -6.0f, 2.0f});
    runtime->RunFor(0.2);
    for (const engine::SceneObject* held : stacked) {
        EXPECT_TRUE(held->ActiveSelf()) << "a plate on the bar is not lost with it";
    }
    EXPECT_EQ(barbell.GetCurrentPlateCount(), 5);
}

TEST_F(BarbellPhysicsTest, LandingOnABonusPanelDropsTheBarbellWithItsPlates) {
    runtime->RunFor(0.1);
    const engine::Vec3 heldAt = barbell.GetTransform().Position();
    InGameEvents::Trigger(GameEventType::PlayerLandedBonusPanel);

    EXPECT_EQ(barbell.GetTransform().Parent(), nullptr);
    // Checked before any step runs, so letting go must keep the world position; a jump here would
    // come from the unparenting, not from falling.
    EXPECT_LT(glm::distance(barbell.GetTransform().Position(), heldAt), 1e-5f);
    EXPECT_EQ(barbell.GetSceneObject().Tag(), TagName::UNTAGGED);
    EXPECT_FALSE(barbell.GetComponent<engine::RigidBody>()->IsKinematic());

    runtime->RunFor(2.0);
    const float height = barbell.GetTransform().Position().y;
    EXPECT_GT(height, 0.2f) << "it lies on the floor, on its plates' rims";
    EXPECT_LT(height, 0.5f);
    EXPECT_EQ(barbell.GetCurrentPlateCount(), 6);
    // The count alone would not show this: a plate left hanging in the air could still be counted,
    // so its world height is checked too.
    EXPECT_LT(Side(barbell, true).GetChild(0).GetTransform().Position().y, 0.5f) << "the plates came along";
}

}  // namespace
}  // namespace game
