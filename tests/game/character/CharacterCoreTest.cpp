// The character core through a real runtime: the skin it shows and the plates it starts with, what
// it does with the plate pickups, the magnets and the barbell flying back that it runs into, plates
// knocked off the bar, death by blows, and where a revive brings it back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/course/Barbell.h"
#include "game/course/WeightPlates.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::Vec3;
using testing::CharacterFixture;
using ::testing::ElementsAre;

// From the CharacterSetting asset.
constexpr int DefaultPlates = 4;
// The count after MaxWeightRVCompleted, whatever the saved level: at level 5 the bar goes from 8
// plates to 40.
constexpr int MostPlates = 40;
// How long the magnet's area stays enabled, in seconds.
constexpr float AttractSeconds = 5.0f;

// Tests call StartOnLongTrack or Start first, then prepare the save and the scene, and only then
// Spawn. The core is available from there on.
class CharacterCoreTest : public CharacterFixture {
protected:
    // Loads the course but leaves the spawning to the test, so that save values and extra objects
    // can be put in place before the character reads them.
    void StartOnLongTrack(nlohmann::json extra = nlohmann::json::array()) {
        nlohmann::json course = nlohmann::json::array({Ground(-5.0f, 120.0f)});
        course.insert(course.end(), extra.begin(), extra.end());
        Start(course);
    }
    // Asks the core anew on each call, because a change of skin brings another bar. A reference
    // kept from before the change would still name the old one.
    Barbell& Bar() { return *core->Barbell(); }
    // The one model that shows.
    std::vector<std::string> ActiveModels() {
        // The models lie two levels down, in groups under CharModels. All the active ones are
        // collected, so a second model left on makes the comparison fail.
        std::vector<std::string> names;
        const engine::Transform* models = core->GetTransform().Find("CharModels");
        for (const engine::Transform* group : models->Children()) {
            for (const engine::Transform* model : group->Children()) {
                if (model->GetSceneObject().ActiveSelf()) {
                    names.push_back(model->GetSceneObject().Name());
                }
            }
        }
        return names;
    }
};

// One saved skin and the name of the model that should show for it, which differs from the saved
// index when that skin doesn't exist.
struct SkinCase {
    SkinRarity rarity;
    int index;
    const char* model;
};

class CharacterSkinTest : public CharacterCoreTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(CharacterSkinTest, ShowsTheSavedSkinWithTheStartingPlatesOnItsOwnBarbell) {
    StartOnLongTrack();
    // Written between the start and Spawn, since the character picks its model and plates from the
    // save as it spawns.
    Save().CurrentCharSkinRarity = GetParam().rarity;
    Save().CurrentCharSkinIndex = GetParam().index;
    // Level 1 adds nothing and each further level adds one plate, so level 3 gives 4 + 3 - 1 = 6.
    Save().CurrentLevelOfDefaultWeight = 3;
    Spawn();

    EXPECT_THAT(ActiveModels(), ElementsAre(GetParam().model));
    ASSERT_NE(core->Barbell(), nullptr);
    EXPECT_TRUE(core->HasBarbell());
    EXPECT_TRUE(Bar().GetTransform().IsChildOf(*core->GetTransform().Find("CharModels")));
    EXPECT_TRUE(Bar().GetSceneObject().ActiveInHierarchy()) << "the bar of the model that shows";
    EXPECT_EQ(Bar().GetCurrentPlateCount(), DefaultPlates + 3 - 1);
    ASSERT_NE(core->MuscleModifier(), nullptr);
    EXPECT_TRUE(core->MuscleModifier()->GetSceneObject().ActiveInHierarchy());
    // The muscle value follows the plate count from the start, not only after the first pickup.
    EXPECT_EQ(core->MuscleModifier()->MuscleValue(), DefaultPlates + 3 - 1);
}

INSTANTIATE_TEST_SUITE_P(Skins, CharacterSkinTest,
                         ::testing::Values(SkinCase{SkinRarity::Common, 0, "CharacterSkin_Common_0"},
                                           SkinCase{SkinRarity::Rare, 1, "CharacterSkin_Rare_1"},
                                           SkinCase{SkinRarity::Epic, 0, "CharacterSkin_Epic_0"},
                                           // a skin the models lack falls back to the first
                                           SkinCase{SkinRarity::Common, 9, "CharacterSkin_Common_0"}));

