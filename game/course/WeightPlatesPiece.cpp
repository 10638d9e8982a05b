#include "game/course/WeightPlatesPiece.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/course/PlateSkinModel.h"
#include "game/course/WeightPlates.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

constexpr int MostPlates = 5;
constexpr float PlateThickness = 0.12f;
constexpr float PlateGap = 0.02f;

}  // namespace

LevelPiece WeightPlatesPiece() {
    return LevelPiece(
        "WeightPlates",
        {PieceField::Required("plateCount", FieldKind::Int, {1.0f, static_cast<float>(MostPlates)}),
         PieceField::Optional("attractSpeed", 15.0f, {0.0f, 100.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            root.SetTag(TagName::PLACED_WEIGHT_PLATE);
            root.SetLayer(LayerNo::WEIGHT_PLATE);
            // The pile's children are its plates and nothing else: the character counts them.
            for (int i = 0; i < MostPlates; ++i) {
                engine::SceneObject& plate = root.CreateChild("Plate" + std::to_string(i));
                plate.GetTransform().SetLocalPosition(
                    {0.0f, PlateThickness * 0.5f + static_cast<float>(i) * (PlateThickness + PlateGap),
                     0.0f});
                plate.GetTransform().SetLocalEulerAngles({0.0f, 23.0f * static_cast<float>(i), 0.0f});
                // The very plates the pile puts on the bar, in the worn skin.
                plate.AddComponent<PlateSkinModel>();
            }
            auto& volume = root.AddComponent<engine::BoxCollider>(engine::Vec3{0.9f, 1.0f, 0.9f});
            volume.SetCenter({0.0f, 0.5f, 0.0f});
            volume.SetTrigger(true);
            root.AddComponent<WeightPlates>(fields.GetFloat("attractSpeed"), fields.GetInt("plateCount"));
        });
}

}  // namespace game
