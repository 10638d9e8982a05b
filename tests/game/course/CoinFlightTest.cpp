// A diamond collected under the real playing window: the HUD flies a coin icon from it to the
// counter, except in the ad-creative mode, where the pickup still counts as a coin.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/course/Diamond.h"
#include "game/frame/GameEventType.h"
#include "game/frame/LevelFile.h"
#include "game/frame/PieceLibrary.h"
#include "game/scenes/GamePieces.h"
#include "tests/game/support/GameEventLog.h"
#include "tests/game/ui/play/HudFixture.h"

namespace game::testing {
namespace {

class DiamondCoinIconTest : public HudFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(DiamondCoinIconTest, ACollectedDiamondFliesACoinToTheCounterOutsideTheAdCreativeMode) {
    const bool adCreative = GetParam();
    StartWindows(4, {.adCreativeMode = adCreative});
    const nlohmann::json level = {
        {"objects",
         {{{"name", "Level"},
           {"children", {{{"template", "Diamond"}, {"position", {0.0f, 0.0f, 10.0f}}}}}}}}};
    {
        engine::Runtime::BuildScope scope(*runtime);
        LevelFile::Read(level, "Diamonds.json", GamePieces()).Build(*main);
    }
    const Diamond* diamond = runtime->FindObjectOfType<Diamond>();
    ASSERT_NE(diamond, nullptr);
    GameEventLog log;

    engine::SceneObject& player = main->CreateObject("Player");
    player.SetLayer(LayerNo::PLAYER);
    player.GetTransform().SetPosition({0.0f, 1.0f, 10.0f});
    player.AddComponent<engine::RigidBody>().SetKinematic(true);
    player.AddComponent<engine::SphereCollider>(0.5f).SetTrigger(true);
    ASSERT_TRUE(runtime->RunUntil([&] { return diamond->IsCollected(); }, 0.5));

    EXPECT_EQ(log.Count(GameEventType::CoinPicked), 1);
    EXPECT_EQ(Find(*playingWindow, "CoinCorrectImage") != nullptr, !adCreative);
}

INSTANTIATE_TEST_SUITE_P(Modes, DiamondCoinIconTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AdCreative" : "Normal"; });

}  // namespace
}  // namespace game::testing
