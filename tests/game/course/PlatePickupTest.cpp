#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/ContentError.h"
#include "engine/platform/ContentReader.h"
#include "game/course/Barbell.h"
#include "game/course/WeightPlates.h"
#include "game/frame/GameEventType.h"
#include "game/frame/LayerNo.h"
#include "game/frame/LevelFile.h"
#include "game/frame/PieceLibrary.h"
#include "game/frame/TagName.h"
#include "game/frame/TransformExtensions.h"
#include "game/scenes/GamePieces.h"
#include "tests/game/course/BarbellFixture.h"

namespace game {
namespace {

// Stands in for the character: a kinematic body with a trigger volume on the player layer that runs
// forward carrying a barbell and takes up the piles it meets, as the character does.
class Runner : public engine::Behaviour {
public:
    Runner(Barbell& barbell, float speed) : barbell_(&barbell), speed_(speed) {}

protected:
    // Moving by speed times the fixed step makes the distance depend on simulated time alone: at
    // speed 8, one second covers 8 units.
    void FixedUpdate() override { GetTransform().Translate({0.0f, 0.0f, speed_ * GetTime().fixedDeltaTime}); }
    void OnTriggerEnter(engine::Collider& other) override {
        engine::SceneObject& pile = other.GetSceneObject();
        if (pile.Layer() == LayerNo::WEIGHT_PLATE && pile.CompareTag(TagName::PLACED_WEIGHT_PLATE)) {
            // The active plates are counted before OnPicked, which puts the pile away.
            barbell_->Stack(TransformExtensions::GetActiveChildCount(pile.GetTransform()));
            pile.GetComponent<WeightPlates>()->OnPicked();
        }
    }

private:
    engine::Ref<Barbell> barbell_;
    float speed_;
};

class PlatePickupTest : public testing::BarbellFixture {
protected:
    // Initialised after the base fixture, so the runtime must already have an active scene by
    // then.
    engine::Scene& scene = *runtime->Scenes().ActiveScene();

    // A pile as a course file places it.
    WeightPlates& PlacePile(const std::string& fields, const engine::Vec3& position) {
        const std::string text = R"({"objects": [{"name": "Level", "children": [{"template": "WeightPlates",
            "position": [)" + std::to_string(position.x) +
                                 "," + std::to_string(position.y) + "," + std::to_string(position.z) +
                                 R"(], "fields": )" + fields + "}]}]}";
        const LevelFile level =
            LevelFile::Read(engine::ParseContent(text, "Course.json"), "Course.json", GamePieces());
        {
            engine::Runtime::BuildScope scope(*runtime);
            level.Build(scene);
        }
        engine::SceneObject& root = *scene.RootObjects().back();
        return *root.GetTransform().GetChild(0).GetSceneObject().GetComponent<WeightPlates>();
    }

