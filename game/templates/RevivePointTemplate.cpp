#include "game/templates/RevivePointTemplate.h"

#include "game/frame/TagName.h"

namespace game {

LevelPiece RevivePointTemplate() {
    return LevelPiece("RevivePoint", {}, [](engine::SceneObject& root, const TemplateFields& /*fields*/) {
        root.SetTag(TagName::REVIVE_POINT);
    });
}

}  // namespace game
