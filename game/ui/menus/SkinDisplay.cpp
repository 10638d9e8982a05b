#include "game/ui/menus/SkinDisplay.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RawImage.h"
#include "game/course/BarbellBarSkinSwitcher.h"
#include "game/course/WeightPlate.h"
#include "game/frame/SkinModels.h"

namespace game {
namespace {

// No catalogue has this index, so showing it hides every model.
constexpr int32_t NoModel = -1;

}  // namespace

void SkinDisplay::Awake() {
    _renderCamera = GetSceneObject().GetComponentInChildren<engine::Camera>(/*includeInactive=*/true);
    _renderTexture = engine::RenderTexture::Create(TextureSize, TextureSize, TextureDepthBits);
    if (_renderCamera) {
        _renderCamera->SetTargetTexture(_renderTexture);
    }
    if (_fields.barbellRoot) {
        engine::SceneObject& barbell = _fields.barbellRoot->GetSceneObject();
        _barbellBarSwitcher =
            barbell.GetComponentInChildren<BarbellBarSkinSwitcher>(/*includeInactive=*/true);
        for (WeightPlate* plate : barbell.GetComponentsInChildren<WeightPlate>(/*includeInactive=*/true)) {
            _weightPlates.emplace_back(plate);
        }
    }
    StartModelRotation(SkinType::Barbell);
}

void SkinDisplay::ShowSkin(SkinType skinType, SkinRarity skinRarity, int32_t skinIndex) {
    if (skinType == SkinType::Char) {
        if (_fields.charModels) {
            ShowSkinModel(*_fields.charModels, skinRarity, skinIndex);
        }
        return;
    }
    if (_barbellBarSwitcher) {
        _barbellBarSwitcher->SetSkin(skinRarity, skinIndex);
    }
    for (const engine::Ref<WeightPlate>& plate : _weightPlates) {
        if (plate) {
            plate->SetSkin(skinRarity, skinIndex);
        }
    }
}

void SkinDisplay::SetRender(bool isEnabled) {
    if (_renderCamera) {
        _renderCamera->SetEnabled(isEnabled);
    }
}

void SkinDisplay::StartModelRotation(SkinType skinType) {
    engine::Tween& turn = TurnOf(skinType);
    const engine::Ref<engine::Transform> root =
        skinType == SkinType::Char ? _fields.charModels : _fields.barbellRoot;
    if (turn.IsActive() || !root) {
        return;
    }
    const engine::Vec3 start = root->EulerAngles();
    turn = GetRuntime()
               .Tweens()
               .Rotate(*root, start + engine::Vec3{0.0f, 360.0f, 0.0f}, TurnSeconds,
                       engine::RotateMode::FullTurn)
               .SetEase(engine::Ease::Linear)
               .SetLoops(-1, engine::LoopType::Restart);
}

void SkinDisplay::StopModelRotation(SkinType skinType) {
    engine::Tween& turn = TurnOf(skinType);
    if (!turn.IsActive()) {
        return;
    }
    turn.Rewind();
    turn.Kill();
    turn = {};
}

void SkinDisplay::HideAllSkins(SkinType skinType) {
    ShowSkin(skinType, SkinRarity::Common, NoModel);
}

void SkinDisplay::PresentBarbell(engine::RawImage* image, SkinRarity skinRarity, int32_t skinIndex) {
    if (image) {
        image->SetTextureId(_renderTexture->TextureId());
    }
    // A figure another window left on the stage would stand in the picture.
    HideAllSkins(SkinType::Char);
    ShowSkin(SkinType::Barbell, skinRarity, skinIndex);
    SetRender(true);
}

void SkinDisplay::SetFocus(SkinType skinType, float /*cameraTransitionDuration*/) {
    StartModelRotation(skinType);
}

engine::Tween& SkinDisplay::TurnOf(SkinType skinType) {
    return skinType == SkinType::Char ? _charModelRotateTween : _barbellModelRotateTween;
}

}  // namespace game
