// How the plate obstacles recognise a plate on a barbell and take it off: a collider counts only
// when its object lies on the weight-plate layer and is tagged "StackedWeightPlate", so a plate that
// has already been knocked off (tagged "RemovedWeightPlate") can never be taken twice.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace game {

class WeightPlate;

class ObstaclePlates {
public:
    ObstaclePlates() = delete;

    // The plate behind the collider when it is a stacked plate; null for anything else.
    static WeightPlate* StackedPlate(const engine::Collider& collider);
    // Detaches the plate from the barbell that carries it (the barbell then reports the new count)
    // and tags it removed. The plate stays where it is, with no parent.
    static void TakeOffBar(engine::SceneObject& plate);
};

}  // namespace game
