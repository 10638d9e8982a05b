/*
 * Prepares a breakable wall and runs its break-up. Awake sets the sign text and the visible model,
 * then gathers the chips and box colliders that the break-up works on later. OnCollided and
 * DestroyWall are separate, because a character can hit the wall without breaking it; neither
 * calls the other. DestroyWall clears the way at once and leaves the chips to a routine.
 */
#include "game/course/DestructibleWall.h"

#include <algorithm>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "game/frame/LayerNo.h"

namespace game {

DestructibleWall::DestructibleWall(Fields fields)
    : _requiredPlateCount(std::max(fields.requiredPlateCount, 0)),
      _playerTrigger(std::move(fields.playerTrigger)),
      _wallCollider(std::move(fields.wallCollider)),
      _countText(std::move(fields.countText)),
      _weakWallModel(std::move(fields.weakWallModel)),
      _normalWallModel(std::move(fields.normalWallModel)),
      _solidWallModel(std::move(fields.solidWallModel)),
      _wallType(fields.wallType) {}

void DestructibleWall::Awake() {
    // Debris flies ahead of a runner who has just paid for the way through; it must not trip it.
    GetRuntime().Physics().SetLayerCollision(LayerNo::DESTRUCTIBLE_WALL_CHIP, LayerNo::PLAYER, false);
    if (_countText) {
        _countText->SetText(std::to_string(_requiredPlateCount));
    }
    SelectModel();
    // After the look is chosen, so that only the chips of the model that shows are taken.
    const engine::SceneObject& self = GetSceneObject();
    for (engine::RigidBody* chip : self.GetComponentsInChildren<engine::RigidBody>()) {
        _wallChips.emplace_back(chip);
    }
    // Gathered by type, so a box collider that is not on a chip can be in the list too and then
    // goes off at the end of the break-up.
    for (engine::BoxCollider* collider : self.GetComponentsInChildren<engine::BoxCollider>()) {
        _wallChipColliders.emplace_back(collider);
    }
}

void DestructibleWall::SelectModel() {
    for (const engine::Ref<engine::SceneObject>& model : {_weakWallModel, _solidWallModel}) {
        if (model) {
            model->SetActive(false);
        }
    }
    // Switched on last, so it shows even if the same object also serves as one of the other
    // models.
    if (_normalWallModel) {
        _normalWallModel->SetActive(true);
    }
}

void DestructibleWall::OnCollided() {
    if (_playerTrigger) {
        _playerTrigger->SetEnabled(false);
    }
}

void DestructibleWall::DestroyWall() {
    if (_wallCollider) {
        _wallCollider->SetEnabled(false);
    }
    if (_countText) {
        // The whole sign is hidden through the label's parent; a label without a parent is left as
        // it is.
        if (engine::Transform* sign = _countText->GetTransform().Parent()) {
            sign->GetSceneObject().SetActive(false);
        }
    }
    StartRoutine(ImpactChips());
}

engine::Routine DestructibleWall::ImpactChips() {
    engine::Random& random = GetRuntime().GetRandom();
    for (const engine::Ref<engine::RigidBody>& chip : _wallChips) {
        if (chip) {
            // A kinematic body ignores forces, so this has to come before the kick, which goes
            // along the world's forward axis whichever way the wall faces.
            chip->SetKinematic(false);
            chip->AddForce(engine::axis::Forward * random.Range(ChipMinSpeed, ChipMaxSpeed),
                           engine::ForceMode::VelocityChange);
        }
    }
    co_await engine::WaitForSeconds{ChipSettleSeconds};
    for (const engine::Ref<engine::RigidBody>& chip : _wallChips) {
        if (chip) {
            chip->SetKinematic(true);
        }
    }
    // Only after the freeze: a chip still moving freely would drop through the ground without its
    // collider.
    for (const engine::Ref<engine::BoxCollider>& collider : _wallChipColliders) {
        if (collider) {
            collider->SetEnabled(false);
        }
    }
}

}  // namespace game
