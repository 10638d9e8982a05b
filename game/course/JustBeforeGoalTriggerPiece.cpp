#include "game/course/JustBeforeGoalTriggerPiece.h"

#include "game/course/OneShotTrigger.h"
#include "game/frame/TagName.h"
#include "game/kit/RunThroughVolume.h"

namespace game {

LevelPiece JustBeforeGoalTriggerPiece() {
    return LevelPiece("JustBeforeGoalTrigger", {PieceField::Optional("width", 7.0f, {1.0f, 100.0f})},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          root.SetTag(TagName::JUST_BEFORE_GOAL_TRIGGER);
                          kit::AddRunThroughVolume(root, fields.GetFloat("width"));
                          root.AddComponent<OneShotTrigger>();
                      });
}

}  // namespace game
