#include "game/ui/play/TemplateResultWindowHandler.h"

#include <string>
#include <utility>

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

TemplateResultWindowHandler::TemplateResultWindowHandler(Fields fields) : _fields(std::move(fields)) {}

void TemplateResultWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
    if (_fields.titleImage) {
        _titleImageCanvasGroup = _fields.titleImage->GetComponent<engine::CanvasGroup>();
    }
    if (_fields.nextLevelButton) {
        _nextLevelButtonCanvasGroup = _fields.nextLevelButton->GetComponent<engine::CanvasGroup>();
        if (engine::Button* button = _fields.nextLevelButton->GetButton()) {
            button->AddClickListener([this] { OnClickNextLevelButton(); });
        }
    }
    if (_fields.clearLevelText) {
        const SaveDataManager* saves = SaveDataManager::Instance();
        const int64_t level = int64_t{saves ? saves->Data().ClearCount : 0} + 1;
        _fields.clearLevelText->SetText("LEVEL" + std::to_string(level));
    }
}

void TemplateResultWindowHandler::Start() {
    if (_fields.headerImageRect) {
        RaiseHeader(*_fields.headerImageRect);
    }
    if (_fields.titleImage) {
        _fields.titleImage->GetTransform().SetLocalScale(engine::Vec3{0.0f});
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
        _progress.CountPickedCoin();
    } else if (eventType == GameEventType::LevelClear) {
        LevelClear();
    }
}

void TemplateResultWindowHandler::LevelClear() {
    // The ad-creative end pays no multiplier: the coins go with the clear as they were collected.
    SaveDataManager* saves = SaveDataManager::Instance();
    _progress.ClearLevel(saves);
    _progress.PayPickedCoins(saves);
}

void TemplateResultWindowHandler::WindowWillAppear() {
    StartRoutine(Appear());
}

engine::Routine TemplateResultWindowHandler::Appear() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    if (_fields.headerImageRect) {
        DropHeader(tweens, *_fields.headerImageRect);
    }
    co_await engine::WaitForSeconds{PauseAfterDrop};

    if (_fields.titleImage) {
        tweens.Scale(_fields.titleImage->GetTransform(), 1.0f, TitleScaleSeconds)
            .SetEase(engine::Ease::OutBack);
    }
    if (_titleImageCanvasGroup) {
        tweens.Fade(*_titleImageCanvasGroup, 1.0f, TitleFadeSeconds).SetEase(engine::Ease::Linear);
    }
    for (const auto& confetti : _fields.confettiEffects) {
        if (confetti) {
            confetti->Play();
        }
    }
    if (_nextLevelButtonCanvasGroup) {
        engine::Ref<RoundedButton> button = _fields.nextLevelButton;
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
