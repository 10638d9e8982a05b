#include "game/ui/play/FlickHintTriggerPiece.h"

#include "engine/physics/BoxCollider.h"
#include "game/frame/LayerNo.h"
#include "game/ui/play/FlickHintTrigger.h"

namespace game {
namespace {

// Over the tallest body and a little below the piece, like the other hint volumes.
constexpr float TriggerHeight = 10.0f;
constexpr float TriggerDrop = 2.0f;
constexpr float TriggerDepth = 0.5f;

}  // namespace

LevelPiece FlickHintTriggerPiece() {
    return LevelPiece("FlickHintTrigger", {PieceField::Optional("width", 7.0f, {1.0f, 100.0f})},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          // Seen by the character's volumes only, never by the ground probe.
                          root.SetLayer(LayerNo::IGNORE_RAYCAST);
                          auto& trigger = root.AddComponent<engine::BoxCollider>(
                              engine::Vec3{fields.GetFloat("width"), TriggerHeight, TriggerDepth});
                          trigger.SetCenter({0.0f, TriggerHeight * 0.5f - TriggerDrop, 0.0f});
                          trigger.SetTrigger(true);
                          root.AddComponent<FlickHintTrigger>();
                      });
}

}  // namespace game
