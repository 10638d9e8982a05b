#include "game/ui/menus/HomeWindowHandler.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

#include "engine/services/Services.h"
#include "game/device/InputManager.h"
#include "game/frame/AdsEventType.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LevelManager.h"
#include "game/frame/SaveDataManager.h"
#include "game/kit/Term.h"
#include "game/ui/menus/FindWindowManager.h"
#include "game/ui/play/widgets/MoveNavigationHorizontalSwipe.h"
#include "game/ui/play/widgets/MoveNavigationJoystick.h"
#include "game/ui/play/widgets/RoundedButton.h"
#include "game/ui/play/widgets/StoredCoinArea.h"

namespace game {

HomeWindowHandler::HomeWindowHandler(Fields fields) : _fields(std::move(fields)) {}

void HomeWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
    SetStartRVButtonState(IsRewardedVideoAvailable());
    if (engine::Button* button = _fields.startRVButton ? _fields.startRVButton->GetButton() : nullptr) {
        button->AddClickListener([this] { OnClickMaxWeightButton(); });
    }
    if (_fields.skinShopButton) {
        _fields.skinShopButton->AddClickListener([this] { OnClickSkinShopButton(); });
    }
    if (_fields.leaderboardButton) {
        _fields.leaderboardButton->AddClickListener([this] { OnClickLeaderboardButton(); });
    }
    if (_fields.settingButton) {
        _fields.settingButton->AddClickListener([this] { OnClickSettingButton(); });
    }
    const SaveDataManager* saves = SaveDataManager::Instance();
    const int32_t clearCount = saves ? saves->Data().ClearCount : 0;
    if (clearCount == 0) {
        for (const engine::Ref<engine::SceneObject>& object : _fields.hideObjectsInLevel1) {
            if (object) {
                object->SetActive(false);
            }
        }
    }
    ShowSteeringHint(clearCount == 0);
    if (_fields.levelText) {
        _fields.levelText->SetText(fmt::format("{} {}", kit::Term("Generic/Level"), int64_t{clearCount} + 1));
    }
}

void HomeWindowHandler::Start() {
    if (_fields.startRVButton) {
        _fields.startRVButton->StartAnimation();
    }
}

void HomeWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void HomeWindowHandler::Update() {
    const InputManager* input = InputManager::Instance();
    if (!LevelManager::LevelStarted() && LevelManager::PlayerSpawned() && input &&
        input->PressedExceptGui()) {
        OnClickStartButton();
    }
}

void HomeWindowHandler::OnClickStartButton() {
    if (_fields.horizontalFingerAnimation) {
        _fields.horizontalFingerAnimation->Rewind();
    }
    if (_fields.joystickFingerAnimation) {
        _fields.joystickFingerAnimation->Rewind();
    }
    InGameEvents::Trigger(GameEventType::LevelStart);
}

void HomeWindowHandler::ShowSteeringHint(bool isFirstLevel) {
    // Without a thumb pad the track stays for everyone.
    if (!_fields.joystickFingerAnimation) {
        return;
    }
    _fields.joystickFingerAnimation->GetSceneObject().SetActive(!isFirstLevel);
    if (_fields.horizontalFingerAnimation) {
        _fields.horizontalFingerAnimation->GetSceneObject().SetActive(isFirstLevel);
    }
}

void HomeWindowHandler::OnClickSettingButton() {
    if (WindowManager* manager = FindWindowManager(GetSceneObject())) {
        manager->SetWindowVisible(WindowType::Setting, true, SettingFadeSeconds, 0.0f);
    }
    if (engine::Services* services = engine::Services::Current()) {
        services->CrossPromotion().Hide();
    }
}

void HomeWindowHandler::OnClickSkinShopButton() {
    if (WindowManager* manager = FindWindowManager(GetSceneObject())) {
        manager->SetWindowVisible(WindowType::SkinShop, true, 0.0f, 0.0f);
        manager->SetWindowVisible(WindowType::Home, false, 0.0f, 0.0f);
        manager->SetWindowVisible(WindowType::Playing, false, 0.0f, 0.0f);
    }
    if (engine::Services* services = engine::Services::Current()) {
        services->CrossPromotion().Hide();
    }
}

void HomeWindowHandler::OnClickLeaderboardButton() {
    if (WindowManager* manager = FindWindowManager(GetSceneObject())) {
        manager->SetWindowVisible(WindowType::Leaderboard, true, LeaderboardFade, 0.0f);
    }
}

bool HomeWindowHandler::IsRewardedVideoAvailable() {
    engine::Services* services = engine::Services::Current();
    return services && services->Adverts().IsRewardedVideoAvailable();
}

void HomeWindowHandler::OnClickMaxWeightButton() {
    engine::Services* services = engine::Services::Current();
    if (_isMaxWeightOfferUsed || !services || !services->Adverts().IsRewardedVideoAvailable()) {
        return;
    }
    // The video may still be up when the scene is reloaded; the answer then finds nobody.
    services->Adverts().ShowRewardedVideo([self = engine::Ref<HomeWindowHandler>(this)](bool watched) {
        if (HomeWindowHandler* handler = self.Get()) {
            handler->OnWatchedMaxWeightRV(watched);
        }
    });
}

void HomeWindowHandler::OnWatchedMaxWeightRV(bool isComplete) {
    SetStartRVButtonState(false);
    if (isComplete) {
        _isMaxWeightOfferUsed = true;
        InGameEvents::Trigger(GameEventType::MaxWeightRVCompleted);
    }
}

void HomeWindowHandler::SetStartRVButtonState(bool interactable) {
    if (engine::CanvasGroup* group = _fields.startRVCanvasGroup.Get()) {
        group->SetAlpha(interactable ? 1.0f : GreyedOfferAlpha);
        group->SetInteractable(interactable);
    }
}

void HomeWindowHandler::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::DefaultWeightUpgraded ||
        eventType == GameEventType::HorizontalMoveSpeedUpgraded) {
        if (_fields.storedCoinArea) {
            _fields.storedCoinArea->Refresh();
        }
    }
}

void HomeWindowHandler::OnTriggerEvent(AdsEventType eventType) {
    if (eventType == AdsEventType::RewardedAdAvailable || eventType == AdsEventType::RewardedAdUnavailable) {
        SetStartRVButtonState(!_isMaxWeightOfferUsed && IsRewardedVideoAvailable());
    }
}

}  // namespace game
