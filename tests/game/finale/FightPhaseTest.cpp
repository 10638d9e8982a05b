// The fight phase through real runs: the character throws its barbell before the fight gate, dashes
// through the enemies at the fight speed within the track, blows them onto their corpse heaps and
// gets its barbell back after the end gate; the enemies it hit pop diamonds that reach it. Also a
// death in the fight, the muscle cost of each blow, the flight arcs, the flags and the spectators.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterEffectRenderer.h"
#include "game/character/CharacterMoveGround.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/character/HumanoidPoseDriver.h"
#include "game/course/Barbell.h"
#include "game/course/Diamond.h"
#include "game/device/AutoQuality.h"
#include "game/finale/BlowableEnemy.h"
#include "game/finale/CharacterMoveFightEnemies.h"
#include "game/finale/FightAreaAudience.h"
#include "game/finale/FightPhaseArea.h"
#include "game/finale/FightPhaseFlags.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::CharacterFixture;

// The fight gate stands at z 30 with its throw trigger 10 before it; the end gate at z 60.
constexpr float FightStartZ = 30.0f;
// Passed to the gate as its `length` field, so the end gate's place follows from this value.
constexpr float FightLength = 30.0f;
// moveThrustOnFightArea and hMoveSpeedOnFightArea of the real asset; 1080 pixels of drag per
// hMoveSpeedOnFightArea units.
constexpr float FightThrust = 8.0f;
// About 154.3 pixels for one unit sideways, which lets the tests state drags in track units.
constexpr float FightPixelsPerUnit = 1080.0f / 7.0f;
// The corpse heap's landing point above its pen's root.
constexpr float LandedPosHeight = 1.7f;

nlohmann::json Enemy(float x, float z) {
    return {{"template", "BlowableEnemy"}, {"position", {x, 0.0f, z}}};
}

// `at` is the pen's root; corpses are aimed at a point LandedPosHeight above it.
nlohmann::json CorpsePen(const Vec3& at) {
    return {{"template", "EnemyCorpseLanding"}, {"position", {at.x, at.y, at.z}}};
}

class FightPhaseTest : public CharacterFixture {
protected:
    // A long flat track with the fight gate, one corpse pen beside the stretch, and `extra`.
    static nlohmann::json Course(const nlohmann::json& extra, const Vec3& pen = {12.0f, 0.0f, 50.0f}) {
        nlohmann::json course = nlohmann::json::array({Ground(-5.0f, 200.0f),
                                                       {{"template", "FightPhaseArea"},
                                                        {"position", {0.0f, 0.0f, FightStartZ}},
                                                        {"fields", {{"length", FightLength}}}},
                                                       CorpsePen(pen)});
        for (const nlohmann::json& object : extra) {
            course.push_back(object);
        }
        return course;
    }

    // Enemies and character exist when this returns, but the run has only just begun, so tests can
    // still fetch enemies in their starting places.
    void StartRunning(const nlohmann::json& extra, BuildSettings::Fields build = {}) {
        Start(Course(extra), build);
        Spawn();
        BeginRun();
    }

    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        // Takes at most one component per object. The result is a snapshot: diamonds that pop
        // later need a new call.
        runtime->Scenes().ForEachObject([&](engine::SceneObject& object) {
            if (T* component = object.GetComponent<T>()) {
                found.push_back(component);
            }
        });
        return found;
    }
    // The enemies from the nearest to the farthest along the track.
    std::vector<BlowableEnemy*> Enemies() {
        std::vector<BlowableEnemy*> enemies = All<BlowableEnemy>();
        // Sorted by where the enemies are now, not where they started. Once one is blown toward
        // its heap its index can change, so tests that follow particular enemies fetch them before
        // the first hit.
        std::ranges::sort(enemies, {}, [](const BlowableEnemy* e) { return e->GetTransform().Position().z; });
        return enemies;
    }
    FightPhaseArea& Area() { return *runtime->FindObjectOfType<FightPhaseArea>(); }
    CharacterMoveFightEnemies& FightMode() const { return *core->GetComponent<CharacterMoveFightEnemies>(); }
    // `count` is a total over the whole log, not a number of new events. Waiting for a second blow
    // means passing 2, and an event that has already happened returns true at once.
    bool RunUntilEvent(GameEventType type, int count = 1, double limit = 10.0) {
        return RunUntil([&] { return log.Count(type) >= count; }, limit);
    }
    // Gives the log's size for an event that never came, so a missing event looks later than all
    // others. An order check needs a count or a wait beside it to prove that both happened.
    int IndexOf(GameEventType type) const {
        return static_cast<int>(std::ranges::find(log.events, type) - log.events.begin());
    }
    // The distance is measured from Middle, not from the character. The pointer is not released at
    // the end; the next drag begins with a press at Middle again.
    void Drag(float pixels) {
        script->Press(Middle).MoveTo(Middle + Vec2{pixels, 0.0f}, 8).Hold(4);
        RunFor(14.0 / 60.0);
    }
};

