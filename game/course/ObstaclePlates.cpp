/*
 * Gives the obstacles one shared test for a plate still on a bar and one shared way to take it
 * off.
 */
#include "game/course/ObstaclePlates.h"

#include "game/course/Barbell.h"
#include "game/course/WeightPlate.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"

namespace game {

WeightPlate* ObstaclePlates::StackedPlate(const engine::Collider& collider) {
    const engine::SceneObject& object = collider.GetSceneObject();
    if (object.Layer() != LayerNo::WEIGHT_PLATE || !object.CompareTag(TagName::STACKED_WEIGHT_PLATE)) {
        return nullptr;
    }
    return object.GetComponentInParent<WeightPlate>();
}

void ObstaclePlates::TakeOffBar(engine::SceneObject& plate) {
    // A plate with no barbell above it is only retagged, after which StackedPlate turns down a
    // collider on this object.
    if (Barbell* barbell = plate.GetComponentInParent<Barbell>()) {
        barbell->DetachPlate(plate);
    }
    plate.SetTag(TagName::REMOVED_WEIGHT_PLATE);
}

}  // namespace game
