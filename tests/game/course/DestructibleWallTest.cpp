// The destructible wall in a small course, met by the running character under real physics: what
// it costs, when it kills, how it breaks and how its chips fly and settle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/ContentError.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/TextLabel.h"
#include "game/course/Barbell.h"
#include "game/course/DestructibleWall.h"
#include "game/frame/GameEventType.h"
#include "game/scenes/GamePieces.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::Vec3;
using testing::CharacterFixture;

// The wall's place on the track, from which the tests measure how far the character or the way
// through lies.
constexpr float WallZ = 8.0f;

nlohmann::json Wall(int required, int wallType = 1) {
    return {{"template", "DestructibleWall"},
            {"name", "Wall"},
            {"position", {0.0f, 0.0f, WallZ}},
            {"fields", {{"requiredPlateCount", required}, {"wallType", wallType}}}};
}

class DestructibleWallTest : public CharacterFixture {
protected:
    // Builds the course but does not spawn the character, so a test of the wall's look can do
    // without one.
    DestructibleWall& StartWithWall(int required, int wallType = 1) {
        Start(nlohmann::json::array({Ground(-5.0f, 60.0f), Wall(required, wallType)}));
        wall = runtime->FindObjectOfType<DestructibleWall>();
        EXPECT_NE(wall, nullptr);
        return *wall;
    }
    // The wall must have been started and must have a child of this name, as neither lookup is
    // checked.
    engine::SceneObject& Child(const char* name) { return wall->GetTransform().Find(name)->GetSceneObject(); }
    // The wall has two boxes on separate children, this trigger and the collider below. Both have
    // to go off for the way to be open.
    engine::Collider& PlayerTrigger() { return *Child("PlayerTrigger").GetComponent<engine::BoxCollider>(); }
    engine::Collider& WallCollider() { return *Child("WallCollider").GetComponent<engine::BoxCollider>(); }
    engine::SceneObject& Sign() { return Child("CountSign"); }
    std::string SignText() { return Sign().GetComponentInChildren<engine::TextLabel>()->Text(); }
    // Returns on the step in which the collision is first logged, so the checks that follow see
    // the wall just as it breaks. False means that three seconds passed without a hit.
    bool RunIntoWall() {
        BeginRun();
        return RunUntil([&] { return log.Count(GameEventType::CollidedDestructibleWall) > 0; }, 3.0);
    }

    DestructibleWall* wall = nullptr;
};

struct WallCase {
    int carried;
    int required;
    bool dies;
    // Plates on the bar afterwards. In a deadly case this equals the number carried, because a
    // wall that kills takes none.
    int left;
};

class WallCostTest : public DestructibleWallTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallCostTest, SpendsTheRequiredPlatesOrKillsAndBreaksEitherWay) {
    const WallCase wallCase = GetParam();
    StartWithWall(wallCase.required);
    Spawn();
    // The bar is loaded before the run begins, so the count is settled when the character reaches
    // the wall.
    core->Barbell()->Place(wallCase.carried);
    EXPECT_EQ(SignText(), std::to_string(wallCase.required));
    ASSERT_TRUE(RunIntoWall());

    EXPECT_EQ(log.Count(GameEventType::CollidedDestructibleWall), 1);
    // Death and destruction exclude each other, while the collision is logged in both cases. A
    // listener that needs to know of any hit must use the collision.
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), wallCase.dies ? 1 : 0);
    EXPECT_EQ(log.Count(GameEventType::DestructWall), wallCase.dies ? 0 : 1);
    EXPECT_EQ(core->Barbell()->GetCurrentPlateCount(), wallCase.left);
    EXPECT_FALSE(PlayerTrigger().Enabled());
    EXPECT_FALSE(WallCollider().Enabled());
    EXPECT_FALSE(Sign().ActiveSelf());
    // The chips come loose even when the wall kills: breaking does not depend on whether the
    // plates were enough.
    for (const engine::Ref<engine::RigidBody>& chip : wall->WallChips()) {
        EXPECT_FALSE(chip->IsKinematic());
    }

    RunFor(1.0);
    EXPECT_EQ(log.Count(GameEventType::CollidedDestructibleWall), 1) << "a wall reacts once";
    // A dead character does not run on, so the open way is checked for survivors alone. They must
    // be past z 13 a second after the hit.
    if (!wallCase.dies) {
        EXPECT_GT(Position().z, WallZ + 5.0f) << "the way through is open";
        EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 0);
    }
}