    // Makes a kinematic trigger sphere without a special tag or layer. The caller sets those
    // afterwards, and they decide what the sphere means to a pile.
    engine::SceneObject& Body(const std::string& name, const engine::Vec3& position, float radius) {
        engine::SceneObject& body = scene.CreateObject(name);
        body.GetTransform().SetPosition(position);
        body.AddComponent<engine::RigidBody>().SetKinematic(true);
        body.AddComponent<engine::SphereCollider>(radius).SetTrigger(true);
        return body;
    }
};

TEST_F(PlatePickupTest, APileShowsItsCountOnTheWeightPlateLayer) {
    WeightPlates& pile = PlacePile(R"({"plateCount": 3})", {0.0f, 0.0f, 5.0f});
    const engine::SceneObject& object = pile.GetSceneObject();
    EXPECT_EQ(object.Tag(), TagName::PLACED_WEIGHT_PLATE);
    EXPECT_EQ(object.Layer(), LayerNo::WEIGHT_PLATE);
    ASSERT_NE(object.GetComponent<engine::Collider>(), nullptr);
    EXPECT_TRUE(object.GetComponent<engine::Collider>()->IsTrigger());
    EXPECT_EQ(TransformExtensions::GetActiveChildCount(object.GetTransform()), 3);
    EXPECT_GT(pile.AttractSpeed(), 0.0f);

    // The count can also change after the build, here from the file's 3 up to 5.
    pile.SetPlateCount(5);
    EXPECT_EQ(TransformExtensions::GetActiveChildCount(object.GetTransform()), 5);
}

TEST_F(PlatePickupTest, ACourseFileMayOnlyAskForOneToFivePlates) {
    // In turn: below the range, above it, not a whole number, a negative speed beside a valid
    // count, and no count at all, which shows that plateCount has no default.
    for (const char* fields : {R"({"plateCount": 0})", R"({"plateCount": 6})", R"({"plateCount": 2.5})",
                               R"({"plateCount": 2, "attractSpeed": -1})", R"({})"}) {
        SCOPED_TRACE(fields);
        EXPECT_THROW(PlacePile(fields, {}), engine::ContentError);
    }
}

TEST_F(PlatePickupTest, RunningIntoAPileOfThreeStacksThreeAndTheyGo) {
    WeightPlates& pile = PlacePile(R"({"plateCount": 3})", {0.0f, 0.0f, 4.0f});
    engine::SceneObject& runner = Body("Runner", {0.0f, 0.5f, 0.0f}, 0.4f);
    runner.SetLayer(LayerNo::PLAYER);
    Barbell& barbell = SpawnBarbell();
    barbell.GetTransform().SetParent(&runner.GetTransform(), false);
    barbell.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    barbell.Place(4);
    runner.AddComponent<Runner>(barbell, 8.0f);
    // Drops the events of the set-up, so the single PlateStacked expected below can only come from
    // the pickup.
    log.events.clear();

    runtime->RunFor(1.0);
    // The 4 placed plates plus the pile's 3. Taking the pile twice would give more than 7.
    EXPECT_EQ(barbell.GetCurrentPlateCount(), 7);
    EXPECT_EQ(log.Count(GameEventType::PlateStacked), 1) << "picked once";
    EXPECT_FALSE(pile.GetSceneObject().ActiveSelf());
}

TEST_F(PlatePickupTest, AMagneticAreaDrawsThePileInAtItsSpeedUntilPicked) {
    WeightPlates& pile = PlacePile(R"({"plateCount": 2, "attractSpeed": 6})", {0.0f, 0.0f, 10.0f});
    // This sphere overlaps the pile but has no magnetic tag, so contact alone must not start the
    // pull.
    Body("Stranger", {0.0f, 0.5f, 10.0f}, 1.0f);
    runtime->RunFor(0.1);
    EXPECT_EQ(pile.AttractOwner(), nullptr) << "only a magnetic area draws";

    // With radius 5 at 4 units from the pile, the area reaches it without either having to move
    // first.
    engine::SceneObject& magnet = Body("Magnet", {4.0f, 0.0f, 10.0f}, 5.0f);
    magnet.SetTag(TagName::MAGNETIC_AREA);
    runtime->RunFor(0.1);
    ASSERT_EQ(pile.AttractOwner(), &magnet.GetTransform());

    const float before = glm::distance(pile.GetTransform().Position(), magnet.GetTransform().Position());
    runtime->RunFor(0.5);
    const float after = glm::distance(pile.GetTransform().Position(), magnet.GetTransform().Position());
    // Half a second at speed 6 closes 3 units. The slack is there because the pile moves in steps.
    EXPECT_NEAR(before - after, 6.0f * 0.5f, 0.11f);

    // About 3 of the 4 units are already covered, and another second at speed 6 could cover 6, so
    // ending on the centre shows that the pile does not overshoot.
    runtime->RunFor(1.0);
    EXPECT_LT(glm::distance(pile.GetTransform().Position(), magnet.GetTransform().Position()), 1e-4f)
        << "it comes to rest at the area";

    // A later area takes over from an earlier one.
    engine::SceneObject& second = Body("SecondMagnet", {-2.0f, 0.0f, 10.0f}, 8.0f);
    // The pile now rests 6 units from this centre, within its radius of 8 and still inside the
    // first area, so both hold it at once.
    second.SetTag(TagName::MAGNETIC_AREA);
    runtime->RunFor(0.1);
    EXPECT_EQ(pile.AttractOwner(), &second.GetTransform());

    // Called directly, without a runner: being picked must end the pull even though both areas
    // still overlap the pile.
    pile.OnPicked();
    EXPECT_EQ(pile.AttractOwner(), nullptr);
    EXPECT_FALSE(pile.GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace game
