#include "game/ui/play/SkinProgressWindowHandler.h"

#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveData.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SkinUnlocks.h"
#include "game/frame/TagName.h"
#include "game/kit/Term.h"
#include "game/ui/menus/WindowFader.h"

namespace game {
namespace {

SaveData* Save() {
    SaveDataManager* saves = SaveDataManager::Instance();
    return saves ? &saves->Data() : nullptr;
}

const SkinSetting* Skins() {
    const GameSetting* settings = GameSetting::Instance();
    return settings ? settings->Skin() : nullptr;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

template <typename Part>
void SetShown(const engine::Ref<Part>& part, bool shown) {
    if (part) {
        part->GetSceneObject().SetActive(shown);
    }
}

void ShowCrossPromotion() {
    engine::Services* services = engine::Services::Current();
    if (services && !services->IsChineseMarketBuild()) {
        services->CrossPromotion().Show();
    }
}

}  // namespace

void SkinProgressWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
    const SaveData* data = Save();
    _progress.BeginGift(data ? *data : SaveData{}, Skins());
    SetProgress(_progress.FromSkinProgressValue());
    SetActive(_fields.rewardUIGroup, false);
    SetActive(_fields.nonRewardUIGroup, false);
    if (engine::SceneObject* stage = GetRuntime().FindWithTag(TagName::SKIN_DISPLAY)) {
        _skinDisplay = stage->GetComponent<SkinDisplay>();
    }
    SetShown(_fields.skinDisplayRawImage, false);
    SetShown(_fields.radialImage, false);

    if (_fields.useButton) {
        _fields.useButton->AddClickListener([this] { OnClickUseButton(); });
    }
    if (_fields.notUseButton) {
        _fields.notUseButton->AddClickListener([this] { OnClickNotUseButton(); });
    }
    if (_fields.continueButton) {
        _fields.continueButton->AddClickListener([this] { OnClickContinueButton(); });
    }
}

void SkinProgressWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void SkinProgressWindowHandler::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::LevelClear) {
        _isLevelCleared = true;
    }
}

void SkinProgressWindowHandler::SetProgress(int32_t percent) {
    if (_fields.progressText) {
        _fields.progressText->SetText(std::to_string(percent) + "%");
    }
    if (_fields.progressImage) {
        _fields.progressImage->SetFillAmount(static_cast<float>(percent) / 100.0f);
    }
}

void SkinProgressWindowHandler::WindowWillAppear() {
    SaveData* data = Save();
    if (!_isLevelCleared || !data) {
        // Nothing was cleared to count: the bar as it stands, and the way on.
        SetActive(_fields.nonRewardUIGroup, true);
        return;
    }
    _progress.AdvanceGift(*data, Skins());
    _isCounting = _progress.ExistsUnlockableSkin();
    if (!_isCounting) {
        // Every gift skin is owned: no bar, but the player still needs the way on.
        SetActive(_fields.progressRoot, false);
        SetActive(_fields.nonRewardUIGroup, true);
    }
}

void SkinProgressWindowHandler::WindowDidAppear() {
    if (!_isCounting) {
        return;
    }
    _isCounting = false;
    const int32_t from = _progress.FromSkinProgressValue();
    const int32_t to = _progress.ToSkinProgressValue();
    RunDelayed(ProgressDelay, [this, from, to] {
        GetRuntime()
            .Tweens()
            .To<int>([from] { return from; }, [this](const int& percent) { SetProgress(percent); }, to,
                     ProgressSeconds)
            .SetEase(engine::Ease::OutCubic)
            .SetTarget(*this)
            .OnComplete([this, to] {
                if (to == 100) {
                    PresentReward();
                } else {
                    SetActive(_fields.nonRewardUIGroup, true);
                }
            });
    });
}

void SkinProgressWindowHandler::PresentReward() {
    if (_fields.progressText) {
        _fields.progressText->SetText(kit::Term("Generic/Unlocked") + "!");
    }
    SetActive(_fields.rewardUIGroup, true);
    SetActive(_fields.progressRoot, false);
    for (const engine::Ref<ConfettiRain>& confetti : _fields.confettiEffects) {
        if (confetti) {
            confetti->Play();
        }
    }
    if (_fields.radialImage) {
        SetShown(_fields.radialImage, true);
        _glowTurn = GetRuntime()
                        .Tweens()
                        .LocalRotate(_fields.radialImage->GetTransform(), {0.0f, 0.0f, 360.0f},
                                     GlowTurnSeconds, engine::RotateMode::FullTurn)
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1, engine::LoopType::Restart);
    }
    if (const SaveData* data = Save(); _skinDisplay && data) {
        SetShown(_fields.skinDisplayRawImage, true);
        _skinDisplay->PresentBarbell(_fields.skinDisplayRawImage.Get(),
                                     data->NextBarbellSkinRarityInGiftProgress,
                                     data->NextBarbellSkinIndexInGiftProgress);
    }
}

void SkinProgressWindowHandler::OnClickUseButton() {
    if (_isAnswered) {
        return;
    }
    SaveData* data = Save();
    if (data && WearGiftSkin(*data)) {
        InGameEvents::Trigger(GameEventType::BarbellSkinChanged);
    }
    ShowCrossPromotion();
    MoveOn();
}

void SkinProgressWindowHandler::OnClickNotUseButton() {
    if (_isAnswered) {
        return;
    }
    ShowCrossPromotion();
    MoveOn();
}

void SkinProgressWindowHandler::OnClickContinueButton() {
    OnClickNotUseButton();
}

void SkinProgressWindowHandler::HideWindow() {
    ShowCrossPromotion();
    Close();
}

void SkinProgressWindowHandler::Close() {
    if (_skinDisplay) {
        _skinDisplay->SetRender(false);
    }
    _glowTurn.Kill();
    WindowFader(/*switchesCanvas=*/true).Fade(GetSceneObject(), false, HideSeconds, 0.0f);
}

void SkinProgressWindowHandler::MoveOn() {
    _isAnswered = true;
    if (_isLevelCleared) {
        GameManager::ReloadMainScene();
    } else {
        Close();
    }
}

}  // namespace game
