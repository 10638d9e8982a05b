#include "game/finale/BonusPanelPiece.h"

#include <array>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/finale/BonusPanel.h"
#include "game/frame/LayerNo.h"
#include "game/kit/WorldText.h"

namespace game {
namespace {

// Warmer and brighter as the multiplier grows, so the best pad is seen first.
engine::Color PanelColor(int multiplier) {
    static const std::array<engine::Color, 5> palette{
        engine::Color::FromBytes(86, 176, 255), engine::Color::FromBytes(92, 214, 140),
        engine::Color::FromBytes(255, 214, 64), engine::Color::FromBytes(255, 146, 48),
        engine::Color::FromBytes(255, 72, 96),
    };
    const int index = multiplier <= 2   ? 0
                      : multiplier <= 3 ? 1
                      : multiplier <= 5 ? 2
                      : multiplier <= 8 ? 3
                                        : 4;
    return palette[static_cast<size_t>(index)];
}

}  // namespace

LevelPiece BonusPanelPiece() {
    return LevelPiece(
        "BonusPanel",
        {PieceField::Required("coinMultiplier", FieldKind::Int, {1.0f, 100.0f}),
         PieceField::Optional("movable", false), PieceField::Optional("slide", 4.0f, {0.0f, 20.0f}),
         PieceField::Optional("size", engine::Vec3{2.0f, 0.3f, 3.0f}, {0.1f, 100.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            static const std::shared_ptr<engine::Mesh> box = engine::primitives::Box();
            const engine::Vec3 size = fields.GetVector3("size");
            const int multiplier = fields.GetInt("coinMultiplier");

            engine::SceneObject& models = root.CreateChild("Models");
            models.SetLayer(LayerNo::BONUS_PANEL);
            // The pad's top is at the piece's height, like the ground around it.
            auto& pad = models.AddComponent<engine::BoxCollider>(size);
            pad.SetCenter({0.0f, -size.y * 0.5f, 0.0f});
            engine::SceneObject& surface = models.CreateChild("Panel");
            surface.SetLayer(LayerNo::BONUS_PANEL);
            surface.GetTransform().SetLocalPosition({0.0f, -size.y * 0.5f, 0.0f});
            surface.GetTransform().SetLocalScale(size);
            auto material = engine::Material::Create("BonusPanel", "Standard");
            material->SetMainColor(PanelColor(multiplier));
            auto& mesh =
                surface.AddComponent<engine::MeshRenderer>(box, engine::Renderer::MaterialList{material});
            engine::TextLabel& label = AddWorldText(models, "MultiplierText", {0.0f, 0.6f, size.z * 0.5f}, "",
                                                    {.size = {size.x, 1.0f}, .lineHeight = 0.8f});

            engine::SceneObject& rightEnd = root.CreateChild("RightMovePos");
            rightEnd.GetTransform().SetLocalPosition({fields.GetFloat("slide"), 0.0f, 0.0f});

            root.AddComponent<BonusPanel>(BonusPanel::Fields{.coinMultiplier = multiplier,
                                                             .movable = fields.GetBool("movable"),
                                                             .multiplierText = &label,
                                                             .panelMesh = &mesh,
                                                             .models = &models.GetTransform(),
                                                             .rightMovePos = &rightEnd.GetTransform()});
        });
}

}  // namespace game
