#include "game/frame/GameManager.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/platform/Logger.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "game/frame/AdsEventType.h"
#include "game/frame/AnalyticsRule.h"
#include "game/frame/FadeManager.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LevelFile.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SceneName.h"
#include "game/frame/SystemEventType.h"

namespace game {
namespace {

// The level number that is shown and reported, wide enough that the last possible count has one.
std::string LevelText(const SaveData& data) {
    // A count of 0 gives "1"; the sum is made in 64 bits, so 2147483647 gives "2147483648" instead
    // of overflowing.
    return std::to_string(int64_t{data.ClearCount} + 1);
}

// Null when there are no services or AnalyticsRule does not allow reporting; callers test the
// pointer and skip the report.
engine::AnalyticsService* AllowedAnalytics() {
    engine::Services* services = engine::Services::Current();
    return services && AnalyticsRule::IsAllowed() ? &services->Analytics() : nullptr;
}

}  // namespace

void GameManager::ReloadMainScene() {
    if (SaveDataManager* saves = SaveDataManager::Instance()) {
        // A level paid and left without its clear is played again, and pays again.
        saves->WithdrawLevelPay();
        saves->Save();
        saves->SavePresetData();
    }
    if (FadeManager* fade = FadeManager::Instance()) {
        fade->LoadScene(SceneName::MAIN);
    }
}

bool GameManager::IsReachedMaxLevel() {
    const GameSetting* settings = GameSetting::Instance();
    const SaveDataManager* saves = SaveDataManager::Instance();
    const LevelDatabase* levels = settings ? settings->Level() : nullptr;
    if (!levels || !saves) {
        return false;
    }
    // With 10 levels the valid indexes are 0 to 9, so 10 is past the end. A negative index turns
    // into a huge unsigned value and counts as past the end too.
    return static_cast<size_t>(saves->Data().NextLevelIndex) >= levels->LevelSettings().size();
}

void GameManager::Awake() {
    InGameEvents::Subscribe(this);
}

void GameManager::OnDestroy() {
    InGameEvents::Dispose(this);
    if (engine::Services* services = engine::Services::Current(); services && _rewardedVideoListener) {
        services->Adverts().UnsubscribeRewardedVideoLoaded(_rewardedVideoListener);
    }
}

void GameManager::Start() {
    const GameSetting* settings = GameSetting::Instance();
    SaveDataManager* saves = SaveDataManager::Instance();
    if (!settings || !saves) {
        engine::Logger::Error(fmt::format("GameManager: the main scene has no {}; no level is loaded",
                                          settings ? "SaveDataManager" : "GameSetting"));
        return;
    }
    // Without every settings asset a level cannot be played; the loading screen stays up.
    if (!settings->Problems().empty()) {
        for (const std::string& problem : settings->Problems()) {
            _faults->Report(fmt::format(
                "GameManager: no level is loaded while a settings asset is unusable: {}", problem));
        }
        return;
    }
    SaveData& data = saves->Data();
    // A saved level that no longer exists would keep every start on the loading screen.
    if (!data.CurrentLevelName.empty() && !GetRuntime().Scenes().CanLoad(data.CurrentLevelName)) {
        engine::Logger::Warning(
            fmt::format("GameManager: the saved level \"{}\" does not exist; picking a new level",
                        data.CurrentLevelName));
        data.CurrentLevelName.clear();
        data.PickedLevelIndex = -1;
    }

    const bool newLevel = data.CurrentLevelName.empty();
    data.CurrentLevelName = PickLevel();
    StartRoutine(LoadLevel(data.CurrentLevelName, newLevel));

    engine::Services* services = engine::Services::Current();
    if (!services) {
        return;
    }
    _rewardedVideoListener = services->Adverts().SubscribeRewardedVideoLoaded([](bool available) {
        InGameEvents::Trigger(available ? AdsEventType::RewardedAdAvailable
                                        : AdsEventType::RewardedAdUnavailable);
    });
    services->Adverts().ShowBanner([](float) { InGameEvents::Trigger(AdsEventType::BannerAdsDisplayed); });
    if (_isRuntimeDebugEnabled) {
        services->Adverts().HideBanner();
        services->CrossPromotion().Hide();
    }
    services->Consent().ShowConsentBanner();
}

// Needs the save data, the settings and a non-empty level list. Start checks the first two and
// that no asset failed to load; LevelDatabase::Read refuses an empty list.
std::string GameManager::PickLevel() {
    SaveData& data = SaveDataManager::Instance()->Data();
    const std::vector<LevelSetting>& levels = GameSetting::Instance()->Level()->LevelSettings();
    const auto count = static_cast<int32_t>(levels.size());
    if (data.CurrentLevelName.empty()) {
        // The index comes from a save, so it is checked at both ends.
        if (data.NextLevelIndex >= count || data.NextLevelIndex < 0) {
            data.NextLevelIndex = 0;
        }
        data.PickedLevelIndex = data.NextLevelIndex;
        return levels[static_cast<size_t>(data.PickedLevelIndex)].Name;
    }
    // -1 stands for an unknown index, which is looked up by name. A name missing from the list
    // gets index 0 but is still the level that is played.
    if (data.PickedLevelIndex == -1) {
        data.PickedLevelIndex = GameSetting::Instance()->Level()->GetLevelIndex(data.CurrentLevelName);
    }
    return data.CurrentLevelName;
}

engine::Routine GameManager::LoadLevel(std::string levelName, bool newLevel) {
    engine::SceneManager& scenes = GetRuntime().Scenes();
    if (!scenes.CanLoad(levelName)) {
        _faults->Report(
            fmt::format("GameManager: level \"{}\" has no level file ({}); staying on the "
                        "loading screen",
                        levelName, LevelFile::PathOf("levels", levelName).string()));
        co_return;
    }
    // A level file that does not check reports its own fault while its scene is built.
    const size_t faultsBefore = _faults->Messages().size();
    scenes.LoadScene(levelName, engine::LoadSceneMode::Additive);
    const engine::Ref<engine::Scene> levelScene(&scenes.GetSceneAt(1));
    while (levelScene && !levelScene->IsLoaded()) {
        co_await engine::WaitForNextFrame{};
    }
    if (!levelScene) {
        engine::Logger::Error(
            fmt::format("GameManager: level \"{}\" was unloaded before it was ready", levelName));
        co_return;
    }
    engine::SceneObject* level = levelScene->FindRoot(LevelFile::RootObjectName);
    if (!level) {
        if (_faults->Messages().size() == faultsBefore) {
            _faults->Report(fmt::format(
                "GameManager: level scene \"{}\" has no root object named \"{}\"; the level load stops",
                levelScene->Name(), LevelFile::RootObjectName));
        }
        co_return;
    }
    scenes.MoveObjectToScene(*level, *scenes.ActiveScene());
    scenes.UnloadSceneAsync(*levelScene);
    // The advert service paces its interstitials by the player's progress, whether or not
    // analytics may hear of it, also when a level half played before starts again.
    if (engine::Services* services = engine::Services::Current()) {
        const int32_t cleared = SaveDataManager::Instance()->Data().ClearCount;
        services->Adverts().PlayerReachedLevel(cleared < INT32_MAX ? cleared + 1 : cleared);
    }
    // Only a level that is in place has started: one that cannot be loaded is no game.
    if (newLevel) {
        if (engine::AnalyticsService* analytics = AllowedAnalytics()) {
            analytics->GameStarted(LevelText(SaveDataManager::Instance()->Data()));
        }
    }
    InGameEvents::Trigger(GameEventType::StageLoaded);
    if (FadeManager* fade = FadeManager::Instance()) {
        fade->HideLoadingScreen();
    }
}

void GameManager::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::LevelClear:
            OnLevelClear();
            break;
        case GameEventType::PlayerDeath:
            OnPlayerDeath();
            break;
        case GameEventType::LevelStart:
            if (engine::Services* services = engine::Services::Current()) {
                services->CrossPromotion().Hide();
            }
            break;
        default:
            break;
    }
}

