#include "game/ui/play/TemplateResultWindowHandler.h"

#include <string>

#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "game/ui/play/HeaderDrop.h"

namespace game {
namespace {

constexpr float PauseAfterDrop = 0.3f;
constexpr float TitleScaleSeconds = 0.4f;
constexpr float TitleFadeSeconds = 0.3f;
constexpr float ButtonFadeSeconds = 0.4f;

}  // namespace

TemplateResultWindowHandler::TemplateResultWindowHandler(Parts parts)
    : _headerImageRect(parts.headerImageRect),
      _clearLevelText(parts.clearLevelText),
      _titleImage(parts.titleImage),
      _nextLevelButton(parts.nextLevelButton) {
    for (ConfettiRain* confetti : parts.confettiEffects) {
        _confettiEffects.emplace_back(confetti);
    }
}

void TemplateResultWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
    if (_titleImage) {
        _titleImageCanvasGroup = _titleImage->GetComponent<engine::CanvasGroup>();
    }
    if (_nextLevelButton) {
        _nextLevelButtonCanvasGroup = _nextLevelButton->GetComponent<engine::CanvasGroup>();
        if (engine::Button* button = _nextLevelButton->GetButton()) {
            button->AddClickListener([this] { OnClickNextLevelButton(); });
        }
    }
    if (_clearLevelText) {
        const SaveDataManager* saves = SaveDataManager::Instance();
        const int64_t level = int64_t{saves ? saves->Data().ClearCount : 0} + 1;
        _clearLevelText->SetText("LEVEL" + std::to_string(level));
    }
}

void TemplateResultWindowHandler::Start() {
    if (_headerImageRect) {
        RaiseHeader(*_headerImageRect);
    }
    if (_titleImage) {
        _titleImage->GetTransform().SetLocalScale(engine::Vec3{0.0f});
    }
    if (_titleImageCanvasGroup) {
        _titleImageCanvasGroup->SetAlpha(0.0f);
    }
    if (_nextLevelButtonCanvasGroup) {
        _nextLevelButtonCanvasGroup->SetAlpha(0.0f);
    }
}

void TemplateResultWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void TemplateResultWindowHandler::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::CoinPicked) {
        ++_totalRewardCoin;
    } else if (eventType == GameEventType::LevelClear) {
        LevelClear();
    }
}

void TemplateResultWindowHandler::LevelClear() {
    if (SaveDataManager* saves = SaveDataManager::Instance()) {
        saves->Data().AddCoins(_totalRewardCoin);
    }
}

void TemplateResultWindowHandler::WindowWillAppear() {
    StartRoutine(Appear());
}

engine::Routine TemplateResultWindowHandler::Appear() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    if (_headerImageRect) {
        DropHeader(tweens, *_headerImageRect);
    }
    co_await engine::WaitForSeconds{PauseAfterDrop};

    if (_titleImage) {
        tweens.Scale(_titleImage->GetTransform(), 1.0f, TitleScaleSeconds).SetEase(engine::Ease::OutBack);
    }
    if (_titleImageCanvasGroup) {
        tweens.Fade(*_titleImageCanvasGroup, 1.0f, TitleFadeSeconds).SetEase(engine::Ease::Linear);
    }
    for (const auto& confetti : _confettiEffects) {
        if (confetti) {
            confetti->Play();
        }
    }
    if (_nextLevelButtonCanvasGroup) {
        engine::Ref<RoundedButton> button = _nextLevelButton;
        tweens.Fade(*_nextLevelButtonCanvasGroup, 1.0f, ButtonFadeSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([button] {
                if (button) {
                    button->StartAnimation();
                }
            });
    }
}

void TemplateResultWindowHandler::OnClickNextLevelButton() {
    GameManager::ReloadMainScene();
}

}  // namespace game
