// A coin chest beside the track in a small course that the character runs along with real
// physics: it opens once as the runner comes within its reach and bursts its coins around itself.
#include <gtest/gtest.h>

#include <cmath>

#include "game/course/CoinChest.h"
#include "game/course/CoinController.h"
#include "game/course/CoinEffectFragment.h"
#include "game/frame/GameEventType.h"
#include "tests/game/character/CharacterFixture.h"

namespace game {
namespace {

using testing::CharacterFixture;

class CoinChestTest : public CharacterFixture {};

TEST_F(CoinChestTest, OpensOnceAsTheRunnerComesNearAndBurstsItsCoinsAroundItself) {
    const float chestX = 2.5f;
    const float chestZ = 25.0f;
    Start(nlohmann::json::array(
        {Ground(-5.0f, 60.0f),
         {{"template", "CoinChest"},
          {"position", {chestX, 0.0f, chestZ}},
          {"fields", {{"spawnCount", 12}, {"fragmentCount", 5}, {"openDistance", 10.0f}}}}}));
    Spawn();
    const CoinChest& chest = *runtime->FindObjectOfType<CoinChest>();
    const engine::Transform& lid = *chest.GetTransform().Find("Lid");
    BeginRun();

    ASSERT_TRUE(RunUntil([&] { return chest.IsOpen(); }));
    // The runner's reach (0.55 units) has just entered the volume that starts 10 units short of it;
    // a body's entry is heard a step or two after it happens, at 0.18 units a step.
    EXPECT_NEAR(Position().z, chestZ - 10.0f - 0.55f, 0.5f);
    EXPECT_EQ(runtime->FindObjectsOfType<CoinEffectFragment>().size(), 5u);

    RunFor(1.5);
    EXPECT_GT(std::abs(glm::dot(lid.LocalRotation(), engine::EulerRotation({110.0f, 0.0f, 0.0f}))), 0.9999f)
        << "the lid stands open";
    // A taken coin turns its collider off and rises for 0.3 s before it goes, so it is counted by
    // its pick alone.
    int lying = 0;
    for (const CoinController* coin : runtime->FindObjectsOfType<CoinController>()) {
        if (coin->Collider()->Enabled()) {
            ++lying;
            EXPECT_LE(std::abs(coin->GetTransform().Position().x - chestX), 3.0f + 1e-4f);
            EXPECT_LE(std::abs(coin->GetTransform().Position().z - chestZ), 3.0f + 1e-4f);
        }
    }
    EXPECT_EQ(lying + log.Count(GameEventType::CoinPicked), 12);

    ASSERT_TRUE(RunUntil([&] { return Position().z > chestZ + 10.0f; }));
    EXPECT_TRUE(chest.IsOpen());
    RunFor(5.0);
    EXPECT_EQ(chest.GetTransform().Find("CoinSpawner"), nullptr) << "the spawner goes five seconds on";
    EXPECT_NE(runtime->FindObjectOfType<CoinChest>(), nullptr) << "the chest stays";
    EXPECT_EQ(static_cast<int>(runtime->FindObjectsOfType<CoinController>().size()) +
                  log.Count(GameEventType::CoinPicked),
              12)
        << "opened once: no second burst";
}

}  // namespace
}  // namespace game
