/*
 * Builds a trigger box with no renderer, sized straight from the required field. The lower bound
 * of 0.01 keeps the volume from being flat, and nothing here moves the box off-centre.
 */
#include "game/templates/DeadZoneTemplate.h"

#include "engine/physics/BoxCollider.h"
#include "game/frame/LayerNo.h"

namespace game {

LevelPiece DeadZoneTemplate() {
    const engine::Bounds<float> extent{0.01f, 10000.0f};
    return LevelPiece("DeadZone", {TemplateField::Required("size", FieldKind::Vector3, extent)},
                      [](engine::SceneObject& root, const TemplateFields& fields) {
                          root.SetLayer(LayerNo::DEAD_ZONE);
                          root.AddComponent<engine::BoxCollider>(fields.GetVector3("size")).SetTrigger(true);
                      });
}

}  // namespace game