TEST_F(CharacterCoreTest, ChangingSkinOrUpgradingRebuildsTheBarOfTheModelThatShows) {
    StartOnLongTrack();
    Spawn();
    Barbell* first = core->Barbell();
    Save().CurrentCharSkinRarity = SkinRarity::Rare;
    Save().CurrentCharSkinIndex = 0;
    InGameEvents::Trigger(GameEventType::CharSkinChanged);
    EXPECT_THAT(ActiveModels(), ElementsAre("CharacterSkin_Rare_0"));
    // Each model has its own bar, so the core must hand out a different one after the change.
    ASSERT_NE(core->Barbell(), first);
    EXPECT_EQ(Bar().GetCurrentPlateCount(), DefaultPlates);
    EXPECT_TRUE(core->HasBarbell());

    // Changing the save alone does nothing to the bar; the event below makes it rebuild, here with
    // 4 + 5 - 1 = 8 plates.
    Save().CurrentLevelOfDefaultWeight = 5;
    InGameEvents::Trigger(GameEventType::DefaultWeightUpgraded);
    EXPECT_EQ(Bar().GetCurrentPlateCount(), DefaultPlates + 4);
    InGameEvents::Trigger(GameEventType::MaxWeightRVCompleted);
    EXPECT_EQ(Bar().GetCurrentPlateCount(), MostPlates);
    EXPECT_EQ(core->MuscleModifier()->MuscleValue(), MostPlates);
}

TEST_F(CharacterCoreTest, PickupsStackWhatTheyShowAndPraiseEveryTenPickedPlates) {
    // Picked 4, 8, 12 (praise), 15, 20, 22 (praise).
    StartOnLongTrack({Pickup(4.0f, 4), Pickup(8.0f, 4), Pickup(12.0f, 4), Pickup(16.0f, 3), Pickup(20.0f, 5),
                      Pickup(24.0f, 2)});
    Spawn();
    BeginRun();
    // Just past the last pickup, which lies at 24.
    ASSERT_TRUE(RunUntil([&] { return Position().z > 26.0f; }));

    EXPECT_EQ(Bar().GetCurrentPlateCount(), DefaultPlates + 22);
    std::vector<GameEventType> stacking;
    // Keeps the two stacking events in the order they came and drops whatever else the run raises.
    std::ranges::copy_if(log.events, std::back_inserter(stacking), [](GameEventType event) {
        return event == GameEventType::PlateStacked || event == GameEventType::GotManyPlates;
    });
    using enum GameEventType;
    // Praise follows the stacking event of the same pickup and counts from the last praise. The
    // third pickup reaches 12, so the next praise is due at 22; the 20 before it is only 8
    // further. The starting plates don't count, or the second pickup would already have earned
    // praise with 4 + 8 = 12.
    EXPECT_THAT(stacking, ElementsAre(PlateStacked, PlateStacked, PlateStacked, GotManyPlates, PlateStacked,
                                      PlateStacked, PlateStacked, GotManyPlates));
    // The argument asks for inactive objects too. Taken pickups are inactive, so without it the
    // loop would have nothing to check.
    for (const WeightPlates* pickup : runtime->FindObjectsOfType<WeightPlates>(true)) {
        EXPECT_FALSE(pickup->GetSceneObject().ActiveSelf()) << "every pickup was taken";
    }
}

TEST_F(CharacterCoreTest, TheMagnetDrawsPickupsInForItsTimeWithoutTakingThemFromAfar) {
    StartOnLongTrack({Pickup(8.0f, 3, 4.0f)});
    // A plain box with the tag is enough to act as a magnet here. It has to be tagged before the
    // run reaches it.
    engine::SceneObject& magnet = AddBox("Magnet", LayerNo::DEFAULT, {0.0f, 0.5f, 3.0f}, Vec3{1.0f}, true);
    magnet.SetTag(TagName::PLACED_MAGNET);
    Spawn();
    const engine::SphereCollider* area =
        core->GetTransform().Find("MagneticArea")->GetSceneObject().GetComponent<engine::SphereCollider>();
    WeightPlates* pickup = runtime->FindObjectOfType<WeightPlates>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_FALSE(area->Enabled());

    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return area->Enabled(); }, 2.0));
    // Read as soon as the area is on, so the difference at the end is the time the magnet worked.
    const double magnetizedAt = runtime->GetTime().time;
    ASSERT_TRUE(RunUntil([&] { return pickup->AttractOwner() != nullptr; }, 2.0));
    // Being drawn and being picked are separate steps. The pickup has an owner by now, yet the
    // count stays at 4 and becomes 7 only when the body reaches it.
    EXPECT_EQ(Bar().GetCurrentPlateCount(), DefaultPlates) << "the area only draws; the body picks";
    ASSERT_TRUE(RunUntil([&] { return !pickup->GetSceneObject().ActiveSelf(); }, 2.0));
    EXPECT_EQ(Bar().GetCurrentPlateCount(), DefaultPlates + 3);

    // One second more than the magnet should last, so an area that stays on fails the test instead
    // of running on.
    ASSERT_TRUE(RunUntil([&] { return !area->Enabled(); }, AttractSeconds + 1.0));
    EXPECT_NEAR(runtime->GetTime().time - magnetizedAt, AttractSeconds, 0.05);
}

