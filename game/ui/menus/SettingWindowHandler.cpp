#include "game/ui/menus/SettingWindowHandler.h"

#include <utility>

#include "engine/platform/Logger.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/DevelopmentBuild.h"
#include "game/frame/GameManager.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SystemEventType.h"
#include "game/frame/WindowType.h"
#include "game/ui/menus/FindWindowManager.h"
#include "game/ui/menus/WindowManager.h"

namespace game {

SettingWindowHandler::SettingWindowHandler(Fields fields) : _fields(std::move(fields)) {}

void SettingWindowHandler::Awake() {
    SetPopupScale(0.0f);
    RefreshSwitches();
    const auto bind = [this](const engine::Ref<engine::Button>& button,
                             void (SettingWindowHandler::*click)()) {
        if (button) {
            button->AddClickListener([this, click] { (this->*click)(); });
        }
    };
    bind(_fields.vibrationButton, &SettingWindowHandler::OnClickVibrationButton);
    bind(_fields.soundButton, &SettingWindowHandler::OnClickSoundButton);
    bind(_fields.privacyButton, &SettingWindowHandler::OnClickGDPRButton);
    bind(_fields.debugCommandLeft, &SettingWindowHandler::OnClickDebugCommandLeft);
    bind(_fields.debugCommandRight, &SettingWindowHandler::OnClickDebugCommandRight);
    bind(_fields.closeButton, &SettingWindowHandler::OnClickCloseButton);

    if (!_fields.privacyButton) {
        return;
    }
    // Hidden until the service answers, so that no one opens settings that do not apply.
    _fields.privacyButton->GetSceneObject().SetActive(false);
    if (engine::Services* services = engine::Services::Current()) {
        // The answer comes in a later frame and may find the window gone with its scene.
        services->Consent().IsConsentApplicable([button = _fields.privacyButton](bool applies) {
            if (engine::Button* privacy = button.Get()) {
                privacy->GetSceneObject().SetActive(applies);
            }
        });
    }
}

void SettingWindowHandler::RefreshSwitches() {
    const SaveDataManager* saves = SaveDataManager::Instance();
    if (!saves) {
        return;
    }
    const auto show = [this](engine::Image* image, bool on) {
        if (image) {
            image->SetSprite(on ? _fields.switchSpriteOn : _fields.switchSpriteOff);
        }
    };
    show(_fields.vibrationEnabledSwitch.Get(), saves->Data().HapticEnabled);
    show(_fields.soundEnabledSwitch.Get(), saves->Data().SoundsEnabled);
}

void SettingWindowHandler::StoreSwitches() {
    // A failed write is kept and reported by the manager; the switch still holds for this run.
    SaveDataManager::Instance()->Save();
}

void SettingWindowHandler::OnClickVibrationButton() {
    if (SaveDataManager* saves = SaveDataManager::Instance()) {
        saves->Data().HapticEnabled = !saves->Data().HapticEnabled;
        StoreSwitches();
    }
    RefreshSwitches();
}

void SettingWindowHandler::OnClickSoundButton() {
    if (SaveDataManager* saves = SaveDataManager::Instance()) {
        saves->Data().SoundsEnabled = !saves->Data().SoundsEnabled;
        StoreSwitches();
    }
    RefreshSwitches();
}

void SettingWindowHandler::OnClickGDPRButton() {
    if (engine::Services* services = engine::Services::Current()) {
        services->Consent().OpenConsentSettings();
    }
}

void SettingWindowHandler::OnClickDebugCommandLeft() {
    if (DevelopmentBuild::IsOn()) {
        ++_leftCommandCount;
    }
}

void SettingWindowHandler::OnClickDebugCommandRight() {
    if (DevelopmentBuild::IsOn()) {
        ++_rightCommandCount;
    }
}

void SettingWindowHandler::OnClickCloseButton() {
    if (WindowManager* manager = FindWindowManager(GetSceneObject())) {
        manager->SetWindowVisible(WindowType::Setting, false, HideSeconds, 0.0f);
    }
    engine::Services* services = engine::Services::Current();
    if (!GameManager::IsRuntimeDebugEnabled() && services && !services->IsChineseMarketBuild()) {
        services->CrossPromotion().Show();
    }
}

void SettingWindowHandler::WindowWillAppear() {
    if (engine::RectTransform* popup = _fields.popupBase.Get()) {
        GetRuntime().Tweens().Scale(popup->GetTransform(), 1.0f, PopupSeconds).SetEase(engine::Ease::OutBack);
    }
}

void SettingWindowHandler::WindowWillDisappear() {
    if (_leftCommandCount == DebugAccessCount && _rightCommandCount == DebugAccessCount) {
        InGameEvents::Trigger(SystemEventType::RuntimeDebugEnabled);
        engine::Logger::Info("Enabled Runtime Debug");
    }
    _leftCommandCount = 0;
    _rightCommandCount = 0;
}

void SettingWindowHandler::WindowDidDisappear() {
    SetPopupScale(0.0f);
}

void SettingWindowHandler::SetPopupScale(float scale) {
    if (engine::RectTransform* popup = _fields.popupBase.Get()) {
        // A scale-in still running when the window is gone would leave the panel up for next time.
        GetRuntime().Tweens().KillTweensOf(&popup->GetTransform());
        popup->GetTransform().SetLocalScale(engine::Vec3{scale});
    }
}

}  // namespace game
