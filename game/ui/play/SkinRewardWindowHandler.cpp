#include "game/ui/play/SkinRewardWindowHandler.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Services.h"
#include "game/frame/GameManager.h"
#include "game/frame/SaveData.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SkinUnlocks.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

SaveData* Save() {
    SaveDataManager* saves = SaveDataManager::Instance();
    return saves ? &saves->Data() : nullptr;
}

}  // namespace

void SkinRewardWindowHandler::Awake() {
    if (engine::SceneObject* stage = GetRuntime().FindWithTag(TagName::SKIN_DISPLAY)) {
        _skinDisplay = stage->GetComponent<SkinDisplay>();
    }
    if (_fields.useButton) {
        _fields.useButton->AddClickListener([this] { OnClickUseButton(); });
    }
    if (_fields.notUseButton) {
        _fields.notUseButton->AddClickListener([this] { OnClickNotUseButton(); });
    }
}

void SkinRewardWindowHandler::OnDestroy() {
    ShouldShowFSAd = true;
}

void SkinRewardWindowHandler::WindowWillAppear() {
    if (const SaveData* data = Save(); _skinDisplay && data) {
        _skinDisplay->PresentBarbell(_fields.skinDisplayRawImage.Get(),
                                     data->NextBarbellSkinRarityInGiftProgress,
                                     data->NextBarbellSkinIndexInGiftProgress);
    }
}

void SkinRewardWindowHandler::WindowDidAppear() {
    for (const engine::Ref<ConfettiRain>& confetti : _fields.confettiEffects) {
        if (confetti) {
            confetti->Play();
        }
    }
}

void SkinRewardWindowHandler::WindowDidDisappear() {
    // Nobody sees the stage once the window is gone.
    if (_skinDisplay) {
        _skinDisplay->SetRender(false);
    }
}

void SkinRewardWindowHandler::OnClickUseButton() {
    if (_isAnswered) {
        return;
    }
    // No event: the next level dresses everything from the save data.
    if (SaveData* data = Save()) {
        WearGiftSkin(*data);
    }
    ShowInterstitial();
}

void SkinRewardWindowHandler::OnClickNotUseButton() {
    if (_isAnswered) {
        return;
    }
    ShowInterstitial();
}

void SkinRewardWindowHandler::ShowInterstitial() {
    if (_isAnswered) {
        return;
    }
    _isAnswered = true;
    engine::Services* services = engine::Services::Current();
    if (!ShouldShowFSAd || !services) {
        GameManager::ReloadMainScene();
        return;
    }
    // The reload does not depend on this window still being there: the service calls back once.
    services->Adverts().ShowInterstitial([] { GameManager::ReloadMainScene(); });
}

}  // namespace game