TEST_F(FightPhaseTest, ThrownBarbellHoversOverTheStretchAndComesBackIntoTheHandAfterTheEndGate) {
    StartRunning(nlohmann::json::array(
        {{{"template", "FightPhaseFlags"}, {"position", {0.0f, 0.0f, FightStartZ + 15.0f}}}}));
    Barbell& barbell = *core->Barbell();
    // Kept from before the throw, to check that the catch puts the bar back at the same local
    // position.
    const Vec3 inHand = barbell.GetTransform().LocalPosition();

    ASSERT_TRUE(RunUntilEvent(GameEventType::EnterBarbellThrowPoint));
    // The throw trigger is 10 before the gate, so around z 20.
    EXPECT_NEAR(Position().z, FightStartZ - 10.0f, 1.5f);
    EXPECT_TRUE(core->HasBarbell()) << "the barbell leaves the hand only when the throw lets go";
    // Lets the throwing motion reach the point where the bar is released.
    RunFor(0.85);
    EXPECT_FALSE(core->HasBarbell());
    ASSERT_NE(barbell.Trail(), nullptr);
    EXPECT_TRUE(barbell.Trail()->Enabled()) << "the flying barbell draws its trail";

    // The flags stand at 45, so at 46 the character has just passed through them.
    ASSERT_TRUE(RunUntil([&] { return Position().z > FightStartZ + 16.0f; }));
    FightPhaseFlags& flags = *runtime->FindObjectOfType<FightPhaseFlags>();
    // With the collider off, the flags cannot be set off a second time by another of the
    // character's colliders.
    EXPECT_FALSE(flags.GetSceneObject().GetComponent<engine::Collider>()->Enabled());
    const std::vector<engine::ParticleEffect*> confetti =
        flags.GetSceneObject().GetComponentsInChildren<engine::ParticleEffect>();
    // Without this, an effect list that came back empty would let the loop below pass without
    // checking anything.
    ASSERT_FALSE(confetti.empty());
    for (const engine::ParticleEffect* effect : confetti) {
        EXPECT_GT(effect->ParticleCount(), 0) << "the flags burst as the character runs through";
    }

    ASSERT_TRUE(RunUntilEvent(GameEventType::FightEnemiesPhaseEnded));
    EXPECT_NEAR(Position().z, FightStartZ + FightLength, 1.5f);
    // Hovering at its place from the landing point, high over the stretch, until the end gate calls it.
    const Vec3 hover = barbell.GetTransform().Position();
    const engine::Transform& landing = *Area().GetTransform().Find("BarbellLandingPos");
    // The hover offset is in the landing point's own space, so it goes through that transform
    // before being compared with the world position.
    EXPECT_NEAR(glm::distance(hover, landing.TransformPoint(FightPhaseArea::HoverOffset)), 0.0f, 1e-3f);
    EXPECT_GT(hover.y, 4.0f) << "over the enemies' heads";
    EXPECT_GT(hover.z, FightStartZ);
    EXPECT_LT(hover.z, FightStartZ + FightLength);
    // The tag follows the bar's state: PLACED_BARBELL while it hovers, BARBELL again once it is in
    // the hand.
    EXPECT_EQ(barbell.GetSceneObject().Tag(), TagName::PLACED_BARBELL);

    ASSERT_TRUE(RunUntilEvent(GameEventType::BarbellPickedUp, 1, 3.0));
    EXPECT_TRUE(core->HasBarbell());
    EXPECT_EQ(barbell.GetSceneObject().Tag(), TagName::BARBELL);
    EXPECT_NEAR(glm::distance(barbell.GetTransform().LocalPosition(), inHand), 0.0f, 1e-4f);
    EXPECT_FALSE(barbell.Trail()->Enabled());
    // A return tween still running would go on moving the bar after the catch. It is checked at
    // once here and by its effect a second later.
    EXPECT_FALSE(runtime->Tweens().IsTweening(&barbell.GetTransform())) << "the catch ends the return";
    RunFor(1.0);
    EXPECT_TRUE(core->HasBarbell()) << "nothing pulls the caught barbell out of the hand again";

    // Each of the character's colliders meets every volume, yet each fires once.
    for (GameEventType once : {GameEventType::EnterBarbellThrowPoint, GameEventType::FightEnemiesPhaseStarted,
                               GameEventType::FightEnemiesPhaseEnded, GameEventType::BarbellPickedUp}) {
        EXPECT_EQ(log.Count(once), 1) << static_cast<int>(once);
    }
    EXPECT_LT(IndexOf(GameEventType::FightEnemiesPhaseStarted),
              IndexOf(GameEventType::FightEnemiesPhaseEnded));
    engine::SceneObject& area = Area().GetSceneObject();
    for (const char* name : {"StartTrigger", "EndTrigger"}) {
        // Both triggers are spent after one pass, which is what keeps the phase events above at
        // one each.
        EXPECT_FALSE(
            area.GetTransform().Find(name)->GetSceneObject().GetComponent<engine::Collider>()->Enabled())
            << name;
    }
    const std::vector<engine::ParticleEffect*> sparks =
        area.GetTransform()
            .Find("StartGate")
            ->GetSceneObject()
            .GetComponentsInChildren<engine::ParticleEffect>();
    ASSERT_FALSE(sparks.empty());
    for (const engine::ParticleEffect* effect : sparks) {
        // Emission has stopped, but particles already in the air may live on, so their number is
        // not checked.
        EXPECT_FALSE(effect->IsEmitting()) << "the gate's sparks die down as the phase starts";
    }
}

