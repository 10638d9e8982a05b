// The character in a small course for its tests: the test host (the real settings assets,
// patchable before the game starts, an empty data folder, the publisher services with their
// haptics recorder, a runtime with real physics and the engine's input), a script of touches on a
// 1080 x 1920 screen, the main scene's managers and spawn point, and a course described as
// level-file objects.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"
#include "game/character/CharacterCore.h"
#include "game/device/InputManager.h"
#include "game/finale/PlayerSpawnPointTemplate.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/LevelFile.h"
#include "game/frame/LevelManager.h"
#include "game/frame/PieceLibrary.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/TagName.h"
#include "game/scenes/GamePieces.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/device/InputTestSupport.h"
#include "tests/game/support/GameEventLog.h"
#include "tests/game/support/TestHost.h"

namespace game::testing {

class CharacterFixture : public ::testing::Test {
protected:
    static constexpr float ScreenWidth = 1080.0f;
    static constexpr float ScreenHeight = 1920.0f;
    // Where presses begin when they should steer: the middle of the screen, away from any interface.
    static constexpr engine::Vec2 Middle{ScreenWidth * 0.5f, ScreenHeight * 0.5f};

    std::filesystem::path Settings() const { return host.Settings(); }

    // Changes fields of both CharacterSetting assets; call before Start.
    void PatchCharacterSetting(const nlohmann::json& changes) {
        for (const char* name : {"CharacterSetting.json", "CharacterSettingFB.json"}) {
            host.PatchSetting(name, changes);
        }
    }

    // The main scene's managers and spawn point, then the course: level-file objects, built into
    // "Main" as the level's root would be. Runs one frame so that everything has started.
    void Start(const nlohmann::json& course, BuildSettings::Fields build = {}) {
        GameHost& game = host.Start();
        services = &game.Services();
        runtime = &game.Runtime();
        input = &game.Input();
        script = &input->UseSource<engine::ScriptedTouchSource>(engine::PlatformKind::Android);

        main = &runtime->Scenes().CreateScene("Main");
        {
            engine::Runtime::BuildScope scope(*runtime);
            host.AddManagers(*main, {.build = build, .input = true, .levels = true});
            PlayerSpawnPointTemplate().Build(main->CreateObject(PlayerSpawnPointTemplate().Name()));
            const nlohmann::json level = {{"objects", {{{"name", "Level"}, {"children", course}}}}};
            LevelFile::Read(level, "course.json", GamePieces()).Build(*main);
        }
        ASSERT_TRUE(GameSetting::Instance()->Problems().empty())
            << GameSetting::Instance()->Problems().front();
        runtime->Step();
    }

    // What the game flow does once the level is in place: the spawn point creates the character.
    CharacterCore& Spawn() {
        InGameEvents::Trigger(GameEventType::StageLoaded);
        runtime->Step();
        engine::SceneObject* player = runtime->FindWithTag(TagName::PLAYER);
        EXPECT_NE(player, nullptr);
        core = player->GetComponent<CharacterCore>();
        body = player->GetComponent<engine::RigidBody>();
        return *core;
    }
    // The player's first touch on the home screen.
    void BeginRun() { InGameEvents::Trigger(GameEventType::LevelStart); }

    SaveData& Save() { return SaveDataManager::Instance()->Data(); }
    engine::Vec3 Position() const { return core->GetTransform().Position(); }
    // A teleport of the character, as a debug jump would do.
    void PlaceCharacter(const engine::Vec3& position) { core->GetTransform().SetPosition(position); }
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 5.0) {
        return runtime->RunUntil(condition, limitSeconds);
    }
    void RunFor(double seconds) { runtime->RunFor(seconds); }

    // A box on a layer: solid, or a trigger volume.
    engine::SceneObject& AddBox(const std::string& name, int layer, const engine::Vec3& center,
                                const engine::Vec3& size, bool trigger) {
        engine::SceneObject& box = main->CreateObject(name);
        box.SetLayer(layer);
        box.GetTransform().SetPosition(center);
        box.AddComponent<engine::BoxCollider>(size).SetTrigger(trigger);
        return box;
    }

    std::vector<engine::HapticPulse> Pulses() {
        std::vector<engine::HapticPulse> pulses;
        for (const engine::RecordedPulse& recorded : services->Haptics().Recorder().Pulses()) {
            pulses.push_back(recorded.pulse);
        }
        return pulses;
    }
    int PulsesOf(engine::HapticKind kind, float intensity) {
        return static_cast<int>(std::ranges::count_if(Pulses(), [&](const engine::HapticPulse& pulse) {
            return pulse.kind == kind && pulse.intensity == intensity;
        }));
    }

    // Ground blocks with their top at y = 0, as level-file objects.
    static nlohmann::json Ground(float fromZ, float toZ, float topY = 0.0f, float width = 10.0f) {
        return {{"template", "Ground"},
                {"position", {0.0f, topY - 0.5f, (fromZ + toZ) * 0.5f}},
                {"fields", {{"size", {width, 1.0f, toZ - fromZ}}}}};
    }
    static nlohmann::json Pickup(float z, int plates, float x = 0.0f) {
        return {
            {"template", "WeightPlates"}, {"position", {x, 0.0f, z}}, {"fields", {{"plateCount", plates}}}};
    }

    ScreenSizeGuard screen{{ScreenWidth, ScreenHeight}};
    TestHost host;
    // The host's, once started.
    engine::Services* services = nullptr;
    engine::Runtime* runtime = nullptr;
    engine::Input* input = nullptr;
    engine::ScriptedTouchSource* script = nullptr;
    engine::Scene* main = nullptr;
    CharacterCore* core = nullptr;
    engine::RigidBody* body = nullptr;
    GameEventLog log;
};

}  // namespace game::testing
