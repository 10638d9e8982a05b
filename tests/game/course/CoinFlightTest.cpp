// Coins and diamonds collected under the real playing window: the HUD flies a coin icon from each
// to the counter, which counts at once and pulses as the icon lands; the ad-creative mode goes
// without the flights, where a pickup still counts as a coin.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenManager.h"
#include "game/course/Diamond.h"
#include "game/frame/GameEventType.h"
#include "game/frame/LevelFile.h"
#include "game/frame/PieceLibrary.h"
#include "game/scenes/GamePieces.h"
#include "tests/game/support/GameEventLog.h"
#include "tests/game/ui/play/HudFixture.h"

namespace game::testing {
namespace {

// Runs its check after the frame's tweens, so it sees a flight's last step before the icon goes.
class LateProbe : public engine::Behaviour {
public:
    explicit LateProbe(std::function<void()> check) : _check(std::move(check)) {}

protected:
    void LateUpdate() override { _check(); }

private:
    std::function<void()> _check;
};

class CoinFlightTest : public HudFixture {
protected:
    // A level of these pieces, each at (0, 0, z).
    void BuildLevel(const std::string& piece, const std::vector<float>& zs) {
        nlohmann::json children = nlohmann::json::array();
        for (float z : zs) {
            children.push_back({{"template", piece}, {"position", {0.0f, 0.0f, z}}});
        }
        const nlohmann::json level = {{"objects", {{{"name", "Level"}, {"children", children}}}}};
        engine::Runtime::BuildScope scope(*runtime);
        LevelFile::Read(level, "Pickups.json", GamePieces()).Build(*main);
    }
    // A finger of the character's layer that takes what it is put on.
    engine::SceneObject& Picker() {
        engine::SceneObject& player = main->CreateObject("Player");
        player.SetLayer(LayerNo::PLAYER);
        player.GetTransform().SetPosition({0.0f, 1.0f, -20.0f});
        player.AddComponent<engine::RigidBody>().SetKinematic(true);
        player.AddComponent<engine::SphereCollider>(0.5f).SetTrigger(true);
        return player;
    }
    std::vector<engine::SceneObject*> FlyingIcons() {
        std::vector<engine::SceneObject*> icons;
        for (engine::Transform* child : Find(*playingWindow, "SafeArea")->GetTransform().Children()) {
            if (child->GetSceneObject().Name() == "CoinCorrectImage") {
                icons.push_back(&child->GetSceneObject());
            }
        }
        return icons;
    }
    float CounterIconScale() { return Find(*playingWindow, "CoinIcon")->GetTransform().LocalScale().x; }
};

TEST_F(CoinFlightTest, EachPickedCoinFliesIntoTheCounterWhichCountsAtOnceAndPulsesAsItLands) {
    StartWindows(4);
    BuildLevel("Coin", {10.0f, 12.0f, 14.0f, 16.0f, 18.0f});
    engine::SceneObject& player = Picker();
    runtime->Step();

    player.GetTransform().SetPosition({0.0f, 1.0f, 10.0f});
    ASSERT_TRUE(runtime->RunUntil([&] { return !FlyingIcons().empty(); }, 0.2));
    EXPECT_EQ(HudText("CoinText").Text(), std::to_string(StoredCoins + 1)) << "counted at the pickup";
    EXPECT_FLOAT_EQ(CounterIconScale(), 1.0f) << "the counter waits for the coin";

    const engine::RectTransform& counter =
        *Find(*playingWindow, "CoinIcon")->GetComponent<engine::RectTransform>();
    const auto corners = counter.WorldCorners();
    engine::Vec2 landing{0.0f};
    engine::SceneObject& probe = main->CreateObject("Probe");
    probe.AddComponent<LateProbe>([&] {
        if (!FlyingIcons().empty()) {
            landing = ScreenCenter(*FlyingIcons().front());
        }
    });
    ASSERT_TRUE(runtime->RunUntil([&] { return FlyingIcons().empty(); },
                                  PlayingWindowHandler::CoinFlightSeconds + 0.1));
    runtime->Step();
    runtime->Destroy(probe);
    EXPECT_GE(landing.x, corners[0].x);
    EXPECT_LE(landing.x, corners[2].x);
    EXPECT_GE(landing.y, corners[0].y);
    EXPECT_LE(landing.y, corners[2].y);
    EXPECT_GT(CounterIconScale(), 1.0f) << "the counter pulses as the coin lands";

    // Coins in quick succession each fly, and every icon and tween is gone once they have landed.
    for (float z : {12.0f, 14.0f, 16.0f, 18.0f}) {
        player.GetTransform().SetPosition({0.0f, 1.0f, z});
        runtime->RunFor(0.1);
    }
    EXPECT_EQ(FlyingIcons().size(), 4u);
    EXPECT_EQ(HudText("CoinText").Text(), std::to_string(StoredCoins + 5));
    runtime->RunFor(PlayingWindowHandler::CoinFlightSeconds + 0.5);
    EXPECT_TRUE(FlyingIcons().empty());
    EXPECT_FLOAT_EQ(CounterIconScale(), 1.0f);
    EXPECT_EQ(runtime->Tweens().ActiveCount(), 0u);
}

class DiamondCoinIconTest : public CoinFlightTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DiamondCoinIconTest, ACollectedDiamondFliesACoinToTheCounterOutsideTheAdCreativeMode) {
    const bool adCreative = GetParam();
    StartWindows(4, {.adCreativeMode = adCreative});
    BuildLevel("Diamond", {10.0f});
    const Diamond* diamond = runtime->FindObjectOfType<Diamond>();
    ASSERT_NE(diamond, nullptr);
    GameEventLog log;

    Picker().GetTransform().SetPosition({0.0f, 1.0f, 10.0f});
    ASSERT_TRUE(runtime->RunUntil([&] { return diamond->IsCollected(); }, 0.5));

    EXPECT_EQ(log.Count(GameEventType::CoinPicked), 1);
    EXPECT_EQ(Find(*playingWindow, "CoinCorrectImage") != nullptr, !adCreative);
}

INSTANTIATE_TEST_SUITE_P(Modes, DiamondCoinIconTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AdCreative" : "Normal"; });

}  // namespace
}  // namespace game::testing
