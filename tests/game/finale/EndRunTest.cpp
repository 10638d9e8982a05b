// The end run after the goal line, through real runs in small courses: the goal line that starts it
// once with the plates on the bar, the strength it brings and how the roof panels spend it, the
// maximum reward that carries the character to the stand, and the bonus enemies' multipliers that
// the result window is paid.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "game/character/CharacterMoveFalling.h"
#include "game/character/CharacterMoveGround.h"
#include "game/character/HumanoidAnimatorController.h"
#include "game/finale/BlowableBonusEnemy.h"
#include "game/finale/FightEndGameAudience.h"
#include "game/finale/GoalLine.h"
#include "game/frame/GameEventType.h"
#include "tests/game/finale/EndRunFixture.h"

namespace game {
namespace {

using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::EndRunFixture;
using E = GameEventType;

// Six units past the goal line at z 8, so the end run has begun before the first panel. With the
// spacing below, the panels stand at 14, 18, 22, 26, 30 and so on.
constexpr float PanelsZ = 14.0f;
constexpr float PanelSpacing = 4.0f;

// Looks at direct children only and skips those without a particle effect, so an effect nested
// deeper would not count.
bool AnyEffectAlive(const engine::Transform& effects) {
    for (const engine::Transform* child : effects.Children()) {
        const auto* effect = child->GetSceneObject().GetComponent<engine::ParticleEffect>();
        if (effect && effect->IsAlive()) {
            return true;
        }
    }
    return false;
}

class EndRunTest : public EndRunFixture {};

TEST_F(EndRunTest, TheGoalLineFiresOnceAndStartsTheEndRunWithThePlatesOnTheBar) {
    StartFinale(nlohmann::json::array(), 20);
    const GoalLine* goal = runtime->FindObjectOfType<GoalLine>();
    const engine::Transform* confetti = goal->GetTransform().Find("ConfettiEffects");
    ASSERT_NE(confetti, nullptr);
    EXPECT_FALSE(AnyEffectAlive(*confetti));

    RunToTheGoal();
    EXPECT_TRUE(core->IsReachedGoal());
    EXPECT_TRUE(endRun->IsMoving());
    EXPECT_EQ(core->Mode(), MovementMode::EndRun);
    EXPECT_FLOAT_EQ(endRun->CollectedPlateRate(), 0.5f);
    EXPECT_FALSE(core->GetComponent<CharacterMoveGround>()->IsMoving());
    EXPECT_TRUE(AnyEffectAlive(*confetti)) << "the goal's confetti";

    RunFor(2.0);
    EXPECT_THAT(FinaleEvents(), ElementsAre(E::PlayerReachGoal, E::FightEnemiesGameStarted));
    EXPECT_EQ(log.Count(E::EnterBarbellThrowPoint), 1);
    EXPECT_NEAR(body->Velocity().z, EndRunSpeed, 1e-3f);
    // Thrown up and ahead, and carried along by the run.
    const engine::Transform& bar = core->Barbell()->GetTransform();
    EXPECT_EQ(bar.Parent(), &core->GetTransform());
    EXPECT_FALSE(core->HasBarbell());
    EXPECT_NEAR(bar.Position().y - Position().y, 13.0f + 2.0f, 0.5f);
    EXPECT_NEAR(bar.Position().z - Position().z, 12.0f, 0.5f);
    ASSERT_NE(core->Barbell()->Trail(), nullptr);
    EXPECT_TRUE(core->Barbell()->Trail()->Enabled());
}

struct RateCase {
    int plates;
    float rate;
};

class EndRunRateTest : public EndRunFixture, public ::testing::WithParamInterface<RateCase> {};

// The share is brought to a tenth: 37 of 40 is 0.925 and gives 0.9, 20 of 40 gives exactly 0.5,
// and 2 of 40 is 0.05 and gives 0.1.
TEST_P(EndRunRateTest, TheStrengthIsTheShareOfTheMostPlatesInWholeTenths) {
    StartFinale(nlohmann::json::array(), GetParam().plates);
    RunToTheGoal();
    EXPECT_FLOAT_EQ(endRun->CollectedPlateRate(), GetParam().rate);
}

INSTANTIATE_TEST_SUITE_P(Plates, EndRunRateTest,
                         ::testing::Values(RateCase{37, 0.9f}, RateCase{20, 0.5f}, RateCase{2, 0.1f},
                                           // an empty bar still has a tenth; a full one the whole
                                           RateCase{0, 0.1f}, RateCase{40, 1.0f}));

// A character that flies over the goal line after a drop has only the end run to steer it: the air
// steering ends with the run, even though it is still falling.
TEST_F(EndRunTest, AGoalLineCrossedInTheAirEndsTheAirSteering) {
    StartCourse(nlohmann::json::array({Ground(-5.0f, GoalZ - 2.0f),
                                       {{"template", "GoalLine"}, {"position", {0.0f, 0.0f, GoalZ}}},
                                       Ground(GoalZ - 2.0f, 160.0f, -4.0f)}));
    const CharacterMover& falling = *core->GetComponent<CharacterMoveFalling>();
    BeginRun();
    ASSERT_TRUE(RunUntil([&] { return core->IsReachedGoal(); }, 3.0));
    ASSERT_TRUE(core->IsFalling()) << "over the goal line in the air";

    // A second: through the pause at the goal and into the end run.
    for (int frame = 0; frame < 60; ++frame) {
        runtime->Step();
        ASSERT_FALSE(falling.IsMoving()) << "frame " << frame;
    }
    EXPECT_EQ(core->Mode(), MovementMode::EndRun);
}

TEST_F(EndRunTest, TwentyOfFortyShrinksUnderFourPanelsAndStopsUnderTheFifth) {
    StartFinale(nlohmann::json::array({RoofPanels(PanelsZ, 10)}), 20);
    RunToTheGoal();
    std::vector<int> muscles;
    std::vector<float> rates;
    while (endRun->CollectedPlateRate() > 0.0f) {
        const float before = endRun->CollectedPlateRate();
        ASSERT_TRUE(RunUntil([&] { return endRun->CollectedPlateRate() != before; }, 2.0));
        rates.push_back(endRun->CollectedPlateRate());
        muscles.push_back(MuscleValue());
    }
    EXPECT_THAT(rates, ElementsAre(0.4f, 0.3f, 0.2f, 0.1f, 0.0f));
    EXPECT_THAT(muscles, ElementsAre(16, 12, 8, 4, 0)) << "shares of MuscleValueMax";
    EXPECT_THAT(FinaleEvents(), ElementsAre(E::PlayerReachGoal, E::FightEnemiesGameStarted,
                                            E::FightEnemiesGameNormalEnded, E::LevelClear));
    EXPECT_FALSE(endRun->IsMoving());
    EXPECT_NEAR(Position().z, PanelsZ + 4.0f * PanelSpacing, 0.6f) << "under the fifth panel";
    EXPECT_TRUE(resultWindow->IsEndGameFinished());
    EXPECT_EQ(resultWindow->CoinMultiplierInEndGame(), 0);

    const Vec3 stopped = Position();
    RunFor(1.0);
    EXPECT_NEAR(glm::distance(Position(), stopped), 0.0f, 0.05f) << "stopped dead";
    EXPECT_EQ(log.Count(E::LevelClear), 1);
}

TEST_F(EndRunTest, FullStrengthReachesTheLastPanelCatchesTheBarbellAndCelebratesAtTheStand) {
    constexpr int Panels = 6;
    // 14 + 6 * 4 + 2 = 40, which is 6 units past the sixth and last panel at 34.
    constexpr float StandZ = PanelsZ + Panels * PanelSpacing + 2.0f;
    constexpr float CenterDistance = 8.0f;
    StartFinale(
        nlohmann::json::array({RoofPanels(PanelsZ, Panels),
                               {{"template", "EndGameStand"},
                                {"position", {0.0f, 0.0f, StandZ}},
                                {"fields", {{"centerDistance", CenterDistance}, {"spectators", 4}}}}}),
        MostPlates);
    RunToTheGoal();
    ASSERT_TRUE(RunUntil([&] { return endRun->IsReachMaxReward(); }, 5.0));
    // The flag turns at the sixth panel. The five before it took 1.0 down to 0.5, and the sixth
    // has taken no further tenth.
    EXPECT_FLOAT_EQ(endRun->CollectedPlateRate(), 0.5f) << "five ordinary panels cost half";
    EXPECT_EQ(MuscleValue(), 20);
    RunFor(0.1);
    EXPECT_NEAR(body->Velocity().z, MaxRewardSpeed, 1e-3f) << "the maximum reward's speed";

    ASSERT_TRUE(RunUntil([&] { return log.Count(E::BarbellPickedUp) > 0; }, 3.0));
    EXPECT_TRUE(core->HasBarbell());
    // The muscles go from 20 straight to 40, because the bar kept its plates while the panels wore
    // down the strength.
    EXPECT_EQ(MuscleValue(), MostPlates) << "the bar's plates are back in the hands";

    std::vector<FightEndGameAudience*> fans = runtime->FindObjectsOfType<FightEndGameAudience>();
    ASSERT_EQ(fans.size(), 4u);
    ASSERT_TRUE(RunUntil([&] { return log.Count(E::FightEnemiesGameReachCenterOfStand) > 0; }, 5.0));
    const engine::Vec3 center =
        runtime->FindWithTag(TagName::FIGHT_ENEMIES_STAND_CENTER)->GetTransform().Position();
    EXPECT_NEAR(Position().x, center.x, 0.05f);
    EXPECT_NEAR(Position().z, center.z, 0.05f);
    for (FightEndGameAudience* fan : fans) {
        const auto* animator = fan->GetComponent<engine::Animator>();
        EXPECT_TRUE(animator->Enabled());
        // The animator may still be blending into the cheer on this frame, so Victory counts as
        // either the current or the next state.
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(HumanoidAnimation::WholeBodyLayer)
                        .IsName(HumanoidAnimation::Victory) ||
                    animator->GetNextAnimatorStateInfo(HumanoidAnimation::WholeBodyLayer)
                        .IsName(HumanoidAnimation::Victory))
            << "cheering";
    }
    RunFor(0.1);
    EXPECT_TRUE(AnyEffectAlive(*runtime->FindWithTag(TagName::FIGHT_ENEMIES_STAND_CENTER)
                                    ->GetTransform()
                                    .Parent()
                                    ->Find("GoalArea")
                                    ->Find("ConfettiEffects")))
        << "the stand's confetti";
    // The level must not be cleared within a tenth of a second of reaching the centre, but has to
    // be within the 1.5 seconds that follow.
    EXPECT_EQ(log.Count(E::LevelClear), 0) << "a moment at the stand first";

