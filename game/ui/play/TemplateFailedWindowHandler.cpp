#include "game/ui/play/TemplateFailedWindowHandler.h"

#include <utility>

#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/GameManager.h"
#include "game/ui/play/HeaderDrop.h"

namespace game {
namespace {

constexpr float PauseAfterDrop = 0.3f;
constexpr float TitleStartScale = 2.0f;
constexpr float TitleScaleSeconds = 0.8f;
constexpr float TitleColorSeconds = 0.6f;
constexpr float ButtonFadeSeconds = 0.6f;

}  // namespace

TemplateFailedWindowHandler::TemplateFailedWindowHandler(Fields fields) : _fields(std::move(fields)) {}

void TemplateFailedWindowHandler::Awake() {
    if (_fields.retryButton) {
        _fields.retryButton->AddClickListener([this] { OnClickRetryButton(); });
    }
}

void TemplateFailedWindowHandler::Start() {
    if (_fields.headerImageRect) {
        RaiseHeader(*_fields.headerImageRect);
    }
    if (_fields.titleImage) {
        _fields.titleImage->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        _fields.titleImage->GetTransform().SetLocalScale(engine::Vec3{TitleStartScale});
    }
    if (_fields.retryButtonCanvasGroup) {
        _fields.retryButtonCanvasGroup->SetAlpha(0.0f);
    }
}

void TemplateFailedWindowHandler::WindowWillAppear() {
    StartRoutine(Appear());
}

engine::Routine TemplateFailedWindowHandler::Appear() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    if (_fields.headerImageRect) {
        DropHeader(tweens, *_fields.headerImageRect);
    }
    co_await engine::WaitForSeconds{PauseAfterDrop};

    if (engine::Graphic* title = _fields.titleImage.Get()) {
        tweens.Scale(title->GetTransform(), 1.0f, TitleScaleSeconds).SetEase(engine::Ease::OutBounce);
        tweens
            .To<engine::Color>([title] { return title->GetColor(); },
                               [title](const engine::Color& color) { title->SetColor(color); },
                               engine::Color::White(), TitleColorSeconds)
            .SetEase(engine::Ease::Linear)
            .SetTarget(*title);
    }
    if (_fields.retryButtonCanvasGroup) {
        tweens.Fade(*_fields.retryButtonCanvasGroup, 1.0f, ButtonFadeSeconds).SetEase(engine::Ease::Linear);
    }
}

void TemplateFailedWindowHandler::OnClickRetryButton() {
    GameManager::ReloadMainScene();
}

}  // namespace game
