#include <gtest/gtest.h>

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
    Barbell& barbell = Hold();

    BarbellPhysicsTest() {
        engine::SceneObject& floor = runtime->Scenes().ActiveScene()->CreateObject("Floor");
        floor.SetLayer(LayerNo::GROUND);
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>(engine::Vec3{40.0f, 1.0f, 40.0f});
        barbell.Place(6);
    }

    Barbell& Hold() {
        hand.GetTransform().SetPosition({0.0f, 1.5f, 2.0f});
        hand.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        Barbell& held = SpawnBarbell();
        held.GetTransform().SetParent(&hand.GetTransform(), false);
        return held;
    }
};

TEST_F(BarbellPhysicsTest, AKnockedOffPlateTumblesDownAndLandsWhileTheOthersStayOnTheBar) {
    runtime->RunFor(0.1);
    engine::SceneObject* plate = barbell.GetFarthestPlate();
    ASSERT_NE(plate, nullptr);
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
    EXPECT_GT(height, 0.0f) << "it rests on the floor";
    EXPECT_LT(height, 0.4f);
    EXPECT_LT(glm::distance(stays.GetTransform().Position(), staysAt), 1e-4f);
    EXPECT_EQ(barbell.GetCurrentPlateCount(), 5);
}

TEST_F(BarbellPhysicsTest, LandingOnABonusPanelDropsTheBarbellWithItsPlates) {
    runtime->RunFor(0.1);
    const engine::Vec3 heldAt = barbell.GetTransform().Position();
    InGameEvents::Trigger(GameEventType::PlayerLandedBonusPanel);

    EXPECT_EQ(barbell.GetTransform().Parent(), nullptr);
    EXPECT_LT(glm::distance(barbell.GetTransform().Position(), heldAt), 1e-5f);
    EXPECT_EQ(barbell.GetSceneObject().Tag(), TagName::UNTAGGED);
    EXPECT_FALSE(barbell.GetComponent<engine::RigidBody>()->IsKinematic());

    runtime->RunFor(2.0);
    const float height = barbell.GetTransform().Position().y;
    EXPECT_GT(height, 0.2f) << "it lies on the floor, on its plates' rims";
    EXPECT_LT(height, 0.5f);
    EXPECT_EQ(barbell.GetCurrentPlateCount(), 6);
    EXPECT_LT(Side(barbell, true).GetChild(0).GetTransform().Position().y, 0.5f) << "the plates came along";
}

}  // namespace
}  // namespace game