    ASSERT_TRUE(RunUntil([&] { return log.Count(E::LevelClear) > 0; }, 1.5));
    // FightEnemiesGameNormalEnded is absent: reaching the maximum reward takes the place of the
    // ordinary ending.
    EXPECT_THAT(FinaleEvents(),
                ElementsAre(E::PlayerReachGoal, E::FightEnemiesGameStarted, E::FightEnemiesGameReachMaxReward,
                            E::FightEnemiesGamePassedFinishLine, E::FightEnemiesGameReachCenterOfStand,
                            E::LevelClear));
    EXPECT_TRUE(resultWindow->IsEndGameFinished());
    EXPECT_EQ(resultWindow->CoinMultiplierInEndGame(), 0);
}

struct EnemyCase {
    std::vector<int> multipliers;
    bool adCreative;
    int paid;
};

class BonusEnemyRunTest : public EndRunFixture, public ::testing::WithParamInterface<EnemyCase> {};

TEST_P(BonusEnemyRunTest, TheMultipliersOfTheEnemiesBlownAwayArePaidWhenTheRunEnds) {
    nlohmann::json finale = nlohmann::json::array({RoofPanels(PanelsZ + 8.0f, 10)});
    for (size_t i = 0; i < GetParam().multipliers.size(); ++i) {
        finale.push_back({{"template", "BonusEnemy"},
                          {"position", {0.0f, 0.0f, PanelsZ + 2.0f * static_cast<float>(i)}},
                          {"fields", {{"coinMultiplier", GetParam().multipliers[i]}}}});
    }
    StartFinale(finale, 2, {.adCreativeMode = GetParam().adCreative});
    RunToTheGoal();
    ASSERT_TRUE(RunUntil([&] { return log.Count(E::LevelClear) > 0; }, 5.0));

    EXPECT_EQ(log.Count(E::BlowBonusEnemy), static_cast<int>(GetParam().multipliers.size()));
    EXPECT_EQ(endRun->TotalCoinMultiplier, GetParam().paid);
    EXPECT_EQ(resultWindow->IsEndGameFinished(), !GetParam().adCreative);
    EXPECT_EQ(resultWindow->CoinMultiplierInEndGame(), GetParam().adCreative ? 1 : GetParam().paid);
    EXPECT_EQ(playingWindow->FightEndMultiplierText(),
              GetParam().multipliers.empty() ? "" : fmt::format("x{}", GetParam().paid));
    RunFor(BlowableBonusEnemy::BlowSeconds + 0.1);
    EXPECT_TRUE(runtime->FindObjectsOfType<BlowableBonusEnemy>().empty()) << "blown away and gone";
}

INSTANTIATE_TEST_SUITE_P(Enemies, BonusEnemyRunTest,
                         ::testing::Values(EnemyCase{{2, 3, 5}, false, 10}, EnemyCase{{}, false, 0},
                                           // the ad-creative windows are not paid
                                           EnemyCase{{2, 3, 5}, true, 10}));

TEST_F(EndRunTest, SteeringInTheEndRunStopsAtTheTracksEdges) {
    StartFinale(nlohmann::json::array(), 20);
    RunToTheGoal();
    // The second drag is twice as long because it starts from the edge the first one reached and
    // has to cross the whole track.
    for (const float pixels : {5000.0f, -10000.0f}) {
        script->Press(Middle).MoveTo(Middle + engine::Vec2{pixels, 0.0f}, 8).Hold(4);
        // Long enough for the scripted move and hold to play out before the position is read.
        RunFor(14.0 / 60.0);
        EXPECT_FLOAT_EQ(std::abs(Position().x), TrackHalfWidth) << pixels;
        script->Release();
        RunFor(0.05);
    }
}

}  // namespace
}  // namespace game
