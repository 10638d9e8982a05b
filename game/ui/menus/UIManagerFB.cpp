#include "game/ui/menus/UIManagerFB.h"

#include "engine/routine/Waits.h"
#include "game/frame/InGameEvents.h"

namespace game {
namespace {

constexpr float LevelClearPause = 2.0f;
constexpr float DeathPause = 1.0f;
constexpr float EndWindowFade = 0.3f;

}  // namespace

UIManagerFB::UIManagerFB(const InterfaceWindows& windows)
    : _homeWindow(windows.home),
      _playingWindow(windows.playing),
      _templateResultWindow(windows.templateResult),
      _templateFailedWindow(windows.templateFailed) {}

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

engine::SceneObject* UIManagerFB::WindowOf(WindowType windowType) const {
    switch (windowType) {
        case WindowType::Home:
            return _homeWindow.Get();
        case WindowType::Playing:
            return _playingWindow.Get();
        case WindowType::TemplateResult:
            return _templateResultWindow.Get();
        case WindowType::TemplateFailed:
            return _templateFailedWindow.Get();
        default:
            return nullptr;
    }
}

bool UIManagerFB::HoldsWindow(WindowType windowType) const {
    return WindowOf(windowType) != nullptr;
}

void UIManagerFB::SetWindowVisible(WindowType windowType, bool isVisible, float duration, float delay) {
    if (engine::SceneObject* window = WindowOf(windowType)) {
        fader_.Fade(*window, isVisible, duration, delay);
    }
}

void UIManagerFB::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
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

engine::Routine UIManagerFB::LevelClearRoutine() {
    SetWindowVisible(WindowType::Playing, false, 0.0f, 0.0f);
    co_await engine::WaitForSeconds{LevelClearPause};
    SetWindowVisible(WindowType::TemplateResult, true, EndWindowFade, 0.0f);
}

engine::Routine UIManagerFB::DeathRoutine() {
    SetWindowVisible(WindowType::Playing, false, 0.0f, 0.0f);
    co_await engine::WaitForSeconds{DeathPause};
    SetWindowVisible(WindowType::TemplateFailed, true, EndWindowFade, 0.0f);
}

}  // namespace game
