// A finger steering the character through the real courses, headless: the edges of the track, the
// air off an edge, the abyss below, and presses that belong to the interface.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/ScriptedTouchSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/character/CharacterCore.h"
#include "game/character/GroundDetection.h"
#include "game/frame/GameEventType.h"
#include "game/frame/LevelManager.h"
#include "game/frame/TagName.h"
#include "game/scenes/GameHost.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/device/InputTestSupport.h"
#include "tests/game/support/GameEventLog.h"

namespace game {
namespace {

constexpr engine::Vec2 Screen{1080.0f, 1920.0f};
constexpr engine::Vec2 Middle{540.0f, 700.0f};
// The ground's steering: a drag across the whole screen moves the character this far.
constexpr float GroundMetresPerWidth = 8.0f;

class RunSteeringTest : public ::testing::Test {
protected:
    // The level as the game loads it, with the character standing at the start.
    void Play(const std::string& level) {
        GameHostOptions options;
        options.dataFolder = data.Path();
        options.level = level;
        host.emplace(std::move(options));
        script = &host->Input().UseSource<engine::ScriptedTouchSource>(engine::PlatformKind::Android);
        ASSERT_TRUE(host->RunUntil([] { return LevelManager::PlayerSpawned(); }, 10.0));
        // The loading screen covers the screen, and takes presses, until it has faded.
        host->RunFor(2.0);
        engine::SceneObject* player = host->Runtime().FindWithTag(TagName::PLAYER);
        ASSERT_NE(player, nullptr);
        character = player->GetComponent<CharacterCore>();
        probe = player->GetComponentInChildren<GroundDetection>();
    }
    // The player's first touch, lifted again: the run starts.
    void Start() {
        script->Press(Middle).Hold(2).Release();
        ASSERT_TRUE(host->RunUntil([] { return LevelManager::LevelStarted(); }, 1.0));
        host->RunFor(0.1);
    }
    // Presses at `from` and drags sideways by `pixels` over a few frames, keeping the finger down.
    void Drag(float pixels, engine::Vec2 from = Middle) {
        script->Press(from).MoveTo({from.x + pixels, from.y}, 8).Hold(2);
        host->RunFor(12.0 / 60.0);
    }
    engine::Vec3 Position() const { return character->GetTransform().Position(); }
    bool RunUntilZ(float z) {
        return host->RunUntil([&] { return Position().z >= z; }, 30.0);
    }

    testing::ScreenSizeGuard screen{Screen};
    engine::testing::TempFolder data;
    std::optional<GameHost> host;
    engine::ScriptedTouchSource* script = nullptr;
    CharacterCore* character = nullptr;
    GroundDetection* probe = nullptr;
    testing::GameEventLog log;
};

TEST_F(RunSteeringTest, ADragPastTheEdgeOfTheTrackStopsExactlyAtItOnTheGroundButNotInTheAir) {
    Play("v3-Stage-3");
    Start();
    // Far enough to carry the character to x = 3.4.
    Drag(3.4f / GroundMetresPerWidth * Screen.x);
    ASSERT_TRUE(probe->OnGround());
    EXPECT_EQ(Position().x, 3.0f);
    script->Release();

    // Off the step down to the lower ground, the same finger carries it past the edge line.
    ASSERT_TRUE(RunUntilZ(50.5f));
    ASSERT_TRUE(character->IsFalling());
    Drag(0.2f * Screen.x);
    EXPECT_GT(Position().x, 3.2f);
}

TEST_F(RunSteeringTest, RunningOffTheEdgeOfTheTrackFallsIntoTheAbyssAndTheCharacterDies) {
    Play("v3-Stage-2");
    Start();
    // The left lane, where the track soon narrows to its right half.
    Drag(-2.0f / GroundMetresPerWidth * Screen.x);
    script->Release();
    ASSERT_TRUE(RunUntilZ(41.0f));
    host->RunFor(0.2);
    EXPECT_TRUE(character->IsFalling());
    EXPECT_EQ(log.Count(GameEventType::PlayerDeath), 0);
    ASSERT_TRUE(host->RunUntil([&] { return log.Count(GameEventType::PlayerDeath) > 0; }, 5.0));
    EXPECT_TRUE(character->IsDead());
    EXPECT_LT(Position().y, -3.0f);
}

TEST_F(RunSteeringTest, APressBegunOnAButtonNeitherStartsTheRunNorSteers) {
    Play("v3-Stage-1");
    engine::SceneObject& canvas = host->Runtime().Scenes().ActiveScene()->CreateObject("TestCanvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& button = canvas.CreateChild("Button");
    auto& rect = button.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta({400.0f, 400.0f});
    button.AddComponent<engine::Image>();
    host->RunFor(0.1);

    Drag(300.0f, {100.0f, 100.0f});
    script->Release();
    host->RunFor(0.1);
    EXPECT_FALSE(LevelManager::LevelStarted());

    Start();
    Drag(0.25f * Screen.x, {100.0f, 100.0f});
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
    script->Release();
    host->RunFor(0.1);
    // The same drag begun off the interface steers.
    Drag(0.25f * Screen.x);
    EXPECT_NEAR(Position().x, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace game
