// The game's own host (GameHost) for the tests that build a small main scene by hand: a copy of the
// real settings assets and terms table that a test may change before the start, an empty data
// folder, and the host's services, stores, runtime and input with no scene loaded. The main
// scene's managers are added as "Main" has them. The terms table current before the start is put
// back when the host goes, so that no test leaves its table to the next.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"
#include "game/device/InputManager.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameSetting.h"
#include "game/frame/LevelManager.h"
#include "game/frame/SaveDataManager.h"
#include "game/scenes/GameHost.h"
#include "tests/engine/platform/TempFolder.h"

namespace game::testing {

// The managers of "Main" that a small main scene holds; the settings registry and the save data
// always, the others when asked.
struct MainManagers {
    std::optional<BuildSettings::Fields> build = BuildSettings::Fields{};
    bool input = false;
    bool events = true;
    bool levels = false;
};

class TestHost {
public:
    TestHost() {
        const std::filesystem::path real = IRONSTACK_CONTENT_DIR;
        std::filesystem::create_directories(Settings());
        for (const auto& entry : std::filesystem::directory_iterator(real / "settings")) {
            std::filesystem::copy_file(entry.path(), Settings() / entry.path().filename());
        }
        std::filesystem::copy(real / "localization", _content.Path() / "localization");
    }
    ~TestHost() { Stop(); }
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    std::filesystem::path Settings() const { return _content.Path() / "settings"; }
    engine::testing::TempFolder& Data() { return _data; }

    // Changes fields of a settings asset ("CharacterSetting.json"); call before Start.
    void PatchSetting(const std::string& file, const nlohmann::json& changes) {
        EditSetting(file, [&](nlohmann::json& asset) { asset.update(changes); });
    }
    void EditSetting(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        nlohmann::json asset = nlohmann::json::parse(engine::testing::ReadText(Settings() / file));
        edit(asset);
        engine::testing::WriteText(Settings() / file, asset.dump(4));
    }
    // Puts a terms table of the test's own in place of the real one; call before Start.
    void WriteTerms(const std::string& csv) {
        engine::testing::WriteText(_content.Path() / "localization" / "terms.csv", csv);
    }

    // Starts the game's host on the copied content, with no scene; a second start ends the first
    // game (its stores keep what it saved) and begins another on the same data folder.
    GameHost& Start(const engine::ServicesOptions& services = {}) {
        Stop();
        _termsBefore = engine::Localization::Current();
        GameHostOptions options;
        options.contentFolder = _content.Path();
        options.dataFolder = _data.Path();
        options.services = services;
        options.startGame = false;
        _host = std::make_unique<GameHost>(std::move(options));
        return *_host;
    }
    void Stop() {
        if (_host) {
            _host.reset();
            engine::Localization::SetCurrent(*_termsBefore);
        }
    }
    GameHost& Host() { return *_host; }

    // Adds the managers to a scene being built, in the order "Main" has them; call inside a build
    // scope so that they wake together.
    void AddManagers(engine::Scene& scene, const MainManagers& managers = {}) {
        if (managers.build) {
            scene.CreateObject("BuildSettings").AddComponent<BuildSettings>(*managers.build);
        }
        scene.CreateObject("GameSetting").AddComponent<GameSetting>(_host->Resources());
        scene.CreateObject("SaveDataManager").AddComponent<SaveDataManager>(_host->Saves());
        if (managers.input) {
            scene.CreateObject("InputManager").AddComponent<InputManager>();
        }
        if (managers.events) {
            scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        }
        if (managers.levels) {
            scene.CreateObject("LevelManager").AddComponent<LevelManager>();
        }
    }

private:
    engine::testing::TempFolder _content;
    engine::testing::TempFolder _data;
    std::unique_ptr<GameHost> _host;
    std::optional<engine::Localization> _termsBefore;
};

}  // namespace game::testing
