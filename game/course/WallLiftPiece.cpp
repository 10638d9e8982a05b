#include "game/course/WallLiftPiece.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/course/ObstacleWallLift.h"
#include "game/frame/LayerNo.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float PanelHeight = 2.5f;
constexpr float PanelThickness = 0.4f;
// The hazard band along the panel's lower edge, the part a player watches.
constexpr float BandHeight = 0.4f;
constexpr float StripeWidth = 0.5f;
constexpr float PostWidth = 0.5f;

}  // namespace

LevelPiece WallLiftPiece() {
    return LevelPiece(
        "WallLift",
        {PieceField::Optional("moveDuration", 1.0f, {0.05f, 600.0f}),
         PieceField::Optional("moveInterval", 0.5f, {0.0f, 600.0f}),
         PieceField::Optional("wallDefaultPos", int32_t{1}, {0.0f, 1.0f}),
         PieceField::Optional("width", 6.4f, {1.0f, 40.0f}),
         PieceField::Optional("downHeight", 1.9f, {0.0f, 30.0f}),
         PieceField::Optional("upHeight", 5.0f, {0.0f, 30.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            static const auto boxMesh = engine::primitives::Box();
            static const auto panel = SolidMaterial("WallLiftPanel", engine::Color::FromBytes(222, 58, 52));
            static const auto yellow =
                SolidMaterial("WallLiftYellow", engine::Color::FromBytes(255, 208, 40));
            static const auto black = SolidMaterial("WallLiftBlack", engine::Color::FromBytes(40, 40, 46));
            static const auto frame = SolidMaterial("WallLiftFrame", engine::Color::FromBytes(120, 126, 140));

            const float width = fields.GetFloat("width");
            const float downHeight = fields.GetFloat("downHeight");
            const float upHeight = fields.GetFloat("upHeight");
            root.SetLayer(LayerNo::DEFAULT);

            // The frame stands still: a post each side and a beam over the panel's highest reach.
            const float frameHeight = std::max(upHeight, downHeight) + PanelHeight + 0.3f;
            for (const float side : {-1.0f, 1.0f}) {
                AddPart(root, side < 0.0f ? "LeftPost" : "RightPost", boxMesh, frame,
                        {side * (width + PostWidth) * 0.5f, frameHeight * 0.5f, 0.0f}, {},
                        {PostWidth, frameHeight, PanelThickness + 0.2f});
            }
            AddPart(root, "TopBeam", boxMesh, frame, {0.0f, frameHeight + 0.2f, 0.0f}, {},
                    {width + 2.0f * PostWidth, 0.4f, PanelThickness + 0.2f});

            engine::SceneObject& up = root.CreateChild("LiftPosUp");
            up.GetTransform().SetLocalPosition({0.0f, upHeight, 0.0f});
            engine::SceneObject& down = root.CreateChild("LiftPosDown");
            down.GetTransform().SetLocalPosition({0.0f, downHeight, 0.0f});

            // The lift's origin is the panel's lower edge, which the markers place.
            engine::SceneObject& lift = root.CreateChild("Lift");
            lift.SetLayer(LayerNo::DEFAULT);
            lift.GetTransform().SetLocalPosition({0.0f, downHeight, 0.0f});
            auto& volume = lift.AddComponent<engine::BoxCollider>(Vec3{width, PanelHeight, PanelThickness});
            volume.SetCenter({0.0f, PanelHeight * 0.5f, 0.0f});
            volume.SetTrigger(true);
            const float panelTop = PanelHeight - BandHeight;
            AddPart(lift, "Panel", boxMesh, panel, {0.0f, BandHeight + panelTop * 0.5f, 0.0f}, {},
                    {width, panelTop, PanelThickness});
            const int stripes = std::max(1, static_cast<int>(std::lround(width / StripeWidth)));
            const float stripe = width / static_cast<float>(stripes);
            for (int i = 0; i < stripes; ++i) {
                AddPart(lift, "Stripe" + std::to_string(i), boxMesh, i % 2 == 0 ? yellow : black,
                        {-width * 0.5f + stripe * (static_cast<float>(i) + 0.5f), BandHeight * 0.5f, 0.0f},
                        {}, {stripe, BandHeight, PanelThickness});
            }
            lift.AddComponent<ObstacleWallLift>(
                fields.GetFloat("moveDuration"), fields.GetFloat("moveInterval"),
                static_cast<ObstacleWallLift::LiftPosition>(fields.GetInt("wallDefaultPos")),
                lift.GetTransform(), up.GetTransform(), down.GetTransform());
        });
}

}  // namespace game
