#include "game/course/MagnetBlockPiece.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/course/ObstacleMagnet.h"
#include "game/frame/LayerNo.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

using engine::Vec3;

// The horseshoe: a back bar at +X and two arms reaching towards -X, the pole tips at their ends.
constexpr float Depth = 0.8f;
constexpr float StandHeight = 1.4f;
constexpr float ArmThickness = 0.6f;
constexpr float ShoeHeight = 2.4f;
constexpr float BackX = 0.3f;
constexpr float ArmLength = 1.4f;
constexpr float TipLength = 0.3f;
// The mouth's middle; the pull reaches 0.6 past the tips.
constexpr float MouthY = StandHeight + ShoeHeight * 0.5f;
constexpr Vec3 MagnetPoint{-0.9f, MouthY, 0.0f};
constexpr float Reach = 0.6f;

}  // namespace

LevelPiece MagnetBlockPiece() {
    return LevelPiece("MagnetBlock", {}, [](engine::SceneObject& root, const PieceFields&) {
        static const auto boxMesh = engine::primitives::Box();
        static const auto red = SolidMaterial("MagnetRed", engine::Color::FromBytes(230, 44, 44));
        static const auto blue = SolidMaterial("MagnetBlue", engine::Color::FromBytes(40, 96, 230));
        static const auto tip = SolidMaterial("MagnetTip", engine::Color::FromBytes(226, 230, 238));
        static const auto stand = SolidMaterial("MagnetStand", engine::Color::FromBytes(74, 78, 92));

        root.SetLayer(LayerNo::DEFAULT);
        const float backLeft = BackX - ArmThickness * 0.5f;
        const float tipsEnd = backLeft - ArmLength - TipLength;
        auto& volume = root.AddComponent<engine::BoxCollider>(
            Vec3{BackX + ArmThickness * 0.5f - tipsEnd + Reach, ShoeHeight, Depth + 0.4f});
        volume.SetCenter({(BackX + ArmThickness * 0.5f + tipsEnd - Reach) * 0.5f, MouthY, 0.0f});
        volume.SetTrigger(true);

        AddPart(root, "Stand", boxMesh, stand, {BackX, StandHeight * 0.5f, 0.0f}, {},
                {ArmThickness + 0.2f, StandHeight, Depth + 0.2f});
        // North pole red above, south pole blue below, each colour running round its half of the back.
        const float halfShoe = ShoeHeight * 0.5f;
        for (const bool north : {true, false}) {
            const auto& colour = north ? red : blue;
            const float armY =
                north ? StandHeight + ShoeHeight - ArmThickness * 0.5f : StandHeight + ArmThickness * 0.5f;
            AddPart(root, north ? "NorthBack" : "SouthBack", boxMesh, colour,
                    {BackX, north ? MouthY + halfShoe * 0.5f : MouthY - halfShoe * 0.5f, 0.0f}, {},
                    {ArmThickness, halfShoe, Depth});
            AddPart(root, north ? "NorthArm" : "SouthArm", boxMesh, colour,
                    {backLeft - ArmLength * 0.5f, armY, 0.0f}, {}, {ArmLength, ArmThickness, Depth});
            AddPart(root, north ? "NorthTip" : "SouthTip", boxMesh, tip,
                    {backLeft - ArmLength - TipLength * 0.5f, armY, 0.0f}, {},
                    {TipLength, ArmThickness, Depth});
        }

        engine::SceneObject& magnet = root.CreateChild("Magnet");
        magnet.GetTransform().SetLocalPosition(MagnetPoint);
        root.AddComponent<ObstacleMagnet>(magnet.GetTransform());
    });
}

}  // namespace game
