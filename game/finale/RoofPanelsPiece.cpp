#include "game/finale/RoofPanelsPiece.h"

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleEffect.h"
#include "game/finale/BonusRoofPanel.h"
#include "game/frame/LayerNo.h"
#include "game/frame/MaterialExtensions.h"
#include "game/frame/TagName.h"
#include "game/kit/CourseBlocks.h"
#include "game/kit/Term.h"
#include "game/kit/WorldText.h"

namespace game {
namespace {

constexpr float PanelThickness = 0.3f;
constexpr float PostSize = 0.3f;
// The trigger is thin along the run, so that the character stops right under the panel's middle.
constexpr float TriggerDepth = 0.4f;
// The roof hangs between the character and the camera behind it: see-through, so that it never hides
// the run under it.
constexpr float PanelAlpha = 0.45f;

// The first panel's colour, and the one the row warms towards.
constexpr engine::Color FirstColor = engine::Color::FromBytes(86, 176, 255);
constexpr engine::Color LastOrdinaryColor = engine::Color::FromBytes(255, 72, 160);
constexpr engine::Color MaxColor = engine::Color::FromBytes(255, 196, 32);

const std::shared_ptr<engine::Material>& PostMaterial() {
    static const std::shared_ptr<engine::Material> post =
        SolidMaterial("RoofPost", engine::Color::FromBytes(70, 74, 90));
    return post;
}

engine::Ref<engine::ParticleEffect> AddEnterEffect(engine::SceneObject& panel, float height, float width) {
    engine::ParticleEffect::Settings settings;
    settings.duration = 0.3f;
    settings.looping = false;
    settings.playOnAwake = false;
    settings.startLifetime = {0.5f, 0.9f};
    settings.startSpeed = {3.0f, 7.0f};
    settings.startSize = {0.15f, 0.3f};
    settings.endSize = 0.2f;
    settings.gravityModifier = 0.5f;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 40}};
    settings.maxParticles = 60;
    settings.shapeRadius = width * 0.4f;
    settings.coneAngle = 35.0f;
    engine::SceneObject& effect = panel.CreateChild("EnterEffect");
    effect.SetLayer(LayerNo::TRANSPARENT_FX);
    effect.GetTransform().SetLocalPosition({0.0f, height - PanelThickness, 0.0f});
    // Showers down from the panel.
    effect.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    return &effect.AddComponent<engine::ParticleEffect>(settings);
}

void BuildPanel(engine::SceneObject& panel, int index, int count, bool isLast, const PieceFields& fields) {
    const float height = fields.GetFloat("height");
    const float width = fields.GetFloat("width");
    const float spacing = fields.GetFloat("spacing");
    const float along = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    const engine::Color color = isLast ? MaxColor : engine::Lerp(FirstColor, LastOrdinaryColor, along);
    auto material = SolidMaterial(isLast ? "RoofPanelMax" : "RoofPanel", color.WithAlpha(PanelAlpha));
    MaterialExtensions::ChangeRenderMode(*material, MaterialExtensions::RenderMode::Fade);
    // A gap between neighbours, so that every panel reads as one step.
    const float depth = spacing * 0.85f;
    AddBlock(panel, "Panel", {0.0f, height + PanelThickness * 0.5f, 0.0f}, {width, PanelThickness, depth},
             material);
    for (const float side : {-1.0f, 1.0f}) {
        AddBlock(panel, "Post", {side * (width * 0.5f + PostSize), height * 0.5f, 0.0f},
                 {PostSize, height, PostSize}, PostMaterial());
    }
    if (isLast) {
        // On the posts, clear of the camera that follows the character under the roof.
        for (const float side : {-1.0f, 1.0f}) {
            AddWorldText(panel, "MaxText", {side * (width * 0.5f + PostSize), height * 0.6f, -PostSize},
                         kit::Term("InGame/Sign/Max"),
                         {.size = {1.6f, 0.8f}, .lineHeight = 0.7f, .color = MaxColor});
        }
    }

    engine::SceneObject& trigger = panel.CreateChild("RoofTrigger");
    trigger.SetTag(TagName::BONUS_ROOF_TRIGGER);
    trigger.GetTransform().SetLocalPosition({0.0f, height * 0.5f, 0.0f});
    trigger.AddComponent<engine::BoxCollider>(engine::Vec3{width, height, TriggerDepth}).SetTrigger(true);

    panel.AddComponent<BonusRoofPanel>(
        BonusRoofPanel::Fields{.coinMultiplier = index + 1,
                               .isLastPanel = isLast,
                               .panelMaterial = material,
                               .enterEffects = {AddEnterEffect(panel, height, width)}});
}

}  // namespace

LevelPiece RoofPanelsPiece() {
    return LevelPiece(
        "RoofPanels",
        {PieceField::Optional("count", int32_t{10}, {1.0f, 40.0f}),
         PieceField::Optional("spacing", 4.0f, {1.0f, 50.0f}),
         PieceField::Optional("height", 6.0f, {3.0f, 30.0f}),
         PieceField::Optional("width", 7.0f, {1.0f, 100.0f}), PieceField::Optional("lastMarked", true)},
        [](engine::SceneObject& root, const PieceFields& fields) {
            const int count = fields.GetInt("count");
            const float spacing = fields.GetFloat("spacing");
            for (int i = 0; i < count; ++i) {
                engine::SceneObject& panel = root.CreateChild("BonusRoofPanel" + std::to_string(i));
                panel.GetTransform().SetLocalPosition({0.0f, 0.0f, spacing * static_cast<float>(i)});
                BuildPanel(panel, i, count, fields.GetBool("lastMarked") && i == count - 1, fields);
            }
        });
}

}  // namespace game