// The cases sit around the limit: 4 against 4 is enough and leaves 0, 3 against 4 kills and leaves
// 3. A wall that asks for 0 costs nothing, even with an empty bar.
INSTANTIATE_TEST_SUITE_P(Counts, WallCostTest,
                         ::testing::Values(WallCase{6, 4, false, 2}, WallCase{4, 4, false, 0},
                                           WallCase{3, 4, true, 3}, WallCase{4, 5, true, 4},
                                           WallCase{5, 0, false, 5}, WallCase{0, 0, false, 0}));

TEST_F(DestructibleWallTest, ThePlatesSpentAreTheFarthestFromTheBarsCentre) {
    StartWithWall(4);
    Spawn();
    Barbell& bar = *core->Barbell();
    bar.Place(6);
    // Distances are taken before the hit, because spent plates leave the bar and move. The objects
    // serve as keys, so each plate can be found again afterwards.
    std::map<engine::SceneObject*, float> reach;
    for (engine::Transform* side :
         {bar.GetTransform().Find("LeftPlates"), bar.GetTransform().Find("RightPlates")}) {
        ASSERT_NE(side, nullptr);
        for (engine::Transform* plate : side->Children()) {
            // A side may also hold plates that are switched off. They are not on the bar and would
            // spoil the count of six.
            if (plate->GetSceneObject().ActiveSelf()) {
                reach[&plate->GetSceneObject()] =
                    glm::distance(plate->Position(), bar.GetTransform().Position());
            }
        }
    }
    ASSERT_EQ(reach.size(), 6u);
    ASSERT_TRUE(RunIntoWall());

    // The starting values lie beyond any real distance, so the first plate of each group replaces
    // them.
    float nearestSpent = 1e9f;
    float farthestKept = 0.0f;
    int spent = 0;
    for (const auto& [plate, distance] : reach) {
        // The tag tells the spent plates from the kept ones, and a spent plate must also have been
        // detached from the bar.
        if (plate->CompareTag(TagName::REMOVED_WEIGHT_PLATE)) {
            ++spent;
            nearestSpent = std::min(nearestSpent, distance);
            EXPECT_EQ(plate->GetTransform().Parent(), nullptr);
        } else {
            farthestKept = std::max(farthestKept, distance);
        }
    }
    EXPECT_EQ(spent, 4);
    // Comparing the two extremes covers all pairs at once: if the nearest of the four spent plates
    // is farther out than the farthest of the two kept, no plate was taken out of order.
    EXPECT_GT(nearestSpent, farthestKept);
}

// Names what a wall's volume hears entering it.
struct EntryLog : engine::Behaviour {
    std::vector<std::string> entered;
    void OnTriggerEnter(engine::Collider& other) override {
        entered.push_back(other.GetSceneObject().Name());
    }
};

TEST_F(DestructibleWallTest, ItsVolumeHearsTheRunnerAndNoneOfTheBricksStandingInsideIt) {
    StartWithWall(2);
    Spawn();
    auto& heard = PlayerTrigger().GetSceneObject().AddComponent<EntryLog>();
    // Switched on again, a volume meets at once everything it holds.
    PlayerTrigger().SetEnabled(false);
    RunFor(0.1);
    PlayerTrigger().SetEnabled(true);
    RunFor(0.5);
    EXPECT_THAT(heard.entered, ::testing::IsEmpty()) << "the bricks stand inside it";

    ASSERT_TRUE(RunIntoWall());
    ASSERT_THAT(heard.entered, ::testing::Not(::testing::IsEmpty()));
    for (const std::string& name : heard.entered) {
        EXPECT_THAT(name, ::testing::Not(::testing::StartsWith("Chip")));
    }
}

class WallLookTest : public DestructibleWallTest, public ::testing::WithParamInterface<int> {};

TEST_P(WallLookTest, ShowsTheNormalModelWhateverItsTypeAndTakesOnlyItsChips) {
    StartWithWall(3, GetParam());
    // The type is stored as asked even though it does not change which model shows.
    EXPECT_EQ(static_cast<int>(wall->Type()), GetParam());
    EXPECT_FALSE(Child("WeakWall").ActiveSelf());
    EXPECT_TRUE(Child("NormalWall").ActiveSelf());
    EXPECT_FALSE(Child("SolidWall").ActiveSelf());
    const engine::Transform& normal = Child("NormalWall").GetTransform();
    ASSERT_FALSE(wall->WallChips().empty());
    // Equal numbers, together with the parent check below, show that the chips are those of the
    // visible model and that none come from the two hidden ones.
    EXPECT_EQ(wall->WallChips().size(), normal.Children().size());
    for (const engine::Ref<engine::RigidBody>& chip : wall->WallChips()) {
        EXPECT_TRUE(chip->GetTransform().IsChildOf(normal));
        EXPECT_TRUE(chip->IsKinematic()) << "the wall stands until it is hit";
    }
}

