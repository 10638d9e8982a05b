#include "game/course/WeightPlate.h"

#include "engine/scene/SceneObject.h"
#include "game/course/BarbellBarSkinSwitcher.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SkinModels.h"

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

void WeightPlate::LoadSkin() {
    if (_models) {
        BarbellBarSkinSwitcher::ShowSavedSkinModel(*_models);
    }
}

void WeightPlate::SetSkin(SkinRarity rarity, int32_t index) {
    if (_models) {
        ShowSkinModel(*_models, rarity, index);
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
