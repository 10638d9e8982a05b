#include "game/course/BalanceBeamPiece.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float BeamThickness = 0.3f;
// Trestles under both ends, reaching down into the gap.
constexpr float LegDepth = 6.0f;
constexpr float LegSize = 0.22f;
// The deadly zone lies this far below the plank, wide enough for a character thrown sideways, and
// runs on past the plank's end for one that misses it at full speed.
constexpr float DeadZoneDepth = 8.0f;
constexpr float DeadZoneWidth = 30.0f;
constexpr float DeadZoneRunOut = 20.0f;

std::shared_ptr<engine::Material> Flat(const char* name, const engine::Color& color) {
    auto material = engine::Material::Create(name, "Standard");
    material->SetMainColor(color);
    return material;
}

}  // namespace

LevelPiece BalanceBeamPiece() {
    return LevelPiece(
        "BalanceBeam",
        {PieceField::Optional("length", 15.0f, {1.0f, 1000.0f}),
         PieceField::Optional("width", 0.6f, {0.2f, 3.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            static const std::shared_ptr<engine::Mesh> box = engine::primitives::Box();
            static const std::shared_ptr<engine::Material> wood =
                Flat("BalanceBeam", engine::Color::FromBytes(196, 120, 56));
            static const std::shared_ptr<engine::Material> legs =
                Flat("BalanceBeamLeg", engine::Color::FromBytes(110, 66, 34));
            const float length = fields.GetFloat("length");
            const float width = fields.GetFloat("width");

            engine::SceneObject& beam = root.CreateChild("Beam");
            beam.SetLayer(LayerNo::BALANCE_BEAM);
            beam.GetTransform().SetLocalPosition({0.0f, -BeamThickness * 0.5f, length * 0.5f});
            const Vec3 size{width, BeamThickness, length};
            beam.AddComponent<engine::BoxCollider>(size);
            engine::SceneObject& plank = beam.CreateChild("Plank");
            plank.GetTransform().SetLocalScale(size);
            plank.AddComponent<engine::MeshRenderer>(box, engine::Renderer::MaterialList{wood});

            for (const float z : {LegSize, length - LegSize}) {
                engine::SceneObject& leg = root.CreateChild("Leg");
                leg.GetTransform().SetLocalPosition({0.0f, -BeamThickness - LegDepth * 0.5f, z});
                leg.GetTransform().SetLocalScale({LegSize, LegDepth, LegSize});
                leg.AddComponent<engine::MeshRenderer>(box, engine::Renderer::MaterialList{legs});
            }

            engine::SceneObject& deadZone = root.CreateChild("DeadZone");
            deadZone.SetLayer(LayerNo::DEAD_ZONE);
            deadZone.GetTransform().SetLocalPosition(
                {0.0f, -DeadZoneDepth, (length + DeadZoneRunOut) * 0.5f});
            deadZone.AddComponent<engine::BoxCollider>(Vec3{DeadZoneWidth, 2.0f, length + DeadZoneRunOut})
                .SetTrigger(true);
        });
}

}  // namespace game
