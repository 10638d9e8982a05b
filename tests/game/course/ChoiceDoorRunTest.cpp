// Choice doors met by the running character in a small course, through the real physics: what each
// door does to the bar, the events it sends, and that a pair can be taken only once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/course/Barbell.h"
#include "game/course/BinaryDoor.h"
#include "game/course/BinaryDoorPair.h"
#include "game/course/Portal.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Where the course puts the pair or portal. The starting places and finishing lines of the runs
// are measured from it.
constexpr float DoorZ = 10.0f;
constexpr float MediumImpact = 0.6f;

class ChoiceDoorRunTest : public testing::CharacterFixture {
protected:
    // Leaves the character spawned but not yet running, so that a test can load the bar before
    // BeginRun.
    void StartWithPair() {
        Start(nlohmann::json::array(
            {Ground(-5.0f, 60.0f), {{"template", "BinaryDoorPair"}, {"position", {0.0f, 0.0f, DoorZ}}}}));
        pair = runtime->FindObjectOfType<BinaryDoorPair>();
        ASSERT_NE(pair, nullptr);
        Spawn();
    }
    // The sides are dealt at random, so tests ask for a door by kind. Returning the right door
    // when the left does not match relies on a pair holding one of each.
    BinaryDoor& DoorOf(BinaryDoorType type) const {
        return pair->LeftDoor()->DoorType() == type ? *pair->LeftDoor() : *pair->RightDoor();
    }
    // The character lined up with the door, a few metres before the pair, running until past it.
    // Counts the medium impacts from just before the door on, after the landing from the placing.
    void RunThrough(const BinaryDoor& door) {
        // Starts at z 4, slightly above the ground. The landing can send a pulse of its own, so
        // the count begins at z 8.5 and ends at z 12. As the character is put back first, this can
        // be called again in the same run.
        PlaceCharacter({door.GetTransform().Position().x, 0.05f, DoorZ - 6.0f});
        ASSERT_TRUE(RunUntil([&] { return Position().z > DoorZ - 1.5f; }));
        const int before = PulsesOf(engine::HapticKind::Impact, MediumImpact);
        ASSERT_TRUE(RunUntil([&] { return Position().z > DoorZ + 2.0f; }));
        impactsAtDoor = PulsesOf(engine::HapticKind::Impact, MediumImpact) - before;
    }
    Barbell& Bar() const { return *core->Barbell(); }
    std::vector<GameEventType> DoorEvents() const {
        std::vector<GameEventType> events;
        // Keeps the order and any repeats, so a test can check the sequence as well as the number
        // of events.
        std::ranges::copy_if(log.events, std::back_inserter(events), [](GameEventType event) {
            return event == GameEventType::PlateStacked || event == GameEventType::PlateCountChanged ||
                   event == GameEventType::EnteredGoodDoor || event == GameEventType::EnteredBadDoor;
        });
        return events;
    }

    BinaryDoorPair* pair = nullptr;
    int impactsAtDoor = 0;
};

TEST_F(ChoiceDoorRunTest, ABadDoorWithTwoPlatesOnTheBarLeavesNoneAndStillTellsOfTheBadDoor) {
    StartWithPair();
    Bar().Place(2);
    BeginRun();
    // Loading the bar and starting the run may log events too. Clearing here leaves those of the
    // run to the door.
    log.events.clear();
    BinaryDoor& bad = DoorOf(BinaryDoorType::Bad);
    RunThrough(bad);

    // A bad door takes five plates, as the middle-line test shows with 6 going to 1. With two on
    // the bar the count stops at 0 rather than going to -3.
    EXPECT_EQ(Bar().GetCurrentPlateCount(), 0);
    EXPECT_EQ(log.Count(GameEventType::EnteredBadDoor), 1);
    EXPECT_EQ(log.Count(GameEventType::EnteredGoodDoor), 0);
    EXPECT_EQ(runtime->FindAllWithTag(TagName::REMOVED_WEIGHT_PLATE).size(), 2u) << "both fell off the bar";
    ASSERT_NE(bad.GetTransform().Find("BadEffect"), nullptr);
    EXPECT_TRUE(bad.GetTransform()
                    .Find("BadEffect")
                    ->GetSceneObject()
                    .GetComponent<engine::ParticleEffect>()
                    ->IsAlive());
    EXPECT_EQ(impactsAtDoor, 1);
}

