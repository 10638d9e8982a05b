#include "game/templates/GroundTemplate.h"

#include "engine/physics/BoxCollider.h"
#include "game/frame/LayerNo.h"

namespace game {

LevelPiece GroundTemplate() {
    // A block needs some extent along every axis to be stood on.
    const engine::Bounds<float> extent{0.01f, 10000.0f};
    return LevelPiece("Ground", {TemplateField::Required("size", FieldKind::Vector3, extent)},
                      [](engine::SceneObject& root, const TemplateFields& fields) {
                          root.SetLayer(LayerNo::GROUND);
                          root.AddComponent<engine::BoxCollider>(fields.GetVector3("size"));
                      });
}

}  // namespace game
