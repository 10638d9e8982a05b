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
    const SaveData* data = Save();
    if (!_skinDisplay || !data) {
        return;
    }
    if (_fields.skinDisplayRawImage) {
        _fields.skinDisplayRawImage->SetTextureId(_skinDisplay->RenderTexture()->TextureId());
    }
    // The window presents a barbell: a figure another window left on the stage would stand in it.
    _skinDisplay->HideAllSkins(SkinType::Char);
    _skinDisplay->ShowSkin(SkinType::Barbell, data->NextBarbellSkinRarityInGiftProgress,
                           data->NextBarbellSkinIndexInGiftProgress);
    _skinDisplay->SetRender(true);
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
    // Only a skin the player owns can be worn: the window may be up before the bar is full.
    SaveData* data = Save();
    if (data && OwnsSkin(*data, SkinType::Barbell, data->NextBarbellSkinRarityInGiftProgress,
                         data->NextBarbellSkinIndexInGiftProgress)) {
        data->CurrentBarbellSkinRarity = data->NextBarbellSkinRarityInGiftProgress;
        data->CurrentBarbellSkinIndex = data->NextBarbellSkinIndexInGiftProgress;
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