TEST_F(CharacterCoreTest, ASecondMagnetDrawsForItsWholeTimeAndADeathEndsThePull) {
    StartOnLongTrack();
    for (const float z : {3.0f, 30.0f}) {
        AddBox("Magnet", LayerNo::DEFAULT, {0.0f, 0.5f, z}, Vec3{1.0f}, true).SetTag(TagName::PLACED_MAGNET);
    }
    Spawn();
    const engine::SphereCollider* area =
        core->GetTransform().Find("MagneticArea")->GetSceneObject().GetComponent<engine::SphereCollider>();
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return Position().z > 31.0f; }));
    RunFor(AttractSeconds - 0.5);
    EXPECT_TRUE(area->Enabled()) << "past the first magnet's time, within the second one's";

    core->Death(Vec3{0.0f});
    EXPECT_FALSE(area->Enabled());
    InGameEvents::Trigger(GameEventType::NeedsRevive);
    RunFor(0.2);
    EXPECT_FALSE(area->Enabled()) << "the revive does not bring the pull back";
}

TEST_F(CharacterCoreTest, ABarbellFlyingBackIsCaughtIntoTheHandAtItsOwnPlace) {
    StartOnLongTrack();
    Spawn();
    engine::Transform& bar = Bar().GetTransform();
    // The parent and the local position are noted before the bar is detached, because the catch
    // has to restore exactly these.
    engine::Transform* hand = bar.Parent();
    const Vec3 local = bar.LocalPosition();

    bar.SetParent(nullptr);
    bar.SetPosition({0.0f, 1.0f, 6.0f});
    bar.GetSceneObject().SetTag(TagName::PLACED_BARBELL);
    // Slow on purpose: about 98 units in 60 s is some 1.6 units per second on average. The bar is
    // still within reach when the character arrives, and the tween is far from finished when the
    // catch has to end it.
    runtime->Tweens().Move(bar, {0.0f, 30.0f, 100.0f}, 60.0f);
    EXPECT_FALSE(core->HasBarbell());

    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::BarbellPickedUp) > 0; }, 2.0));
    EXPECT_TRUE(core->HasBarbell());
    EXPECT_EQ(bar.Parent(), hand);
    EXPECT_TRUE(bar.GetSceneObject().CompareTag(TagName::BARBELL));
    // A tween still alive would shift the bar by far more than the tolerance in this time.
    RunFor(0.2);
    EXPECT_NEAR(glm::distance(bar.LocalPosition(), local), 0.0f, 1e-5f) << "the throw's tween is over";
}

