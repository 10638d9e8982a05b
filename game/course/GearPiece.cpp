#include "game/course/GearPiece.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/course/ObstacleRotateGear.h"
#include "game/frame/LayerNo.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float Thickness = 0.3f;
// Between the wheel's lowest tooth and the ground.
constexpr float Clearance = 0.4f;
// The wheel's axle lies along X: the round primitives stand on Y.
constexpr Vec3 AxleAlongX{0.0f, 0.0f, 90.0f};
// The volume is a square inside the wheel's rim: its corners reach little past the teeth and its
// edges little short of them.
constexpr float VolumeShare = 0.8f;
constexpr int Bolts = 4;

}  // namespace

LevelPiece GearPiece() {
    return LevelPiece(
        "Gear",
        {PieceField::Optional("rotateDuration360", 2.0f, {0.1f, 600.0f}),
         PieceField::Optional("rotateDirection", int32_t{1}, {0.0f, 1.0f}),
         PieceField::Optional("radius", 1.8f, {0.3f, 10.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            static const auto wheelMesh = engine::primitives::Gear(1.0f, 0.16f, 1.0f, 14);
            static const auto roundMesh = engine::primitives::Cylinder(0.5f, 1.0f, 16);
            static const auto boxMesh = engine::primitives::Box();
            static const auto steel = SolidMaterial("GearSteel", engine::Color::FromBytes(196, 202, 214));
            static const auto hub = SolidMaterial("GearHub", engine::Color::FromBytes(228, 52, 48));
            static const auto dark = SolidMaterial("GearDark", engine::Color::FromBytes(62, 66, 78));

            const float radius = fields.GetFloat("radius");
            const float hubHeight = radius + Clearance;
            root.SetLayer(LayerNo::DEFAULT);
            auto& volume = root.AddComponent<engine::BoxCollider>(
                Vec3{Thickness, 2.0f * VolumeShare * radius, 2.0f * VolumeShare * radius});
            volume.SetCenter({0.0f, hubHeight, 0.0f});
            volume.SetTrigger(true);

            engine::SceneObject& models = root.CreateChild("Models");
            models.GetTransform().SetLocalPosition({0.0f, hubHeight, 0.0f});
            AddPart(models, "Wheel", wheelMesh, steel, Vec3{0.0f}, AxleAlongX, {radius, Thickness, radius});
            AddPart(models, "Hub", roundMesh, hub, Vec3{0.0f}, AxleAlongX,
                    {0.44f * radius, Thickness + 0.16f, 0.44f * radius});
            // Bolt heads off the centre, so that the turning shows even between the teeth.
            for (int i = 0; i < Bolts; ++i) {
                const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / Bolts;
                AddPart(models, "Bolt" + std::to_string(i), roundMesh, dark,
                        {0.0f, 0.6f * radius * std::cos(angle), 0.6f * radius * std::sin(angle)}, AxleAlongX,
                        {0.2f * radius, Thickness + 0.06f, 0.2f * radius});
            }

            // The stand does not turn: an axle out to a post on the +X side, on a foot.
            const float postX = Thickness * 0.5f + 0.35f;
            AddPart(root, "Axle", roundMesh, dark, {postX * 0.5f, hubHeight, 0.0f}, AxleAlongX,
                    {0.18f, postX, 0.18f});
            AddPart(root, "Post", boxMesh, dark, {postX, (hubHeight + 0.2f) * 0.5f, 0.0f}, {},
                    {0.3f, hubHeight + 0.2f, 0.5f});
            AddPart(root, "Foot", boxMesh, dark, {postX, 0.05f, 0.0f}, {}, {0.8f, 0.1f, 1.2f});

            root.AddComponent<ObstacleRotateGear>(
                fields.GetFloat("rotateDuration360"),
                static_cast<ObstacleRotateGear::RotateDirection>(fields.GetInt("rotateDirection")),
                models.GetTransform());
        });
}

}  // namespace game
