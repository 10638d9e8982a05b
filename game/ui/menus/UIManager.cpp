#include "game/ui/menus/UIManager.h"

#include "engine/services/Services.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SystemEventType.h"

namespace game {

UIManager::UIManager(engine::Canvas* rootCanvas, const InterfaceWindows& windows)
    : _rootCanvas(rootCanvas),
      _windows({{WindowType::Home, windows.home},
                {WindowType::Playing, windows.playing},
                {WindowType::Setting, windows.setting},
                {WindowType::SkinShop, windows.skinShop},
                {WindowType::Leaderboard, windows.leaderboard},
                {WindowType::Result, windows.result},
                {WindowType::Failed, windows.failed},
                {WindowType::SkinReward, windows.skinReward},
                {WindowType::DebugButton, windows.debugButton},
                {WindowType::DebugMenu, windows.debugMenu}},
               true) {}

void UIManager::Awake() {
    InGameEvents::Subscribe(this);
    for (WindowType type : {WindowType::Home, WindowType::Playing, WindowType::Setting, WindowType::SkinShop,
                            WindowType::Leaderboard, WindowType::Result, WindowType::Failed,
                            WindowType::SkinReward, WindowType::DebugMenu, WindowType::DebugButton}) {
        SetWindowVisible(type, false, 0.0f, 0.0f);
    }
}

void UIManager::OnDestroy() {
    InGameEvents::Dispose(this);
}

bool UIManager::HoldsWindow(WindowType windowType) const {
    return _windows.Holds(windowType);
}

void UIManager::SetWindowVisible(WindowType windowType, bool isVisible, float duration, float delay) {
    _windows.SetVisible(windowType, isVisible, duration, delay);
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
            StartRoutine(_windows.EndOfLevel(WindowType::Result, ManagedWindows::LevelClearPause));
            break;
        case GameEventType::PlayerDeath:
            StartRoutine(_windows.EndOfLevel(WindowType::Failed, ManagedWindows::DeathPause));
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

}  // namespace game
