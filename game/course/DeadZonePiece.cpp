#include "game/course/DeadZonePiece.h"

#include "engine/physics/BoxCollider.h"
#include "game/frame/LayerNo.h"

namespace game {

LevelPiece DeadZonePiece() {
    const FieldRange extent{0.01f, 10000.0f};
    return LevelPiece("DeadZone", {PieceField::Required("size", FieldKind::Vector3, extent)},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          root.SetLayer(LayerNo::DEAD_ZONE);
                          root.AddComponent<engine::BoxCollider>(fields.GetVector3("size")).SetTrigger(true);
                      });
}

}  // namespace game
