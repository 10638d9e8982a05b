#include "game/ui/menus/UIManagerFB.h"

#include "game/frame/InGameEvents.h"

namespace game {

UIManagerFB::UIManagerFB(const InterfaceWindows& windows)
    : windows_({{WindowType::Home, windows.home},
                {WindowType::Playing, windows.playing},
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
    return windows_.Holds(windowType);
}

void UIManagerFB::SetWindowVisible(WindowType windowType, bool isVisible, float duration, float delay) {
    windows_.SetVisible(windowType, isVisible, duration, delay);
}

void UIManagerFB::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::LevelStart:
            SetWindowVisible(WindowType::Home, false, 0.0f, 0.0f);
            SetWindowVisible(WindowType::Playing, true, 0.0f, 0.0f);
            break;
        case GameEventType::LevelClear:
            StartRoutine(windows_.EndOfLevel(WindowType::TemplateResult, ManagedWindows::LevelClearPause));
            break;
        case GameEventType::PlayerDeath:
            StartRoutine(windows_.EndOfLevel(WindowType::TemplateFailed, ManagedWindows::DeathPause));
            break;
        default:
            break;
    }
}

}  // namespace game
