#include "game/course/WeightPlate.h"

#include "engine/scene/SceneObject.h"
#include "game/frame/LayerNo.h"

namespace game {

void WeightPlate::Awake() {
    _rb = GetComponent<engine::RigidBody>();
    _collider = GetComponent<engine::Collider>();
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
    if (_model) {
        _model->LoadSkin();
    }
}

void WeightPlate::SetSkin(SkinRarity rarity, int32_t index) {
    if (_model) {
        _model->SetSkin(rarity, index);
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

}  // namespace game