TEST_F(FightPhaseTest, FightPhaseRunsAtTheFightSpeedAndSteersWithinTheTrack) {
    StartRunning(nlohmann::json::array());
    ASSERT_TRUE(RunUntilEvent(GameEventType::FightEnemiesPhaseStarted));
    RunFor(0.1);
    EXPECT_TRUE(FightMode().IsMoving());
    EXPECT_FALSE(core->GetComponent<CharacterMoveGround>()->IsMoving())
        << "the fight mode keeps the ground mode off";
    EXPECT_FLOAT_EQ(body->Velocity().z, FightThrust);
    const CharacterEffectRenderer::Fields& effects = core->GetComponent<CharacterEffectRenderer>()->Effects();
    EXPECT_TRUE(effects.rageSmokeEffect->IsEmitting());
    EXPECT_TRUE(effects.speedyWindlinesTrail->IsEmitting());
    EXPECT_FALSE(effects.windyWindlinesTrail->IsEmitting());
    const float z = Position().z;
    RunFor(0.5);
    EXPECT_NEAR(Position().z - z, FightThrust * 0.5f, 0.05f);

    Drag(1.0f * FightPixelsPerUnit);
    EXPECT_NEAR(Position().x, 1.0f, 0.02f) << "steered at the fight phase's own speed";
    Drag(5.0f * FightPixelsPerUnit);
    EXPECT_FLOAT_EQ(Position().x, 3.0f);
    Drag(-10.0f * FightPixelsPerUnit);
    EXPECT_FLOAT_EQ(Position().x, -3.0f);
    EXPECT_TRUE(FightMode().IsMoving());

    ASSERT_TRUE(RunUntilEvent(GameEventType::FightEnemiesPhaseEnded));
    EXPECT_FALSE(FightMode().IsMoving());
    EXPECT_FALSE(effects.rageSmokeEffect->IsEmitting());
    EXPECT_FALSE(effects.speedyWindlinesTrail->IsEmitting());
    EXPECT_TRUE(effects.windyWindlinesTrail->IsEmitting());
    RunFor(0.2);
    EXPECT_TRUE(core->GetComponent<CharacterMoveGround>()->IsMoving()) << "the run goes on on the ground";
}

