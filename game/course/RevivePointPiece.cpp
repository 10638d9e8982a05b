#include "game/course/RevivePointPiece.h"

#include "game/frame/TagName.h"

namespace game {

LevelPiece RevivePointPiece() {
    return LevelPiece("RevivePoint", {}, [](engine::SceneObject& root, const PieceFields& /*fields*/) {
        root.SetTag(TagName::REVIVE_POINT);
    });
}

}  // namespace game
