#include "game/course/PlateSkinModel.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/course/BarbellBarSkinSwitcher.h"
#include "game/course/BarbellSkinTemplates.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SceneObjectExtensions.h"

namespace game {

void PlateSkinModel::Awake() {
    InGameEvents::Subscribe(this);
    LoadSkin();
}

void PlateSkinModel::OnDestroy() {
    InGameEvents::Dispose(this);
}

void PlateSkinModel::LoadSkin() {
    if (!Wear(BarbellBarSkinSwitcher::SavedRarity(), BarbellBarSkinSwitcher::SavedIndex())) {
        Wear(SkinRarity::Common, 0);
    }
}

void PlateSkinModel::SetSkin(SkinRarity rarity, int32_t index) {
    Wear(rarity, index);
}

bool PlateSkinModel::Wear(SkinRarity rarity, int32_t index) {
    if (_worn == std::pair{rarity, index}) {
        return true;
    }
    TakeOffModel();
    engine::Runtime::BuildScope scope(GetRuntime());
    if (!BuildBarbellSkinModel(GetSceneObject(), BarbellSkinPart::Plate, rarity, index)) {
        return false;
    }
    // On the holder's layer, as a model built with it would be (the preview stage films its
    // plates on a layer of their own).
    SceneObjectExtensions::SetLayerRecursively(GetSceneObject(), GetSceneObject().Layer());
    _worn = {rarity, index};
    return true;
}

void PlateSkinModel::TakeOffModel() {
    _worn.reset();
    engine::Transform& models = GetTransform();
    while (models.ChildCount() > 0) {
        engine::SceneObject& group = models.GetChild(0).GetSceneObject();
        // Out of the holder and out of sight at once; the object itself goes at the end of the frame.
        group.SetActive(false);
        group.GetTransform().SetParent(nullptr);
        GetRuntime().Destroy(group);
    }
}

void PlateSkinModel::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::BarbellSkinChanged) {
        LoadSkin();
    }
}

}  // namespace game
