#include "game/course/CoinModels.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Primitives.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

constexpr float Thickness = 0.1f;
// The face stands out of the rim on both sides, so that it catches the light apart from it.
constexpr float FaceRadiusShare = 0.74f;
constexpr float FaceThickness = Thickness * 1.3f;

std::shared_ptr<engine::Material> Gold(const char* name, const engine::Color& color) {
    auto material = engine::Material::Create(name, "Standard");
    material->SetMainColor(color);
    return material;
}

}  // namespace

void BuildCoinModel(engine::SceneObject& parent, float radius) {
    static const std::shared_ptr<engine::Mesh> disc = engine::primitives::Cylinder(1.0f, 1.0f, 20);
    static const std::shared_ptr<engine::Material> rim =
        Gold("CoinRim", engine::Color::FromBytes(240, 168, 20));
    static const std::shared_ptr<engine::Material> face =
        Gold("CoinFace", engine::Color::FromBytes(255, 214, 64));
    // The cylinder stands on Y; turned about X it faces along Z, towards the camera behind the runner.
    engine::SceneObject& edge = parent.CreateChild("Rim");
    edge.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    edge.GetTransform().SetLocalScale({radius, Thickness, radius});
    edge.AddComponent<engine::MeshRenderer>(disc, engine::Renderer::MaterialList{rim});
    engine::SceneObject& front = parent.CreateChild("Face");
    front.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    front.GetTransform().SetLocalScale({radius * FaceRadiusShare, FaceThickness, radius * FaceRadiusShare});
    front.AddComponent<engine::MeshRenderer>(disc, engine::Renderer::MaterialList{face});
}

const engine::ObjectTemplate& CoinPickedEffectTemplate() {
    static const engine::ObjectTemplate burst("CoinPickedEffect", [](engine::SceneObject& root) {
        engine::ParticleEffect::Settings settings;
        settings.duration = 0.3f;
        settings.looping = false;
        settings.playOnAwake = false;
        settings.startLifetime = {0.3f, 0.55f};
        settings.startSpeed = {2.5f, 5.0f};
        settings.startSize = {0.08f, 0.16f};
        settings.startColor = engine::Color::FromBytes(255, 220, 80);
        settings.endSize = 0.2f;
        settings.gravityModifier = 0.5f;
        settings.rateOverTime = 0.0f;
        settings.bursts = {{0.0f, 18}};
        settings.maxParticles = 32;
        settings.shapeRadius = 0.25f;
        settings.coneAngle = 180.0f;
        settings.destroyWhenFinished = true;
        root.SetLayer(LayerNo::TRANSPARENT_FX);
        root.AddComponent<engine::ParticleEffect>(settings);
    });
    return burst;
}

}  // namespace game
