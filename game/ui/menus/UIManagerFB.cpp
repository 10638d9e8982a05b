#include "game/ui/menus/UIManagerFB.h"

#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

UIManagerFB::UIManagerFB(const InterfaceWindows& windows)
    : _windows({{WindowType::Home, windows.home},
                {WindowType::Playing, windows.playing},
                {WindowType::Setting, windows.setting},
                {WindowType::SkinShop, windows.skinShop},
                {WindowType::TemplateResult, windows.templateResult},
                {WindowType::TemplateFailed, windows.templateFailed}},
               false) {}

void UIManagerFB::Awake() {
    InGameEvents::Subscribe(this);
    for (WindowType type : {WindowType::Playing, WindowType::Setting, WindowType::SkinShop,
                            WindowType::TemplateResult, WindowType::TemplateFailed}) {
        SetWindowVisible(type, false, 0.0f, 0.0f);
    }
}

void UIManagerFB::OnDestroy() {
    InGameEvents::Dispose(this);
}

bool UIManagerFB::HoldsWindow(WindowType windowType) const {
    return _windows.Holds(windowType);
}

void UIManagerFB::SetWindowVisible(WindowType windowType, bool isVisible, float duration, float delay) {
    _windows.SetVisible(windowType, isVisible, duration, delay);
}

void UIManagerFB::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::LevelStart:
            SetWindowVisible(WindowType::Home, false, 0.0f, 0.0f);
            SetWindowVisible(WindowType::Playing, true, 0.0f, 0.0f);
            break;
        case GameEventType::LevelClear:
            StartRoutine(_windows.EndOfLevel(WindowType::TemplateResult, ManagedWindows::LevelClearPause));
            break;
        case GameEventType::PlayerDeath:
            StartRoutine(_windows.EndOfLevel(WindowType::TemplateFailed, ManagedWindows::DeathPause));
            break;
        default:
            break;
    }
}

}  // namespace game
