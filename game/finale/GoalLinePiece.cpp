#include "game/finale/GoalLinePiece.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/finale/GoalArea.h"
#include "game/finale/GoalLine.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"
#include "game/kit/ConfettiEffects.h"
#include "game/kit/CourseBlocks.h"
#include "game/kit/Term.h"
#include "game/kit/WorldText.h"

namespace game {
namespace {

constexpr float StripeDepth = 1.0f;
constexpr int StripeRows = 2;
// Towers beside the track carry the signs: nothing spans the track, where the camera behind the
// character would run into it. The signs stay below the camera's height, so that they sink from the
// horizon as the goal comes near; at the camera's height they would sit on the horizon all the way
// in, under the HUD's progress bar.
constexpr float TowerHeight = 3.0f;
constexpr engine::Vec3 SignSize{2.2f, 1.0f, 0.3f};
constexpr float PillarSize = 0.5f;
// The trigger reaches over the tallest body.
constexpr float TriggerHeight = 8.0f;
constexpr float TriggerDepth = 0.5f;

struct GoalLooks {
    std::shared_ptr<engine::Material> light =
        SolidMaterial("GoalCheckLight", engine::Color::FromBytes(250, 250, 250));
    std::shared_ptr<engine::Material> dark =
        SolidMaterial("GoalCheckDark", engine::Color::FromBytes(34, 34, 40));
    std::shared_ptr<engine::Material> arch = SolidMaterial("GoalArch", engine::Color::FromBytes(255, 72, 96));
};

const GoalLooks& Looks() {
    static const GoalLooks looks;
    return looks;
}

void BuildStripe(engine::SceneObject& root, float width) {
    engine::SceneObject& stripe = root.CreateChild("Stripe");
    const int columns = std::max(1, static_cast<int>(width / (StripeDepth / StripeRows)));
    const float cell = width / static_cast<float>(columns);
    const float rowDepth = StripeDepth / StripeRows;
    for (int row = 0; row < StripeRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const bool light = (row + column) % 2 == 0;
            AddBlock(stripe, "Check",
                     {-width * 0.5f + cell * (static_cast<float>(column) + 0.5f), 0.01f,
                      rowDepth * (static_cast<float>(row) + 0.5f) - StripeDepth * 0.5f},
                     {cell, 0.02f, rowDepth}, light ? Looks().light : Looks().dark);
        }
    }
}

}  // namespace

LevelPiece GoalLinePiece() {
    return LevelPiece(
        "GoalLine", {PieceField::Optional("width", 7.0f, {1.0f, 100.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            const float width = fields.GetFloat("width");
            root.SetLayer(LayerNo::GOAL_LINE);
            // The HUD measures the run towards it.
            root.SetTag(TagName::GOAL_LINE);
            auto& trigger =
                root.AddComponent<engine::BoxCollider>(engine::Vec3{width, TriggerHeight, TriggerDepth});
            trigger.SetCenter({0.0f, TriggerHeight * 0.5f, 0.0f});
            trigger.SetTrigger(true);
            root.AddComponent<GoalLine>(EndGameType::FightEnemies);

            BuildStripe(root, width);
            const float pillarX = width * 0.5f + PillarSize;
            const float signY = TowerHeight + SignSize.y * 0.5f;
            for (const float side : {-1.0f, 1.0f}) {
                engine::SceneObject& tower = root.CreateChild(side < 0.0f ? "LeftTower" : "RightTower");
                tower.GetTransform().SetLocalPosition({side * pillarX, 0.0f, 0.0f});
                AddBlock(tower, "Pillar", {0.0f, TowerHeight * 0.5f, 0.0f},
                         {PillarSize, TowerHeight, PillarSize}, Looks().arch);
                AddBlock(tower, "Sign", {0.0f, signY, 0.0f}, SignSize, Looks().arch);
                AddWorldText(tower, "Title", {0.0f, signY, -SignSize.z}, kit::Term("InGame/Sign/Goal"),
                             {.size = {SignSize.x, SignSize.y}, .lineHeight = 0.8f});
            }

            engine::SceneObject& confetti = root.CreateChild("ConfettiEffects");
            for (const float side : {-1.0f, 1.0f}) {
                // Up and a little over the track from the top of each tower.
                AddConfettiCannon(confetti, {side * pillarX, TowerHeight + SignSize.y + 0.2f, 0.0f},
                                  {-65.0f, -side * 90.0f, 0.0f});
            }
            root.AddComponent<GoalArea>(&confetti.GetTransform());
        });
}

}  // namespace game
