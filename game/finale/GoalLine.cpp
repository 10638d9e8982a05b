#include "game/finale/GoalLine.h"

#include "engine/scene/SceneObject.h"
#include "game/frame/LayerNo.h"

namespace game {

void GoalLine::Awake() {
    _collider = GetComponent<engine::BoxCollider>();
}

void GoalLine::OnTriggerEnter(engine::Collider& other) {
    // Off at the first touch of the player: its other colliders reach the line a step later and
    // must not start the finale again.
    if (other.GetSceneObject().Layer() == LayerNo::PLAYER && _collider) {
        _collider->SetEnabled(false);
    }
}

}  // namespace game
