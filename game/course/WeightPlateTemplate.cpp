#include "game/course/WeightPlateTemplate.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/course/PlateSkinModel.h"
#include "game/course/WeightPlate.h"
#include "game/frame/LayerNo.h"

namespace game {

const engine::ObjectTemplate& WeightPlateTemplate() {
    static const engine::ObjectTemplate plate("WeightPlate", [](engine::SceneObject& root) {
        root.SetLayer(LayerNo::WEIGHT_PLATE);
        auto& body = root.AddComponent<engine::RigidBody>();
        body.SetKinematic(true);
        body.SetMass(1.0f);
        // The plate stands on Y before the barbell turns it onto the bar. Thinner than the model, so
        // that with the physics world's margins neighbours on the bar never even come close enough
        // to be tested against each other every step.
        auto& box = root.AddComponent<engine::BoxCollider>(engine::Vec3{0.6f, 0.08f, 0.6f});
        box.SetTrigger(true);

        // Filled with the worn skin's model when the plate wakes.
        engine::SceneObject& models = root.CreateChild("Models");
        root.AddComponent<WeightPlate>(models.AddComponent<PlateSkinModel>());
    });
    return plate;
}

}  // namespace game
