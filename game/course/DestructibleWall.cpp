#include "game/course/DestructibleWall.h"

#include <algorithm>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "game/frame/LayerNo.h"

namespace game {

DestructibleWall::DestructibleWall(Fields fields) : _fields(std::move(fields)) {
    _fields.requiredPlateCount = std::max(_fields.requiredPlateCount, 0);
}

void DestructibleWall::Awake() {
    // Debris flies ahead of a runner who has just paid for the way through; it must not trip it.
    engine::PhysicsWorld& physics = GetRuntime().Physics();
    physics.SetLayerCollision(LayerNo::DESTRUCTIBLE_WALL_CHIP, LayerNo::PLAYER, false);
    // The standing bricks fill the wall's own volume; as pairs they would be tested at every step
    // for a wall that may stand for the whole run, and nothing listens to them.
    physics.SetLayerCollision(LayerNo::DESTRUCTIBLE_WALL_CHIP, LayerNo::DESTRUCTIBLE_WALL_TRIGGER, false);
    if (_fields.countText) {
        _fields.countText->SetText(std::to_string(_fields.requiredPlateCount));
    }
    SelectModel();
    // After the look is chosen, so that only the chips of the model that shows are taken.
    const engine::SceneObject& self = GetSceneObject();
    for (engine::RigidBody* chip : self.GetComponentsInChildren<engine::RigidBody>()) {
        _wallChips.emplace_back(chip);
    }
    for (engine::BoxCollider* collider : self.GetComponentsInChildren<engine::BoxCollider>()) {
        _wallChipColliders.emplace_back(collider);
    }
}

void DestructibleWall::SelectModel() {
    for (const engine::Ref<engine::SceneObject>& model : {_fields.weakWallModel, _fields.solidWallModel}) {
        if (model) {
            model->SetActive(false);
        }
    }
    if (_fields.normalWallModel) {
        _fields.normalWallModel->SetActive(true);
    }
}

void DestructibleWall::OnCollided() {
    if (_fields.playerTrigger) {
        _fields.playerTrigger->SetEnabled(false);
    }
}

void DestructibleWall::DestroyWall() {
    if (_fields.wallCollider) {
        _fields.wallCollider->SetEnabled(false);
    }
    if (_fields.countText) {
        if (engine::Transform* sign = _fields.countText->GetTransform().Parent()) {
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
