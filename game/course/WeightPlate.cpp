#include "game/course/WeightPlate.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/course/BarbellBarSkinSwitcher.h"
#include "game/course/BarbellSkinTemplates.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/SceneObjectExtensions.h"

namespace game {

void WeightPlate::Awake() {
    InGameEvents::Subscribe(this);
    _rb = GetComponent<engine::RigidBody>();
    _collider = GetComponent<engine::Collider>();
    LoadSkin();
}

void WeightPlate::OnDestroy() {
    InGameEvents::Dispose(this);
}

void WeightPlate::OnTriggerExit(engine::Collider& other) {
    if (other.GetSceneObject().Layer() != LayerNo::DEAD_ZONE || !_rb || _rb->IsKinematic() ||
        GetTransform().Parent()) {
        return;
    }
    // Out of the zone and below its middle: it has fallen through, and nothing below catches it.
    if (GetTransform().Position().y < other.GetTransform().TransformPoint(other.Center()).y) {
        GetSceneObject().SetActive(false);
    }
}

void WeightPlate::LoadSkin() {
    if (!Wear(BarbellBarSkinSwitcher::SavedRarity(), BarbellBarSkinSwitcher::SavedIndex())) {
        Wear(SkinRarity::Common, 0);
    }
}

void WeightPlate::SetSkin(SkinRarity rarity, int32_t index) {
    Wear(rarity, index);
}

bool WeightPlate::Wear(SkinRarity rarity, int32_t index) {
    if (!_models) {
        return false;
    }
    if (_worn == std::pair{rarity, index}) {
        return true;
    }
    TakeOffModel();
    engine::Runtime::BuildScope scope(GetRuntime());
    if (!BuildBarbellSkinModel(_models->GetSceneObject(), BarbellSkinPart::Plate, rarity, index)) {
        return false;
    }
    // On the layer of the plate's models, as a model built with the plate would be (the preview
    // stage films its plates on a layer of their own).
    SceneObjectExtensions::SetLayerRecursively(_models->GetSceneObject(), _models->GetSceneObject().Layer());
    _worn = {rarity, index};
    return true;
}

void WeightPlate::TakeOffModel() {
    _worn.reset();
    while (_models->ChildCount() > 0) {
        engine::SceneObject& group = _models->GetChild(0).GetSceneObject();
        // Out of the plate and out of sight at once; the object itself goes at the end of the frame.
        group.SetActive(false);
        group.GetTransform().SetParent(nullptr);
        GetRuntime().Destroy(group);
    }
}

void WeightPlate::SetKinematic(bool isKinematic) {
    if (!_rb) {
        return;
    }
    _rb->SetKinematic(isKinematic);
    if (_collider) {
        _collider->SetTrigger(isKinematic);
    }
}

void WeightPlate::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::BarbellSkinChanged) {
        LoadSkin();
    }
}

}  // namespace game