TEST_F(ChoiceDoorRunTest, AGoodDoorStacksFiveThenTellsOfTheGoodDoorAndClosesThePair) {
    StartWithPair();
    Bar().Place(3);
    BeginRun();
    log.events.clear();
    BinaryDoor& good = DoorOf(BinaryDoorType::Good);
    BinaryDoor& bad = DoorOf(BinaryDoorType::Bad);
    RunThrough(good);

    // Three plates and the door's five make eight.
    EXPECT_EQ(Bar().GetCurrentPlateCount(), 8);
    using enum GameEventType;
    // The order matters: whoever hears of the good door finds the plates already stacked and
    // counted. An extra or repeated event fails the match as well.
    EXPECT_THAT(DoorEvents(), ElementsAre(PlateStacked, PlateCountChanged, EnteredGoodDoor));
    EXPECT_FALSE(good.GetTransform().Find("GenericItem")->GetSceneObject().ActiveSelf())
        << "the item is taken";
    EXPECT_TRUE(good.GetTransform()
                    .Find("GoodEffect")
                    ->GetSceneObject()
                    .GetComponent<engine::ParticleEffect>()
                    ->IsAlive());
    EXPECT_FALSE(good.Trigger()->Enabled());
    EXPECT_FALSE(bad.Trigger()->Enabled()) << "taking one door closes the other";

    // Back before the pair, through the other door: nothing more happens.
    log.events.clear();
    // RunThrough puts the character back at z 4, this time in line with the door that was not
    // taken.
    RunThrough(bad);
    EXPECT_EQ(Bar().GetCurrentPlateCount(), 8);
    EXPECT_THAT(DoorEvents(), ElementsAre());
    // The untaken door keeps its item on show, so closing a door is not the same as taking it.
    EXPECT_TRUE(bad.GetTransform().Find("GenericItem")->GetSceneObject().ActiveSelf());
}

TEST_F(ChoiceDoorRunTest, ARunnerOnTheMiddleLineTakesExactlyOneDoor) {
    StartWithPair();
    Bar().Place(6);
    BeginRun();
    log.events.clear();
    // At x 0 the character is midway between the doors, where its width can touch both triggers.
    PlaceCharacter({0.0f, 0.05f, DoorZ - 6.0f});
    ASSERT_TRUE(RunUntil([&] { return Position().z > DoorZ + 2.0f; }));

    EXPECT_EQ(log.Count(GameEventType::EnteredGoodDoor) + log.Count(GameEventType::EnteredBadDoor), 1);
    // From six plates a good door gives 6 + 5 = 11 and a bad one 6 - 5 = 1. Any other count would
    // mean that both doors acted or neither did.
    EXPECT_EQ(Bar().GetCurrentPlateCount(), log.Count(GameEventType::EnteredGoodDoor) == 1 ? 11 : 1);
}

TEST_F(ChoiceDoorRunTest, APortalHidesItsItemAndActsOncePerPass) {
    Start(nlohmann::json::array(
        {Ground(-5.0f, 60.0f), {{"template", "Portal"}, {"position", {0.0f, 0.0f, DoorZ}}}}));
    Portal* portal = runtime->FindObjectOfType<Portal>();
    ASSERT_NE(portal, nullptr);
    int passes = 0;
    // A plain counter stands in for a door's effect, so the portal is tested without a pair around
    // it.
    portal->OnEnter().Add([&passes] { ++passes; });
    Spawn();
    BeginRun();

    // Unlike a door pair, a portal works again on the next pass. The expected value is the running
    // total, so the second lap must add exactly one.
    for (int expected : {1, 2}) {
        PlaceCharacter({0.0f, 0.05f, DoorZ - 6.0f});
        ASSERT_TRUE(RunUntil([&] { return Position().z > DoorZ + 2.0f; }));
        EXPECT_EQ(passes, expected)
            << "each of the character's colliders touches the gate; one pass is one action";
        // The item hidden on the first pass must not come back for the second.
        EXPECT_FALSE(portal->PortalItem()->ActiveSelf());
    }
}

}  // namespace
}  // namespace game
