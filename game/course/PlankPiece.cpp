#include "game/course/PlankPiece.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/course/ObstacleRotatePlank.h"
#include "game/frame/LayerNo.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

using engine::Vec3;

// Tall enough to catch the plates of a bar carried a little higher or lower than the beam.
constexpr float BeamHeight = 0.9f;
constexpr float BeamThickness = 0.35f;
constexpr float EndLength = 0.4f;
constexpr float PostRadius = 0.16f;

}  // namespace

LevelPiece PlankPiece() {
    return LevelPiece(
        "Plank",
        {PieceField::Optional("rotateDuration360", 3.0f, {0.1f, 600.0f}),
         PieceField::Optional("rotateDirection", int32_t{1}, {0.0f, 1.0f}),
         PieceField::Optional("length", 5.0f, {0.5f, 30.0f}),
         PieceField::Optional("height", 2.4f, {0.5f, 20.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            static const auto boxMesh = engine::primitives::Box();
            static const auto roundMesh = engine::primitives::Cylinder(0.5f, 1.0f, 12);
            static const auto wood = SolidMaterial("PlankWood", engine::Color::FromBytes(250, 196, 52));
            static const auto ends = SolidMaterial("PlankEnds", engine::Color::FromBytes(226, 56, 50));
            static const auto post = SolidMaterial("PlankPost", engine::Color::FromBytes(70, 74, 88));

            const float length = fields.GetFloat("length");
            const float height = fields.GetFloat("height");
            root.SetLayer(LayerNo::DEFAULT);
            const float postTop = height + BeamHeight * 0.5f + 0.1f;
            AddPart(root, "Post", roundMesh, post, {0.0f, postTop * 0.5f, 0.0f}, {},
                    {2.0f * PostRadius, postTop, 2.0f * PostRadius});

            // The beam turns with its volume; red ends show which way it goes round.
            engine::SceneObject& plank = root.CreateChild("Plank");
            plank.SetLayer(LayerNo::DEFAULT);
            plank.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
            plank.AddComponent<engine::BoxCollider>(Vec3{length, BeamHeight, BeamThickness}).SetTrigger(true);
            const float endLength = std::min(EndLength, length * 0.25f);
            AddPart(plank, "Beam", boxMesh, wood, Vec3{0.0f}, {},
                    {length - 2.0f * endLength, BeamHeight, BeamThickness});
            for (const float side : {-1.0f, 1.0f}) {
                AddPart(plank, side < 0.0f ? "LeftEnd" : "RightEnd", boxMesh, ends,
                        {side * (length - endLength) * 0.5f, 0.0f, 0.0f}, {},
                        {endLength, BeamHeight, BeamThickness});
            }
            plank.AddComponent<ObstacleRotatePlank>(
                fields.GetFloat("rotateDuration360"),
                static_cast<ObstacleRotatePlank::RotateDirection>(fields.GetInt("rotateDirection")));
        });
}

}  // namespace game
