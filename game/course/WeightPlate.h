// One weight plate: stacked on the barbell, or knocked off it and falling. Its models child shows
// the plate model of the chosen barbell skin (PlateSkinModel).
//
// A plate held kinematically (on the bar, or stuck to a magnet) has a trigger collider, so that it
// reports what it touches without shoving the character that carries it; a plate let go under
// physics is solid, so that it tumbles and lands. A free plate that falls through a dead zone is
// lost for good and retires (deactivated), so that it stops falling through the simulation.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "game/course/PlateSkinModel.h"
#include "game/frame/SkinRarity.h"

namespace game {

class WeightPlate : public engine::Behaviour {
public:
    explicit WeightPlate(PlateSkinModel& model) : _model(&model) {}

    // The saved barbell skin, or the first common one when the models lack it.
    void LoadSkin();
    // The given skin (the skin preview).
    void SetSkin(SkinRarity rarity, int32_t index);
    // Does nothing on a plate without a rigid body.
    void SetKinematic(bool isKinematic);

protected:
    void Awake() override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<PlateSkinModel> _model;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
