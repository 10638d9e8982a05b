// One weight plate: stacked on the barbell, or knocked off it and falling. Shows the plate model
// of the chosen barbell skin. A level holds hundreds of plates, so unlike the bar a plate carries
// only the model it wears: `_models` holds that model under its rarity's group (the bar's layout
// with one slot filled), and a change of skin builds the new model in place of the old.
//
// A plate held kinematically (on the bar, or stuck to a magnet) has a trigger collider, so that it
// reports what it touches without shoving the character that carries it; a plate let go under
// physics is solid, so that it tumbles and lands. A free plate that falls through a dead zone is
// lost for good and retires (deactivated), so that it stops falling through the simulation.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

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
    void OnTriggerExit(engine::Collider& other) override;

private:
    // Builds the model of the skin unless it is worn already; false, wearing nothing, when the
    // catalogue has no such skin.
    bool Wear(SkinRarity rarity, int32_t index);
    void TakeOffModel();

    engine::Ref<engine::Transform> _models;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<engine::Collider> _collider;
    std::optional<std::pair<SkinRarity, int32_t>> _worn;
};

}  // namespace game
