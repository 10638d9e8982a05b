// The real game, headless, with a character that dies at a wall it is too weak for, a few metres
// before plate piles, a magnet, a door pair, coins, a diamond, the goal line and a bonus panel: the
// death is final, so the body stays where it fell and the course ahead never hears of it, and the
// failed window's retry plays the same level again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "game/character/CharacterCore.h"
#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/TagName.h"
#include "game/ui/play/FailedWindowHandler.h"
#include "tests/game/flow/TestGame.h"
#include "tests/game/support/GameEventLog.h"

namespace game {
namespace {

using engine::Vec3;
using testing::TestGame;

constexpr float WallZ = 20.0f;

nlohmann::json Piece(const std::string& name, const Vec3& position,
                     nlohmann::json fields = nlohmann::json::object()) {
    return {{"template", name},
            {"position", {position.x, position.y, position.z}},
            {"fields", std::move(fields)}};
}

// Everything the course offers lies just past a wall that needs far more plates than a fresh
// character carries, along the lane it runs in (x = 0; the door pair puts its left door there).
std::string WallBeforeTheGoal() {
    const nlohmann::json course = nlohmann::json::array({
        Piece("Ground", {0.0f, -0.5f, 27.0f}, {{"size", {8, 1, 70}}}),
        Piece("RevivePoint", {0.0f, 0.0f, 2.0f}),
        Piece("DestructibleWall", {0.0f, 0.0f, WallZ}, {{"requiredPlateCount", 30}}),
        Piece("WeightPlates", {0.0f, 0.0f, WallZ + 4.0f}, {{"plateCount", 3}}),
        Piece("ItemMagnet", {0.0f, 0.0f, WallZ + 6.0f}),
        Piece("BinaryDoorPair", {1.5f, 0.0f, WallZ + 8.0f}),
        Piece("CoinRow", {0.0f, 0.0f, WallZ + 11.0f}, {{"count", 3}, {"spacing", 1.0}}),
        Piece("Diamond", {0.0f, 0.0f, WallZ + 14.0f}),
        Piece("GoalLine", {0.0f, 0.0f, WallZ + 18.0f}),
        Piece("BonusPanel", {0.0f, 0.002f, WallZ + 24.0f},
              {{"coinMultiplier", 2}, {"size", {8.0, 0.3, 4.0}}}),
    });
    const nlohmann::json level = {
        {"objects", {{{"name", "Level"}, {"children", {{{"name", "Course"}, {"children", course}}}}}}}};
    return level.dump(2);
}

engine::Button* FindButton(const engine::SceneObject& root, const std::string& name) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
        if (button->GetSceneObject().Name() == name) {
            return button;
        }
    }
    return nullptr;
}

TEST(DeathFlowTest, ADeadCharacterLiesWhereItFellUntouchedByTheCourseAndRetryPlaysTheLevelAgain) {
    TestGame game;
    game.UseLevels({"WallLevel", "NextLevel"});
    game.WriteLevel("WallLevel", WallBeforeTheGoal());
    engine::Runtime& runtime = game.Start().Runtime();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    runtime.Step();
    ASSERT_EQ(game.PlayedLevel(), "WallLevel");
    engine::SceneObject* player = runtime.FindWithTag(TagName::PLAYER);
    ASSERT_NE(player, nullptr);
    const CharacterCore& core = *player->GetComponent<CharacterCore>();
    const engine::RigidBody& body = *player->GetComponent<engine::RigidBody>();
    const int plates = core.Barbell()->GetCurrentPlateCount();

    testing::GameEventLog log;
    InGameEvents::Trigger(GameEventType::LevelStart);
    ASSERT_TRUE(runtime.RunUntil([&] { return core.IsDead(); }, 5.0));
    const Vec3 fellAt = player->GetTransform().Position();
    EXPECT_NEAR(fellAt.z, WallZ, 1.5f) << "dead at the wall, at running speed";

    runtime.RunFor(10.0);
    EXPECT_LT(glm::distance(player->GetTransform().Position(), fellAt), 1e-6f)
        << "the body lies where it fell";
    EXPECT_EQ(body.Velocity(), Vec3{0.0f});
    EXPECT_EQ(core.Barbell()->GetCurrentPlateCount(), plates);
    for (const GameEventType untouched :
         {GameEventType::PlateStacked, GameEventType::EnteredGoodDoor, GameEventType::EnteredBadDoor,
          GameEventType::CoinPicked, GameEventType::PlayerReachGoal, GameEventType::PlayerLandedBonusPanel,
          GameEventType::LevelClear}) {
        EXPECT_EQ(log.Count(untouched), 0) << static_cast<int>(untouched);
    }
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 1);
    EXPECT_EQ(game.Save().ClearCount, 0);

    const FailedWindowHandler* failed = runtime.FindObjectOfType<FailedWindowHandler>();
    ASSERT_NE(failed, nullptr);
    engine::Button* retry = FindButton(failed->GetSceneObject(), "RetryButton");
    ASSERT_NE(retry, nullptr);
    retry->Click();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    EXPECT_EQ(game.PlayedLevel(), "WallLevel");
    EXPECT_EQ(game.Save().ClearCount, 0);
}

}  // namespace
}  // namespace game