TEST_F(FightPhaseTest, EnemiesHitFlyOntoTheHeapOnceAndOnlyTheyPopDiamondsThatReachTheCharacter) {
    const Vec3 pen{12.0f, 0.0f, 50.0f};
    // The character runs along x 0, so the first and last enemies are in its way, while the middle
    // one stands 2.6 to the side.
    StartRunning(nlohmann::json::array({Enemy(0.0f, 38.0f), Enemy(2.6f, 44.0f), Enemy(0.0f, 55.0f)}));
    const std::vector<BlowableEnemy*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 3u);
    BlowableEnemy& first = *enemies[0];
    BlowableEnemy& passed = *enemies[1];
    BlowableEnemy& last = *enemies[2];

    ASSERT_TRUE(RunUntilEvent(GameEventType::BlowEnemy));
    EXPECT_TRUE(first.IsDead());
    EXPECT_FALSE(last.IsDead());
    EXPECT_EQ(PulsesOf(engine::HapticKind::Impact, 1.0f), 1) << "a heavy impact per blow";
    // The flight lasts as long as its distance demands, plus three frames. From z 38 the heap is
    // about 17 units away, so the flight takes about 0.6 seconds.
    RunFor(first.DistanceToPrison() * BlowableEnemy::SecondsPerUnit + BlowableEnemy::BaseSeconds + 0.05);
    // The aimed point lowered by CorpseDrop. The corpse does not lie on it but exactly one unit
    // away, hence the distance of 1 below.
    const Vec3 heap = pen + Vec3{0.0f, LandedPosHeight, 0.0f} - BlowableEnemy::CorpseDrop;
    EXPECT_NEAR(glm::distance(first.GetTransform().Position(), heap), 1.0f, 1e-3f)
        << "the corpse lies a unit from the heap's centre";

    // The corpse is thrown back into the character's way: running into it again does nothing.
    first.GetTransform().SetPosition({0.0f, 0.0f, Position().z + 3.0f});
    // A second covers about 8 units, past the corpse put 3 ahead. The character is then at about z
    // 51, still short of the last enemy at 55, so a second blow here could only come from the
    // corpse.
    RunFor(1.0);
    EXPECT_EQ(log.Count(GameEventType::BlowEnemy), 1);

    ASSERT_TRUE(RunUntilEvent(GameEventType::BlowEnemy, 2));
    EXPECT_TRUE(last.IsDead());
    EXPECT_FALSE(passed.IsDead()) << "an enemy 2.6 off the line is passed by";

    ASSERT_TRUE(RunUntilEvent(GameEventType::FightEnemiesPhaseEnded));
    EXPECT_TRUE(All<Diamond>().empty()) << "nothing pops before the pause after the phase";
    // Diamonds pop first and are drawn to the character afterwards, so the wait ends once there
    // are some and each is attracted.
    ASSERT_TRUE(RunUntil([&] {
        const std::vector<Diamond*> popped = All<Diamond>();
        return !popped.empty() &&
               std::ranges::all_of(popped, [](const Diamond* d) { return d->IsAttracted(); });
    }));
    std::vector<Diamond*> diamonds = All<Diamond>();
    ASSERT_EQ(diamonds.size(), 2u) << "one diamond per enemy blown away, none from the one passed by";
    for (const Diamond* diamond : diamonds) {
        EXPECT_EQ(diamond->AttractOwner(), &core->GetTransform()) << "drawn to the character that hit it";
    }
    ASSERT_TRUE(RunUntilEvent(GameEventType::CoinPicked, 2, 8.0));
    // An extra second, so that a diamond picked twice would push the count past 2.
    RunFor(1.0);
    diamonds = All<Diamond>();
    // Collected diamonds stay in the scene and are told apart by their flag, so the number does
    // not drop.
    EXPECT_EQ(diamonds.size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(diamonds, [](const Diamond* d) { return d->IsCollected(); }));
    EXPECT_EQ(log.Count(GameEventType::CoinPicked), 2);
}

// A pen's root with the flight expected toward it: its length in seconds, and its power, which is
// the highest rise above the straight line from start to end.
struct FlightCase {
    Vec3 pen;
    float seconds;
    float power;
};

class EnemyFlightTest : public FightPhaseTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(EnemyFlightTest, FartherHeapsTakeHigherAndLongerArcs) {
    const FlightCase& flight = GetParam();
    Start(Course(nlohmann::json::array({Enemy(0.0f, 40.0f)}), flight.pen));
    Spawn();
    BlowableEnemy& enemy = *Enemies().front();
    // The pens are sunk by LandedPosHeight, which puts the landing point at height 0, level with
    // the enemy. The distances are then whole: 40 across and 30 along give 50, 6 across and 8
    // along give 10.
    const Vec3 landing = flight.pen + Vec3{0.0f, LandedPosHeight, 0.0f};
    EXPECT_NEAR(enemy.DistanceToPrison(), glm::distance(Vec3{0.0f, 0.0f, 40.0f}, landing), 1e-3f);
    BeginRun();
    ASSERT_TRUE(RunUntilEvent(GameEventType::BlowEnemy));

