#include "game/ui/menus/UIManager.h"

#include "engine/routine/Waits.h"
#include "engine/services/Services.h"
#include "game/frame/GameManager.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"

namespace game {
namespace {

constexpr float LevelClearPause = 2.0f;
constexpr float DeathPause = 1.0f;
constexpr float EndWindowFade = 0.3f;

}  // namespace

UIManager::UIManager(engine::Canvas* rootCanvas, const InterfaceWindows& windows)
    : _rootCanvas(rootCanvas),
      _homeWindow(windows.home),
      _playingWindow(windows.playing),
      _resultWindow(windows.result),
      _failedWindow(windows.failed) {}

void UIManager::Awake() {
    InGameEvents::Subscribe(this);
    for (WindowType type : {WindowType::Home, WindowType::Playing, WindowType::Setting, WindowType::SkinShop,
                            WindowType::Result, WindowType::Failed, WindowType::SkinReward,
                            WindowType::DebugMenu, WindowType::DebugButton}) {
        SetWindowVisible(type, false, 0.0f, 0.0f);
    }
}

void UIManager::OnDestroy() {
    InGameEvents::Dispose(this);
}

engine::SceneObject* UIManager::WindowOf(WindowType windowType) const {
    switch (windowType) {
        case WindowType::Home:
            return _homeWindow.Get();
        case WindowType::Playing:
            return _playingWindow.Get();
        case WindowType::Result:
            return _resultWindow.Get();
        case WindowType::Failed:
            return _failedWindow.Get();
        default:
            return nullptr;
    }
}

bool UIManager::HoldsWindow(WindowType windowType) const {
    return WindowOf(windowType) != nullptr;
}

void UIManager::SetWindowVisible(WindowType windowType, bool isVisible, float duration, float delay) {
    if (engine::SceneObject* window = WindowOf(windowType)) {
        fader_.Fade(*window, isVisible, duration, delay);
    }
}

void UIManager::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::StageLoaded:
            OnStageLoaded();
            break;
        case GameEventType::LevelStart:
            SetWindowVisible(WindowType::Home, false, 0.0f, 0.0f);
            SetWindowVisible(WindowType::Playing, true, 0.0f, 0.0f);
            break;
        case GameEventType::LevelClear:
            StartRoutine(LevelClearRoutine());
            break;
        case GameEventType::PlayerDeath:
            StartRoutine(DeathRoutine());
            break;
        default:
            break;
    }
}

void UIManager::OnTriggerEvent(SystemEventType eventType) {
    if (eventType == SystemEventType::RuntimeDebugEnabled) {
        SetWindowVisible(WindowType::DebugButton, true, 0.0f, 0.0f);
    }
}

void UIManager::OnStageLoaded() {
    SetWindowVisible(WindowType::Home, true, 0.0f, 0.0f);
    const SaveDataManager* saves = SaveDataManager::Instance();
    engine::Services* services = engine::Services::Current();
    if (saves && saves->Data().ClearCount > 0 && services && !services->IsChineseMarketBuild()) {
        services->CrossPromotion().Show();
    }
    SetWindowVisible(WindowType::DebugButton, GameManager::IsRuntimeDebugEnabled(), 0.0f, 0.0f);
}

engine::Routine UIManager::LevelClearRoutine() {
    SetWindowVisible(WindowType::Playing, false, 0.0f, 0.0f);
    co_await engine::WaitForSeconds{LevelClearPause};
    SetWindowVisible(WindowType::Result, true, EndWindowFade, 0.0f);
}

engine::Routine UIManager::DeathRoutine() {
    SetWindowVisible(WindowType::Playing, false, 0.0f, 0.0f);
    co_await engine::WaitForSeconds{DeathPause};
    SetWindowVisible(WindowType::Failed, true, EndWindowFade, 0.0f);
}

}  // namespace game
