#include "game/scenes/GameHost.h"

#include <fmt/format.h>

#include "engine/platform/ContentError.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Logger.h"
#include "engine/services/AdvertOverlay.h"
#include "engine/services/ConsentOverlay.h"
#include "game/device/DeviceScreen.h"
#include "game/device/GameSounds.h"
#include "game/frame/Application.h"
#include "game/frame/CanvasSortOrder.h"
#include "game/frame/GameSetting.h"
#include "game/frame/LayerNo.h"
#include "game/frame/RuntimeInitializer.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SceneName.h"
#include "game/kit/InterfaceSprites.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/menus/SkinIconStageBuilder.h"

namespace game {
namespace {

// Far more than "Launch" needs to hand over to "Main".
constexpr double StartLimitSeconds = 5.0;

engine::RuntimeOptions HeadlessRuntime(uint64_t seed) {
    engine::RuntimeOptions options;
    const int frameRate = Application::TargetFrameRate();
    if (frameRate > 0) {
        options.fixedFrameStep = 1.0 / frameRate;
    }
    options.seed = seed;
    return options;
}

// A broken table leaves the interface showing term keys: the game still plays.
void LoadTerms(const std::filesystem::path& contentFolder, engine::ContentFaults& faults) {
    try {
        engine::Localization::SetCurrent(
            engine::Localization::Load(contentFolder / "localization" / "terms.csv"));
    } catch (const engine::ContentError& error) {
        faults.Report(error.what());
        engine::Localization::SetCurrent({});
    }
}

// Locked before anything reads the records, so that a second copy leaves them untouched.
engine::DataFolderLock LockDataFolder(const std::filesystem::path& given) {
    const engine::DataFolderLocation location =
        engine::LocateDataFolder(given.empty() ? std::nullopt : std::optional(given));
    if (!location) {
        throw std::runtime_error(location.error);
    }
    return engine::DataFolderLock(location.folder);
}

}  // namespace

GameHost::GameHost(GameHostOptions options) : _dataFolderLock(LockDataFolder(options.dataFolder)) {
    engine::SaveStore::RemoveLeftoverTemporaries(_dataFolderLock.Folder());
    engine::ServicesOptions services = options.services;
    services.dataFolder = _dataFolderLock.Folder();
    _services = std::make_unique<engine::Services>(services);
    DefineGameSounds(_services->Audio().Bank());
    _resources = std::make_unique<engine::ResourceStore>(options.contentFolder / "settings");
    _saves = std::make_unique<engine::SaveStore>(_services->DataFolder());

    LoadTerms(options.contentFolder, _faults);
    RuntimeInitializer::OnBeforeSplashScreen();
    if (!options.language.empty() && !engine::Localization::UseLanguage(options.language)) {
        engine::Logger::Warning(fmt::format("GameHost: the terms table has no language \"{}\"; showing {}",
                                            options.language,
                                            engine::Localization::Current().CurrentLanguage()));
    }
    _runtime = std::make_unique<engine::Runtime>(HeadlessRuntime(options.seed));
    _runtime->AddSystem(*_services);
    _input = std::make_unique<engine::Input>(*_runtime);
    engine::AdvertOverlay& adverts =
        engine::AdvertOverlay::Create(*_runtime, _services->Adverts(), &_services->CrossPromotion(),
                                      {.sortOrder = CanvasSortOrder::ADVERT_OVERLAY, .layer = LayerNo::UI});
    // The banner stays above a phone's home indicator, as the windows' parts do.
    adverts.SetSafeAreaBottom([] { return DeviceScreen::SafeArea().min.y / DeviceScreen::Resolution().y; });
    engine::ConsentOverlay::Create(*_runtime, _services->Consent(),
                                   {.sortOrder = CanvasSortOrder::CONSENT_OVERLAY, .layer = LayerNo::UI});
    if (options.drawn) {
        PaintInterfaceSprites(_runtime->Sprites());
    }
    if (!options.startGame) {
        return;
    }

    RegisterGameScenes(_runtime->Scenes(), {.main = {.resources = _resources.get(),
                                                     .saves = _saves.get(),
                                                     .faults = &_faults,
                                                     .build = options.build},
                                            .levelsFolder = options.contentFolder / "levels"});
    _runtime->Scenes().LoadScene(SceneName::LAUNCH);

    // "Main" wakes its managers at the end of a frame and starts the game flow in the next, so the
    // save data can still take the level to play in between.
    const bool started =
        _runtime->RunUntil([] { return SaveDataManager::Instance() != nullptr; }, StartLimitSeconds);
    if (!started) {
        engine::Logger::Error(fmt::format("GameHost: \"Main\" did not start within {} s", StartLimitSeconds));
        return;
    }
    if (!options.level.empty()) {
        SaveData& data = SaveDataManager::Instance()->Data();
        data.CurrentLevelName = options.level;
        data.PickedLevelIndex = -1;
    }
    // The catalogue is read once "Main" holds the settings; the pictures outlive its reloads.
    const SkinSetting* catalogue = GameSetting::Instance() ? GameSetting::Instance()->Skin() : nullptr;
    if (options.drawn && catalogue) {
        BuildSkinIconStage(*_runtime, *catalogue);
    }
}

GameHost::~GameHost() = default;

}  // namespace game