    // The flight took its first step in the frame of the hit.
    const Vec3 from{0.0f, 0.0f, 40.0f};
    double elapsed = 1.0 / 60.0;
    float rise = 0.0f;
    std::vector<std::pair<double, float>> heights{{elapsed, enemy.GetTransform().Position().y}};
    // Sampling goes on half a second past the expected landing, so a flight that takes too long is
    // still seen to its end.
    while (elapsed < flight.seconds + 0.5) {
        runtime->Step();
        elapsed += 1.0 / 60.0;
        heights.emplace_back(elapsed, enemy.GetTransform().Position().y);
    }
    // Read from the finished flight, because the corpse ends beside the heap's centre and lower
    // than the aimed point.
    const Vec3 to = enemy.GetTransform().Position();
    for (const auto& [time, y] : heights) {
        const float share = static_cast<float>(std::min(time / flight.seconds, 1.0));
        // Height above the straight line at the same share of time, so a landing lower than the
        // start does not distort the peak. For 50 units the peak should be 0.01 * 50 + 2 = 2.5.
        rise = std::max(rise, y - (from.y + (to.y - from.y) * share));
    }
    EXPECT_NEAR(rise, flight.power, 0.02f);
    // The first sample at exactly the final height marks the landing; an exact match works because
    // the corpse rests there afterwards.
    const auto landed =
        std::ranges::find_if(heights, [&](const auto& sample) { return sample.second == to.y; });
    ASSERT_NE(landed, heights.end());
    // Samples are a sixtieth of a second apart, so the landing may be seen up to a frame and a
    // half off.
    EXPECT_NEAR(landed->first, flight.seconds, 1.5 / 60.0);
}

// The landing points lie 50 and 10 units from the enemy: power 0.01 d + 2, seconds 0.03 d + 0.1.
INSTANTIATE_TEST_SUITE_P(Distances, EnemyFlightTest,
                         ::testing::Values(FlightCase{{40.0f, -LandedPosHeight, 70.0f}, 1.6f, 2.5f},
                                           FlightCase{{6.0f, -LandedPosHeight, 48.0f}, 0.4f, 2.1f}));

TEST_F(FightPhaseTest, DyingInTheFightEndsThePhaseAndStopsDead) {
    StartRunning(nlohmann::json::array({Enemy(0.0f, 38.0f),
                                        {{"template", "DeadZone"},
                                         {"position", {0.0f, 1.0f, 45.0f}},
                                         {"fields", {{"size", {10.0f, 2.0f, 1.0f}}}}}}));
    ASSERT_TRUE(RunUntilEvent(GameEventType::PlayerDeath));
    EXPECT_EQ(log.Count(GameEventType::FightEnemiesPhaseEnded), 1);
    EXPECT_LT(IndexOf(GameEventType::FightEnemiesPhaseEnded), IndexOf(GameEventType::PlayerDeath))
        << "the phase ends before the death is told";
    EXPECT_FALSE(FightMode().IsMoving());
    EXPECT_EQ(core->Mode(), MovementMode::None);
    EXPECT_FLOAT_EQ(glm::length(body->Velocity()), 0.0f);
    // The enemy blown away before the death still gives up its diamond.
    ASSERT_TRUE(RunUntil([&] { return All<Diamond>().size() == 1; }, 2.5));
}

class BlowCostTest : public FightPhaseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BlowCostTest, EachBlowCostsAMusclePointAndTheBlowAfterTheLastOneKills) {
    const bool costly = GetParam();
    nlohmann::json enemies = nlohmann::json::array();
    for (int i = 0; i < 6; ++i) {
        // Six enemies at z 36, 39, 42, 45, 48 and 51, in the character's line and before the end
        // gate at 60, so it meets them one after another.
        enemies.push_back(Enemy(0.0f, 36.0f + 3.0f * static_cast<float>(i)));
    }
    StartRunning(enemies, {.decreaseMuscleWhenBlowEnemy = costly});
    CharacterMuscleModifier& muscles = *core->MuscleModifier();
    ASSERT_EQ(muscles.MuscleValue(), 4) << "the starting plates";

    ASSERT_TRUE(RunUntilEvent(GameEventType::BlowEnemy, 4));
    // Four blows use up the four starting points. Reaching 0 does not kill; only a further blow at
    // 0 does.
    EXPECT_EQ(muscles.MuscleValue(), costly ? 0 : 4);
    EXPECT_FALSE(core->IsDead()) << "the blow that uses up the muscles is survived";