INSTANTIATE_TEST_SUITE_P(Types, WallLookTest, ::testing::Values(0, 1, 2));

TEST_F(DestructibleWallTest, ChipsFlyForwardThenFreezeWhereTheyLieWithTheirCollidersOff) {
    StartWithWall(2);
    Spawn();
    // Places before the hit, in the order of the wall's chip list. The loop further down pairs
    // them by index.
    std::vector<Vec3> standing;
    for (const engine::Ref<engine::RigidBody>& chip : wall->WallChips()) {
        standing.push_back(chip->GetTransform().Position());
    }
    ASSERT_TRUE(RunIntoWall());
    const double brokenAt = runtime->GetTime().time;
    // Soon enough after the break that the push still shows as forward speed in the chips.
    RunFor(0.1);
    for (const engine::Ref<engine::RigidBody>& chip : wall->WallChips()) {
        EXPECT_GT(chip->Velocity().z, 0.5f) << chip->GetSceneObject().Name();
    }

    // Waits for the first chip alone. The loop below then expects all the others to be frozen as
    // well, so they must stop together.
    ASSERT_TRUE(RunUntil([&] { return wall->WallChips().front()->IsKinematic(); }, 5.0));
    EXPECT_NEAR(runtime->GetTime().time - brokenAt, DestructibleWall::ChipSettleSeconds, 0.05);
    std::vector<Vec3> settled;
    float travelled = 0.0f;
    for (size_t i = 0; i < wall->WallChips().size(); ++i) {
        const engine::RigidBody& chip = *wall->WallChips()[i];
        EXPECT_TRUE(chip.IsKinematic());
        settled.push_back(chip.GetTransform().Position());
        // The bottom course only slides on the ground; the courses above fly.
        EXPECT_GT(settled[i].z, standing[i].z + 0.05f) << "moved forward";
        EXPECT_GT(settled[i].y, -0.1f) << "lies on the ground rather than falling through it";
        travelled += settled[i].z - standing[i].z;
    }
    // The single check is lenient for the sake of the bottom chips. The average makes sure that
    // the wall as a whole was thrown and did not merely slump.
    EXPECT_GT(travelled / static_cast<float>(settled.size()), 0.8f);
    // With their colliders off, the settled chips cannot get in the way of anything that comes
    // later.
    for (const engine::Ref<engine::BoxCollider>& collider : wall->WallChipColliders()) {
        EXPECT_FALSE(collider->Enabled());
    }
    RunFor(1.0);
    for (size_t i = 0; i < settled.size(); ++i) {
        // Exact equality is fair here, since a frozen chip is no longer moved by the physics.
        EXPECT_EQ(wall->WallChips()[i]->GetTransform().Position(), settled[i]) << "the debris stays put";
    }
}

TEST_F(DestructibleWallTest, ACharacterAlreadyDeadNeitherBreaksTheWallNorDiesAgain) {
    // The bar is left empty against a wall that asks for ten, so a living character would be
    // killed by this hit.
    StartWithWall(10);
    Spawn();
    BeginRun();
    runtime->Step();
    // Kills the character directly, away from the wall. This is the one death counted below.
    core->Death(Vec3{0.0f});
    // Puts the dead character close in front of the wall, where it would set off the trigger if it
    // were alive.
    PlaceCharacter({0.0f, 0.0f, WallZ - 0.6f});
    RunFor(0.2);

    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 1);
    EXPECT_EQ(log.Count(GameEventType::CollidedDestructibleWall), 0);
    EXPECT_TRUE(PlayerTrigger().Enabled());
    EXPECT_TRUE(WallCollider().Enabled());
    EXPECT_TRUE(Sign().ActiveSelf());
}

TEST(DestructibleWallPieceTest, ALevelCannotAskForANegativeCount) {
    const nlohmann::json level = {{"objects", {{{"name", "Level"}, {"children", {Wall(-1)}}}}}};
    try {
        LevelFile::Read(level, "Walls.json", GamePieces());
        ADD_FAILURE() << "the level was accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), "Walls.json");
        EXPECT_THAT(error.Path(), ::testing::HasSubstr("requiredPlateCount"));
    }
}

}  // namespace
}  // namespace game
