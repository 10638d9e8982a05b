// A level that ends on bonus panels after its goal line: the end run carries the character onto
// the panels, laid over the ground a hair proud of it (the feet probe takes the nearest surface),
// and stops it on the first one it lands on, which pays the level; the character stays there,
// alive, and nothing else pays or clears the level again. A dead character lands on no panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/frame/GameEventType.h"
#include "tests/game/finale/EndRunFixture.h"

namespace game {
namespace {

using testing::EndRunFixture;
using E = GameEventType;

// Two seconds into the end run (its goal line stands at z 8): the barbell thrown at its start is
// high overhead by then.
constexpr float PanelZ = 28.0f;
constexpr float PanelProud = 0.002f;

nlohmann::json Panel(float x, float z, int multiplier, float width) {
    return {{"template", "BonusPanel"},
            {"position", {x, PanelProud, z}},
            {"fields", {{"coinMultiplier", multiplier}, {"size", {width, 0.3f, 3.0f}}}}};
}

class PanelFinishTest : public EndRunFixture {};

TEST_F(PanelFinishTest, TheEndRunStopsOnTheFirstPanelItLandsOnAndThatPanelPays) {
    // The panel straight ahead pays 3; the better one behind it is never reached.
    StartFinale(nlohmann::json::array({Panel(0.0f, PanelZ, 3, 7.0f), Panel(0.0f, PanelZ + 6.0f, 9, 7.0f)}),
                20);
    RunToTheGoal();
    ASSERT_TRUE(RunUntil([&] { return log.Count(E::LevelClear) > 0; }, 3.0));
    EXPECT_EQ(log.Count(E::PlayerLandedBonusPanel), 1);
    EXPECT_FALSE(endRun->IsMoving());
    EXPECT_EQ(core->Mode(), MovementMode::None);
    EXPECT_TRUE(resultWindow->IsEndGameFinished());
    EXPECT_EQ(resultWindow->CoinMultiplierInEndGame(), 3);

    RunFor(2.0);
    EXPECT_FALSE(core->IsDead());
    EXPECT_NEAR(Position().z, PanelZ, 2.0f) << "still on the panel it landed on";
    EXPECT_NEAR(glm::length(body->Velocity()), 0.0f, 0.05f);
    EXPECT_EQ(log.Count(E::LevelClear), 1);
    EXPECT_EQ(log.Count(E::FightEnemiesGameNormalEnded) + log.Count(E::FightEnemiesGamePassedFinishLine), 0);
    EXPECT_EQ(resultWindow->CoinMultiplierInEndGame(), 3);
}

TEST_F(PanelFinishTest, ADeadCharacterOverAPanelNeitherLandsOnItNorClearsTheLevel) {
    StartFinale(nlohmann::json::array({Panel(0.0f, PanelZ, 3, 7.0f)}), 20);
    BeginRun();
    RunFor(0.2);
    core->Death(engine::Vec3{0.0f});
    // Its feet probe still reads what lies under it.
    PlaceCharacter({0.0f, PanelProud, PanelZ});
    RunFor(1.0);
    EXPECT_EQ(log.Count(E::PlayerLandedBonusPanel), 0);
    EXPECT_EQ(log.Count(E::LevelClear), 0);
    EXPECT_FALSE(resultWindow->IsEndGameFinished());
}

}  // namespace
}  // namespace game
