#include "game/ui/play/FailedWindowHandler.h"

#include <string>
#include <utility>

#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/frame/AdsEventType.h"
#include "game/frame/DevelopmentBuild.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "game/kit/Term.h"
#include "game/ui/menus/FindWindowManager.h"

namespace game {
namespace {

bool IsRewardedVideoAvailable() {
    engine::Services* services = engine::Services::Current();
    return services && services->Adverts().IsRewardedVideoAvailable();
}

}  // namespace

FailedWindowHandler::FailedWindowHandler(Fields fields) : _fields(std::move(fields)) {}

void FailedWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
    if (_fields.reviveButton) {
        _fields.reviveButton->SetInteractable(IsRewardedVideoAvailable());
        _fields.reviveButton->GetSceneObject().SetActive(false);
        if (engine::Button* button = _fields.reviveButton->GetButton()) {
            button->AddClickListener([this] { OnClickReviveButton(); });
        }
    }
    if (_fields.debugReviveButton) {
        // Debug tooling: there in development builds and once run-time debugging is on.
        _fields.debugReviveButton->SetActive(DevelopmentBuild::IsOn() ||
                                             GameManager::IsRuntimeDebugEnabled());
        if (auto* button = _fields.debugReviveButton->GetComponent<engine::Button>()) {
            button->AddClickListener([this] { OnClickDebugReviveButton(); });
        }
    }
}

void FailedWindowHandler::Start() {
    if (_fields.levelText) {
        const SaveDataManager* saves = SaveDataManager::Instance();
        const int64_t level = int64_t{saves ? saves->Data().ClearCount : 0} + 1;
        _fields.levelText->SetText(kit::Term("Generic/Level") + " " + std::to_string(level));
    }
    if (engine::RectTransform* title = _fields.titleText.Get()) {
        _titleTextDefaultAnchorPosY = title->AnchoredPosition().y;
        title->SetAnchoredPosition({title->AnchoredPosition().x, TitleStartY});
    }
}

void FailedWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void FailedWindowHandler::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::PlayerDeath) {
        ++FailedCount;
    }
}

void FailedWindowHandler::OnTriggerEvent(AdsEventType eventType) {
    if (eventType != AdsEventType::RewardedAdAvailable && eventType != AdsEventType::RewardedAdUnavailable) {
        return;
    }
    if (_fields.reviveButton) {
        _fields.reviveButton->SetInteractable(IsRewardedVideoAvailable());
    }
}

void FailedWindowHandler::WindowWillAppear() {
    if (engine::RectTransform* title = _fields.titleText.Get()) {
        const float endY = _titleTextDefaultAnchorPosY;
        GetRuntime()
            .Tweens()
            .To<float>([title] { return title->AnchoredPosition().y; },
                       [title](const float& y) {
                           title->SetAnchoredPosition({title->AnchoredPosition().x, y});
                       },
                       endY, TitleDropSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetTarget(*title);
    }
    if (FailedCount > FailuresBeforeInterstitial) {
        if (engine::Services* services = engine::Services::Current()) {
            services->Adverts().ShowInterstitial([] { FailedCount = 0; });
        }
    }
    if (!_alreadyRevived && _fields.reviveButton) {
        _fields.reviveButton->GetSceneObject().SetActive(true);
        _fields.reviveButton->StartAnimation();
    }
}

void FailedWindowHandler::WindowDidDisappear() {
    if (_fields.reviveButton) {
        _fields.reviveButton->StopAnimation();
        _fields.reviveButton->GetSceneObject().SetActive(false);
    }
}

void FailedWindowHandler::OnClickReviveButton() {
    if (_isWatchingVideo || !IsRewardedVideoAvailable()) {
        return;
    }
    engine::Services* services = engine::Services::Current();
    if (!services) {
        return;
    }
    _isWatchingVideo = true;
    engine::Ref<FailedWindowHandler> self(this);
    services->Adverts().ShowRewardedVideo([self](bool watched) {
        if (FailedWindowHandler* window = self.Get()) {
            window->OnWatchedReviveRV(watched);
        }
    });
}

void FailedWindowHandler::OnWatchedReviveRV(bool isComplete) {
    _isWatchingVideo = false;
    if (_fields.reviveButton) {
        _fields.reviveButton->SetInteractable(false);
    }
    if (!isComplete) {
        return;
    }
    _alreadyRevived = true;
    ReturnToPlay();
}

void FailedWindowHandler::OnClickDebugReviveButton() {
    ReturnToPlay();
}

void FailedWindowHandler::ReturnToPlay() {
    if (WindowManager* manager = FindWindowManager(GetSceneObject())) {
        manager->SetWindowVisible(WindowType::Failed, false, 0.0f, 0.0f);
        manager->SetWindowVisible(WindowType::Playing, true, 0.0f, 0.0f);
    }
    InGameEvents::Trigger(GameEventType::NeedsRevive);
}

void FailedWindowHandler::OnClickRetryButton() {
    GameManager::ReloadMainScene();
}

}  // namespace game