    // Death ends the costly case and the end gate the other. Waiting for either lets one test body
    // serve both.
    ASSERT_TRUE(
        RunUntil([&] { return core->IsDead() || log.Count(GameEventType::FightEnemiesPhaseEnded) > 0; }));
    // Fetched after the blows, so sorted by present position: blown enemies have moved toward the
    // heap at z 50, while the sixth, if untouched, still stands at 51.
    const std::vector<BlowableEnemy*> all = Enemies();
    if (costly) {
        EXPECT_TRUE(core->IsDead());
        EXPECT_EQ(log.Count(GameEventType::BlowEnemy), 5) << "the next blow kills";
        EXPECT_TRUE(all[4]->IsDead());
        EXPECT_FALSE(all[5]->IsDead()) << "the dead character stops";
    } else {
        EXPECT_FALSE(core->IsDead());
        // With the rule off, all six are blown away and the points stay at 4.
        EXPECT_EQ(log.Count(GameEventType::BlowEnemy), 6);
        EXPECT_EQ(muscles.MuscleValue(), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Rule, BlowCostTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

class FightStandersTest : public FightPhaseTest, public ::testing::WithParamInterface<DeviceRank> {
protected:
    ~FightStandersTest() override {
        // The override is static and would carry over to later tests. It is cleared first, so that
        // the new assessment works without it.
        AutoQuality::SetRankOverride(std::nullopt);
        AutoQuality::AssessQuality();
    }
};

TEST_P(FightStandersTest, EnemiesFreezeAfterOneFrameAndSpectatorsAfterHalfASecond) {
    AutoQuality::SetRankOverride(GetParam());
    AutoQuality::AssessQuality();
    Start(Course(nlohmann::json::array({Enemy(0.0f, 40.0f),
                                        {{"template", "FightAreaAudience"},
                                         {"position", {6.0f, 0.0f, 35.0f}},
                                         {"fields", {{"count", 3}}}}})));
    BlowableEnemy& enemy = *Enemies().front();
    engine::Animator& enemyAnimator = *enemy.GetSceneObject().GetComponentInChildren<engine::Animator>();
    EXPECT_TRUE(enemyAnimator.Enabled()) << "the first frame poses the enemy";
    runtime->Step();
    EXPECT_FALSE(enemyAnimator.Enabled());
    EXPECT_EQ(enemy.GetTransform().Find("Glow")->GetSceneObject().ActiveSelf(),
              GetParam() == DeviceRank::HIGH_END);

    const std::vector<FightAreaAudience*> spectators = All<FightAreaAudience>();
    ASSERT_EQ(spectators.size(), 3u);
    for (const FightAreaAudience* spectator : spectators) {
        const engine::Transform& models = *spectator->GetTransform().Find("Models");
        int shown = 0;
        for (const engine::Transform* look : models.Children()) {
            shown += look->GetSceneObject().ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << "one look per spectator";
        // The looks it does not wear are never built; the one it wears is whole and in its own colours.
        ASSERT_EQ(models.ChildCount(), 1);
        const engine::SceneObject& worn = models.GetChild(0).GetSceneObject();
        ASSERT_EQ(worn.Name().rfind("Look", 0), 0u) << worn.Name();
        const std::string top =
            std::string("Spectator") + static_cast<char>('A' + (worn.Name()[4] - '0')) + "Top";
        int inItsTop = 0;
        for (const engine::Renderer* part : worn.GetComponentsInChildren<engine::Renderer>()) {
            inItsTop += part->SharedMaterial() && part->SharedMaterial()->Name() == top ? 1 : 0;
        }
        EXPECT_GT(inItsTop, 0) << worn.Name() << " wears " << top;
        EXPECT_NE(worn.GetComponentInChildren<HumanoidPoseDriver>(), nullptr);
        EXPECT_TRUE(spectator->GetSceneObject().GetComponentInChildren<engine::Animator>()->Enabled());
    }
    RunFor(FightAreaAudience::FreezeDelay + 0.05);
    for (const FightAreaAudience* spectator : spectators) {
        EXPECT_FALSE(spectator->GetSceneObject().GetComponentInChildren<engine::Animator>()->Enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Ranks, FightStandersTest,
                         ::testing::Values(DeviceRank::HIGH_END, DeviceRank::MID_END), [](const auto& info) {
                             return info.param == DeviceRank::HIGH_END ? "HighEnd" : "MidEnd";
                         });

}  // namespace
}  // namespace game
