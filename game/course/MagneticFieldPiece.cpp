#include "game/course/MagneticFieldPiece.h"

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/course/ObstacleMagneticField.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

constexpr float PadThickness = 0.03f;
constexpr float StripeSpacing = 0.8f;
constexpr float StripeWidth = 0.22f;
constexpr float CoreRadius = 0.45f;
// The pulled plates come to rest on the core (ObstacleMagneticField::RestOffset above the centre).
constexpr float CoreHeight = 0.16f;

}  // namespace

LevelPiece MagneticFieldPiece() {
    return LevelPiece(
        "MagneticField", {PieceField::Optional("size", engine::Vec3{6.0f, 0.4f, 4.0f}, {0.1f, 1000.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            static const auto padLook =
                SolidMaterial("MagneticFieldPad", engine::Color::FromBytes(84, 52, 168));
            static const auto stripeLook =
                SolidMaterial("MagneticFieldStripe", engine::Color::FromBytes(96, 230, 255));
            static const auto coreLook =
                SolidMaterial("MagneticFieldCore", engine::Color::FromBytes(228, 52, 70));
            static const std::shared_ptr<engine::Mesh> core =
                engine::primitives::Cylinder(CoreRadius, CoreHeight, 16);
            const engine::Vec3 size = fields.GetVector3("size");

            root.SetTag(TagName::MAGNETIC_FIELD);
            root.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
            root.AddComponent<ObstacleMagneticField>();

            engine::SceneObject& model = root.CreateChild("Model");
            AddBlock(model, "Pad", {0.0f, PadThickness * 0.5f, 0.0f}, {size.x, PadThickness, size.z},
                     padLook);
            // Bands across the track, so that the patch reads as a field from afar.
            const int stripes = static_cast<int>(size.z / StripeSpacing);
            for (int i = 0; i < stripes; ++i) {
                const float z =
                    (static_cast<float>(i) - static_cast<float>(stripes - 1) * 0.5f) * StripeSpacing;
                AddBlock(model, "Stripe" + std::to_string(i), {0.0f, PadThickness, z},
                         {size.x * 0.9f, PadThickness * 1.2f, StripeWidth}, stripeLook);
            }
            engine::SceneObject& coreObject = model.CreateChild("Core");
            coreObject.GetTransform().SetLocalPosition({0.0f, CoreHeight * 0.5f, 0.0f});
            coreObject.AddComponent<engine::MeshRenderer>(core, engine::Renderer::MaterialList{coreLook});
        });
}

}  // namespace game
