#include "game/ui/play/FlickHintTriggerPiece.h"

#include "game/kit/RunThroughVolume.h"
#include "game/ui/play/FlickHintTrigger.h"

namespace game {

LevelPiece FlickHintTriggerPiece() {
    return LevelPiece("FlickHintTrigger", {PieceField::Optional("width", 7.0f, {1.0f, 100.0f})},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          kit::AddRunThroughVolume(root, fields.GetFloat("width"));
                          root.AddComponent<FlickHintTrigger>();
                      });
}

}  // namespace game
