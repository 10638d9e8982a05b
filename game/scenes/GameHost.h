// The game without a window: the entry that the app and the tests share. It makes the publisher
// services, the stores, a runtime with a fixed frame step and its input, registers the game's
// scenes and starts at "Launch", running frames until "Main" holds its managers. It holds
// the data folder's lock for its whole life (one game per data folder). The terms table and the
// advert overlay are set up once per host, before the first scene. Content that cannot be used
// (the terms table, a settings asset, a level file) is collected in Faults().
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/ContentFaults.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/ResourceStore.h"
#include "engine/platform/SaveStore.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "game/frame/BuildSettings.h"

namespace game {

struct GameHostOptions {
    // Nobody watches a headless run's adverts to the end, so they complete at once.
    static engine::ServicesOptions HeadlessServices() {
        engine::ServicesOptions services;
        services.adverts = engine::AdvertPolicy::Complete;
        return services;
    }

    // Holds settings/, levels/ and localization/terms.csv.
    std::filesystem::path contentFolder = IRONSTACK_CONTENT_DIR;
    // The player's data; empty for the usual place (see engine/platform/DataFolder.h). Its
    // dataFolder is ignored in favour of this one.
    std::filesystem::path dataFolder;
    engine::ServicesOptions services = HeadlessServices();
    uint64_t seed = 1;
    BuildSettings::Fields build;
    // Plays this level in place of the saved one, as a level picked by name (it need not be in the
    // level list); empty to play what the save data says.
    std::string level;
    // The interface language by code or name ("de", "Spanish") in place of the device's; empty for
    // the device's.
    std::string language;
    // True when a renderer draws the runtime after its frames (a window, screenshots): the
    // interface's pictures are then painted and every skin filmed once for the shop.
    bool drawn = false;
    // False for a host whose caller builds scenes of its own on the runtime (the tests' small main
    // scenes): the game's scenes are then neither registered nor loaded.
    bool startGame = true;
};

class GameHost {
public:
    // Throws std::runtime_error, with the reason, when the data folder cannot be found or made,
    // and engine::DataFolderInUse when another copy of the game holds it.
    explicit GameHost(GameHostOptions options = {});
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    engine::Runtime& Runtime() { return *_runtime; }
    engine::Services& Services() { return *_services; }
    engine::Input& Input() { return *_input; }
    // The settings assets of the content folder and the save records of the data folder.
    engine::ResourceStore& Resources() { return *_resources; }
    engine::SaveStore& Saves() { return *_saves; }
    const std::filesystem::path& DataFolder() const { return _services->DataFolder(); }
    // The content faults met so far; the game goes on without what they name, if it can.
    const engine::ContentFaults& Faults() const { return _faults; }

    void RunFor(double seconds) { _runtime->RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds) {
        return _runtime->RunUntil(condition, limitSeconds);
    }
    // What the platform reports: the application going to the background and back, and quitting.
    void Pause(bool paused) { _runtime->SendApplicationPause(paused); }
    void Quit() { _runtime->SendApplicationQuit(); }

private:
    // Destroyed in reverse: the input before the runtime, the runtime before the stores, the
    // services and the faults that its behaviours use, the folder's lock after every store.
    engine::DataFolderLock _dataFolderLock;
    engine::ContentFaults _faults;
    std::unique_ptr<engine::Services> _services;
    std::unique_ptr<engine::ResourceStore> _resources;
    std::unique_ptr<engine::SaveStore> _saves;
    std::unique_ptr<engine::Runtime> _runtime;
    std::unique_ptr<engine::Input> _input;
};

}  // namespace game
