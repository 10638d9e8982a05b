#include "game/course/ItemMagnetPiece.h"

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Primitives.h"
#include "game/course/ItemMagnet.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

constexpr float FloatHeight = 1.3f;
constexpr float Bar = 0.3f;
constexpr float Span = 1.1f;
constexpr float LegLength = 1.0f;
constexpr float TipLength = 0.25f;

// A U standing on its bend, silver poles up.
void BuildHorseshoe(engine::SceneObject& model) {
    static const auto body = SolidMaterial("MagnetBody", engine::Color::FromBytes(232, 44, 56));
    static const auto poles = SolidMaterial("MagnetPoles", engine::Color::FromBytes(226, 232, 240));
    const float legX = (Span - Bar) * 0.5f;
    const float bottom = -LegLength * 0.5f;
    AddBlock(model, "Bend", {0.0f, bottom + Bar * 0.5f, 0.0f}, {Span, Bar, Bar}, body);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0.0f ? "Left" : "Right";
        const float legHeight = LegLength - Bar - TipLength;
        AddBlock(model, name + "Leg", {side * legX, bottom + Bar + legHeight * 0.5f, 0.0f},
                 {Bar, legHeight, Bar}, body);
        AddBlock(model, name + "Pole", {side * legX, bottom + LegLength - TipLength * 0.5f, 0.0f},
                 {Bar, TipLength, Bar}, poles);
    }
}

engine::ParticleEffect::Settings PickBurst() {
    engine::ParticleEffect::Settings settings;
    settings.duration = 0.4f;
    settings.looping = false;
    settings.playOnAwake = false;
    settings.startLifetime = {0.35f, 0.6f};
    settings.startSpeed = {3.0f, 6.0f};
    settings.startSize = {0.12f, 0.22f};
    settings.startColor = engine::Color::FromBytes(255, 120, 120);
    settings.endSize = 0.2f;
    settings.gravityModifier = 0.4f;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 24}};
    settings.maxParticles = 48;
    settings.shapeRadius = 0.3f;
    settings.coneAngle = 180.0f;
    return settings;
}

}  // namespace

LevelPiece ItemMagnetPiece() {
    return LevelPiece("ItemMagnet", {}, [](engine::SceneObject& root, const PieceFields&) {
        root.SetTag(TagName::PLACED_MAGNET);
        auto& volume = root.AddComponent<engine::BoxCollider>(engine::Vec3{1.4f, 2.2f, 1.4f});
        volume.SetCenter({0.0f, 1.1f, 0.0f});
        volume.SetTrigger(true);

        engine::SceneObject& model = root.CreateChild("Model");
        model.GetTransform().SetLocalPosition({0.0f, FloatHeight, 0.0f});
        BuildHorseshoe(model);

        engine::SceneObject& burst = root.CreateChild("PickEffect");
        burst.SetLayer(LayerNo::TRANSPARENT_FX);
        burst.GetTransform().SetLocalPosition({0.0f, FloatHeight, 0.0f});
        auto& effect = burst.AddComponent<engine::ParticleEffect>(PickBurst());

        root.AddComponent<ItemMagnet>(ItemMagnet::Fields{&volume, &model.GetTransform(), &effect});
    });
}

}  // namespace game