TEST_F(CharacterCoreTest, DroppingTheFarthestPlateLetsItFallUntilTheBarIsEmpty) {
    StartOnLongTrack();
    Spawn();
    ASSERT_EQ(Bar().GetCurrentPlateCount(), DefaultPlates);
    // Fetched before the drop, because afterwards the bar would name another plate as the
    // farthest.
    engine::SceneObject* farthest = Bar().GetFarthestPlate();
    core->DropFarthestPlate();
    EXPECT_EQ(Bar().GetCurrentPlateCount(), DefaultPlates - 1);
    EXPECT_EQ(farthest->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(farthest->CompareTag(TagName::REMOVED_WEIGHT_PLATE));
    const float height = farthest->GetTransform().Position().y;
    RunFor(0.3);
    // Free fall covers about 0.44 in 0.3 s, so 0.2 leaves room while still ruling out a plate that
    // hangs in the air.
    EXPECT_LT(farthest->GetTransform().Position().y, height - 0.2f) << "it falls away";

    // Three plates are left and six drops follow, so the last three meet an empty bar and must
    // leave the count at 0.
    for (int drop = 0; drop < DefaultPlates + 2; ++drop) {
        core->DropFarthestPlate();
    }
    EXPECT_EQ(Bar().GetCurrentPlateCount(), 0);
}

// The plates are placed before the first blow. With decreaseMuscle off, blows cost nothing and so
// can't kill.
struct BlowCase {
    bool decreaseMuscle;
    int plates;
    // PlayerDeath count after each of two blows.
    int deathsAfterFirst;
    // A running total, not the deaths of the second blow alone: 1 after 1 means no second death.
    int deathsAfterSecond;
};

class BlowEnemyTest : public CharacterCoreTest, public ::testing::WithParamInterface<BlowCase> {};

// The value before the blow decides. With 1 plate the first blow takes the muscle to 0 and is
// survived, and the second, coming at 0, kills. With 5 plates two blows leave 3.
TEST_P(BlowEnemyTest, OnlyABlowAtZeroMuscleKillsAndOnlyWhenBlowsCostMuscle) {
    Start(nlohmann::json::array({Ground(-5.0f, 120.0f)}),
          {.decreaseMuscleWhenBlowEnemy = GetParam().decreaseMuscle});
    Spawn();
    Bar().Place(GetParam().plates);
    InGameEvents::Trigger(GameEventType::BlowEnemy);
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), GetParam().deathsAfterFirst);
    InGameEvents::Trigger(GameEventType::BlowEnemy);
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), GetParam().deathsAfterSecond);
    // The muscle stops at zero: 1 plate and two blows give 0, not -1.
    EXPECT_EQ(core->MuscleModifier()->MuscleValue(),
              GetParam().decreaseMuscle ? std::max(GetParam().plates - 2, 0) : GetParam().plates);
}

INSTANTIATE_TEST_SUITE_P(Blows, BlowEnemyTest,
                         ::testing::Values(BlowCase{true, 1, 0, 1},  // the blow to zero is survived
                                           BlowCase{true, 0, 1, 1},  // dead once, not again
                                           BlowCase{true, 5, 0, 0}, BlowCase{false, 0, 0, 0}));

// The character is put at deathZ and dies there. The expected place is 1.5 above the revive
// point's own position.
struct ReviveCase {
    float deathZ;
    Vec3 revivedAt;
};

class ReviveTest : public CharacterCoreTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveTest, RisesAboveTheLastRevivePointPassedAndRunsOn) {
    StartOnLongTrack();
    // The farther point is created first, so a choice that merely followed the order of creation
    // would be noticed.
    for (const Vec3& at : {Vec3{1.0f, 0.0f, 50.0f}, Vec3{-1.0f, 0.0f, 10.0f}}) {
        engine::SceneObject& point = main->CreateObject("RevivePoint");
        point.SetTag(TagName::REVIVE_POINT);
        point.GetTransform().SetPosition(at);
    }
    Spawn();
    BeginRun();
    PlaceCharacter({0.0f, 0.0f, GetParam().deathZ});
    runtime->Step();
    core->Death(Vec3{0.0f});
    RunFor(0.2);

    InGameEvents::Trigger(GameEventType::NeedsRevive);
    // Compared before any step, while the character still hangs at the full height above the
    // point.
    EXPECT_NEAR(glm::distance(Position(), GetParam().revivedAt), 0.0f, 1e-5f);
    EXPECT_EQ(log.Count(GameEventType::PlayerRevived), 1);
    // A drop of 1.5 takes about 0.55 s; then the run goes on.
    RunFor(1.0);
    EXPECT_NEAR(Position().y, 0.0f, 0.02f);
    EXPECT_GT(Position().z, GetParam().revivedAt.z + 3.0f) << "running again";
}

// The case at 30 lies equally far from both points and must take the one behind. At 50 the point
// at that very z already counts as passed.
INSTANTIATE_TEST_SUITE_P(Points, ReviveTest,
                         ::testing::Values(ReviveCase{30.0f, {-1.0f, 1.5f, 10.0f}},
                                           ReviveCase{50.0f, {1.0f, 1.5f, 50.0f}},
                                           ReviveCase{70.0f, {1.0f, 1.5f, 50.0f}},
                                           // before the first point: the world origin
                                           ReviveCase{5.0f, {0.0f, 1.5f, 0.0f}}));

}  // namespace
}  // namespace game