void GameManager::OnTriggerEvent(SystemEventType eventType) {
    if (eventType == SystemEventType::RuntimeDebugEnabled) {
        _isRuntimeDebugEnabled = true;
        if (engine::Services* services = engine::Services::Current()) {
            services->Adverts().HideBanner();
        }
    }
}

void GameManager::OnLevelClear() {
    SaveDataManager* saves = SaveDataManager::Instance();
    if (!saves) {
        return;
    }
    SaveData& data = saves->Data();
    // Reported before the count is raised, so the result carries the number of the level just
    // played: a ClearCount of 4 is reported as "5".
    if (engine::AnalyticsService* analytics = AllowedAnalytics()) {
        analytics->GameFinished(true, 0, LevelText(data));
    }
    data.IncrementClearCount();
    data.CurrentLevelName.clear();
    data.IncrementNextLevelIndex();
    // Asked after the increment, since it is the new index that may have run past the end of the
    // list.
    if (IsReachedMaxLevel()) {
        data.ResetNextLevelIndex();
    }
}

// Leaves CurrentLevelName alone, so the next Start picks the same level again and reports no new
// game.
void GameManager::OnPlayerDeath() {
    const SaveDataManager* saves = SaveDataManager::Instance();
    if (!saves) {
        return;
    }
    if (engine::AnalyticsService* analytics = AllowedAnalytics()) {
        analytics->GameFinished(false, 0, LevelText(saves->Data()));
    }
}

}  // namespace game
