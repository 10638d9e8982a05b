#include "game/course/JustBeforeGoalTriggerPiece.h"

#include "engine/physics/BoxCollider.h"
#include "game/course/OneShotTrigger.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

// Like the goal line's own volume: over the tallest body, and a little below the piece's
// height so that a course stepping down towards the goal still runs through it.
constexpr float TriggerHeight = 10.0f;
constexpr float TriggerDrop = 2.0f;
constexpr float TriggerDepth = 0.5f;

}  // namespace

LevelPiece JustBeforeGoalTriggerPiece() {
    return LevelPiece("JustBeforeGoalTrigger", {PieceField::Optional("width", 7.0f, {1.0f, 100.0f})},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          root.SetTag(TagName::JUST_BEFORE_GOAL_TRIGGER);
                          // Seen by the character's volumes only, never by the ground probe.
                          root.SetLayer(LayerNo::IGNORE_RAYCAST);
                          auto& trigger = root.AddComponent<engine::BoxCollider>(
                              engine::Vec3{fields.GetFloat("width"), TriggerHeight, TriggerDepth});
                          trigger.SetCenter({0.0f, TriggerHeight * 0.5f - TriggerDrop, 0.0f});
                          trigger.SetTrigger(true);
                          root.AddComponent<OneShotTrigger>();
                      });
}

}  // namespace game
