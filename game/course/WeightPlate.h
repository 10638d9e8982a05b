// One weight plate: stacked on the barbell, or knocked off it and falling. Shows the plate model
// of the chosen barbell skin: `_models` holds one child per skin rarity, each with one model per
// catalogue index, as the bar does.
//
// A plate held kinematically (on the bar, or stuck to a magnet) has a trigger collider, so that it
// reports what it touches without shoving the character that carries it; a plate let go under
// physics is solid, so that it tumbles and lands.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/frame/IEventSubscribable.h"
#include "game/frame/SkinRarity.h"

namespace game {

class WeightPlate : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    explicit WeightPlate(engine::Transform& models) : _models(&models) {}

    // The saved barbell skin, or the first common one when the models lack it.
    void LoadSkin();
    // The given skin (the skin preview).
    void SetSkin(SkinRarity rarity, int32_t index);
    // Does nothing on a plate without a rigid body.
    void SetKinematic(bool isKinematic);

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _models;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
