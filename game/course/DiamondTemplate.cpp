#include "game/course/DiamondTemplate.h"

#include <memory>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"
#include "game/course/Diamond.h"
#include "game/frame/LayerNo.h"
#include "game/kit/BlobShadow.h"

namespace game {
namespace {

constexpr float FloatHeight = 1.0f;
constexpr float ReachRadius = 0.6f;
constexpr float ShadowRadius = 0.3f;
// Faster than the character runs, so that a diamond drawn from the side catches up with it.
constexpr float DefaultAttractSpeed = 20.0f;

engine::ParticleEffect::Settings Sparkle() {
    engine::ParticleEffect::Settings settings;
    settings.duration = 0.3f;
    settings.looping = false;
    settings.playOnAwake = false;
    settings.startLifetime = {0.35f, 0.6f};
    settings.startSpeed = {2.0f, 4.5f};
    settings.startSize = {0.08f, 0.18f};
    settings.startColor = engine::Color::FromBytes(150, 245, 255);
    settings.endSize = 0.2f;
    settings.gravityModifier = 0.3f;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 20}};
    settings.maxParticles = 32;
    settings.shapeRadius = 0.3f;
    settings.coneAngle = 180.0f;
    return settings;
}

void BuildDiamond(engine::SceneObject& root, float attractSpeed) {
    static const std::shared_ptr<engine::Mesh> gem = engine::primitives::Gem(0.36f, 0.6f, 8);
    static const std::shared_ptr<engine::Material> cyan = [] {
        auto material = engine::Material::Create("Diamond", "Standard");
        material->SetMainColor(engine::Color::FromBytes(60, 220, 255));
        return material;
    }();
    root.SetLayer(LayerNo::COIN);
    auto& volume = root.AddComponent<engine::SphereCollider>(ReachRadius);
    volume.SetCenter({0.0f, FloatHeight, 0.0f});
    volume.SetTrigger(true);
    engine::SceneObject& model = root.CreateChild("Model");
    model.SetLayer(LayerNo::COIN);
    model.GetTransform().SetLocalPosition({0.0f, FloatHeight, 0.0f});
    model.AddComponent<engine::MeshRenderer>(gem, engine::Renderer::MaterialList{cyan});
    AddBlobShadow(model, ShadowRadius, FloatHeight);
    // Beside the model, not under it: the model hides as the sparkle plays.
    engine::SceneObject& sparkle = root.CreateChild("PickEffect");
    sparkle.SetLayer(LayerNo::TRANSPARENT_FX);
    sparkle.GetTransform().SetLocalPosition({0.0f, FloatHeight, 0.0f});
    auto& effect = sparkle.AddComponent<engine::ParticleEffect>(Sparkle());
    root.AddComponent<Diamond>(Diamond::Fields{attractSpeed, &volume, &model, &effect});
}

}  // namespace

const engine::ObjectTemplate& DiamondTemplate() {
    static const engine::ObjectTemplate diamond(
        "Diamond", [](engine::SceneObject& root) { BuildDiamond(root, DefaultAttractSpeed); });
    return diamond;
}

LevelPiece DiamondPiece() {
    return LevelPiece("Diamond", {PieceField::Optional("attractSpeed", DefaultAttractSpeed, {0.0f, 100.0f})},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          BuildDiamond(root, fields.GetFloat("attractSpeed"));
                      });
}

}  // namespace game
