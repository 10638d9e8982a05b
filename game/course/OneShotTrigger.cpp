#include "game/course/OneShotTrigger.h"

#include "engine/scene/SceneObject.h"
#include "game/frame/LayerNo.h"

namespace game {

void OneShotTrigger::Awake() {
    _collider = GetComponent<engine::Collider>();
}

void OneShotTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetSceneObject().Layer() == LayerNo::PLAYER && _collider) {
        _collider->SetEnabled(false);
    }
}

}  // namespace game
