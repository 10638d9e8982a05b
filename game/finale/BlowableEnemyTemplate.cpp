#include "game/finale/BlowableEnemyTemplate.h"

#include <memory>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Primitives.h"
#include "game/character/HumanoidFigure.h"
#include "game/course/DiamondTemplate.h"
#include "game/finale/BlowableEnemy.h"
#include "game/frame/LayerNo.h"
#include "game/frame/MaterialExtensions.h"
#include "game/frame/TagName.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float ReachRadius = 0.5f;
constexpr float ReachHeight = 2.0f;
constexpr float GlowRadius = 0.75f;
// Where the corpses of a pen land: a little over its floor, so that the heap fills the pen.
constexpr float LandedPosHeight = 1.7f;
constexpr float PenHalfSize = 2.0f;
constexpr float PenWallHeight = 0.8f;
constexpr float PenWallThickness = 0.2f;

const HumanoidLook& OpponentLook() {
    static const HumanoidLook look{SolidMaterial("EnemySkin", Color::FromBytes(196, 150, 118)),
                                   SolidMaterial("EnemyTop", Color::FromBytes(42, 38, 52)),
                                   SolidMaterial("EnemyPants", Color::FromBytes(112, 44, 150)),
                                   SolidMaterial("EnemyShoes", Color::FromBytes(24, 22, 28)),
                                   SolidMaterial("EnemyBand", Color::FromBytes(150, 60, 200))};
    return look;
}

const std::shared_ptr<engine::Material>& GlowMaterial() {
    static const std::shared_ptr<engine::Material> glow = [] {
        auto material = SolidMaterial("EnemyGlow", Color{1.0f, 0.3f, 0.22f, 0.8f});
        MaterialExtensions::ChangeRenderMode(*material, MaterialExtensions::RenderMode::Fade);
        return material;
    }();
    return glow;
}

engine::ParticleEffect::Settings BlowBurst() {
    engine::ParticleEffect::Settings settings;
    settings.duration = 0.3f;
    settings.looping = false;
    settings.playOnAwake = false;
    settings.startLifetime = {0.3f, 0.6f};
    settings.startSpeed = {4.0f, 9.0f};
    settings.startSize = {0.25f, 0.5f};
    settings.startColor = Color::FromBytes(255, 236, 140);
    settings.endSize = 0.2f;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 30}};
    settings.maxParticles = 40;
    settings.shapeRadius = 0.3f;
    settings.coneAngle = 180.0f;
    return settings;
}

engine::ParticleEffect::Settings FlightTrail() {
    engine::ParticleEffect::Settings settings;
    settings.duration = 1.0f;
    settings.looping = true;
    settings.playOnAwake = false;
    settings.startLifetime = {0.3f, 0.5f};
    settings.startSpeed = {0.0f, 0.4f};
    settings.startSize = {0.3f, 0.45f};
    settings.startColor = Color::FromBytes(250, 250, 255);
    settings.endSize = 0.1f;
    settings.rateOverTime = 60.0f;
    settings.maxParticles = 48;
    settings.shapeRadius = 0.2f;
    settings.coneAngle = 180.0f;
    return settings;
}

void BuildBlowableEnemy(engine::SceneObject& root) {
    root.SetLayer(LayerNo::ENEMY);
    // Flown by tweens, never by the physics.
    root.AddComponent<engine::RigidBody>().SetKinematic(true);
    auto& reach = root.AddComponent<engine::CapsuleCollider>(ReachRadius, ReachHeight);
    reach.SetCenter({0.0f, ReachHeight * 0.5f, 0.0f});
    reach.SetTrigger(true);

    engine::SceneObject& model = root.CreateChild("Model");
    model.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    BuildHumanoidFigure(model, OpponentLook(), LayerNo::ENEMY_RAGDOLL);

    static const std::shared_ptr<engine::Mesh> disc = engine::primitives::Cylinder(GlowRadius, 0.02f, 20);
    engine::SceneObject& glow = root.CreateChild("Glow");
    glow.SetLayer(LayerNo::TRANSPARENT_FX);
    glow.GetTransform().SetLocalPosition({0.0f, 0.04f, 0.0f});
    glow.AddComponent<engine::MeshRenderer>(disc, engine::Renderer::MaterialList{GlowMaterial()});

    engine::SceneObject& burst = root.CreateChild("BlowEffect");
    burst.SetLayer(LayerNo::TRANSPARENT_FX);
    burst.GetTransform().SetLocalPosition({0.0f, 1.2f, 0.0f});
    auto& blowEffect = burst.AddComponent<engine::ParticleEffect>(BlowBurst());
    burst.SetActive(false);

    engine::SceneObject& trail = root.CreateChild("FallingTrail");
    trail.SetLayer(LayerNo::TRANSPARENT_FX);
    trail.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& fallingTrail = trail.AddComponent<engine::ParticleEffect>(FlightTrail());

    root.AddComponent<BlowableEnemy>(BlowableEnemy::Fields{.blowEffect = &blowEffect,
                                                           .fallingTrail = &fallingTrail,
                                                           .glowEffect = &glow,
                                                           .coinTemplate = DiamondTemplate()});
}

void BuildCorpseLanding(engine::SceneObject& root) {
    static const std::shared_ptr<engine::Material> walls =
        SolidMaterial("CorpsePen", Color::FromBytes(70, 66, 84));
    static const std::shared_ptr<engine::Material> floor =
        SolidMaterial("CorpsePenFloor", Color::FromBytes(150, 140, 160));
    engine::SceneObject& pen = root.CreateChild("Pen");
    AddBlock(pen, "Floor", {0.0f, 0.01f, 0.0f}, {2.0f * PenHalfSize, 0.02f, 2.0f * PenHalfSize}, floor);
    for (const float side : {-1.0f, 1.0f}) {
        AddBlock(pen, side < 0.0f ? "WallLeft" : "WallRight",
                 {side * PenHalfSize, PenWallHeight * 0.5f, 0.0f},
                 {PenWallThickness, PenWallHeight, 2.0f * PenHalfSize}, walls);
        AddBlock(pen, side < 0.0f ? "WallBack" : "WallFront",
                 {0.0f, PenWallHeight * 0.5f, side * PenHalfSize},
                 {2.0f * PenHalfSize, PenWallHeight, PenWallThickness}, walls);
    }
    engine::SceneObject& landed = root.CreateChild("LandedPos");
    landed.SetTag(TagName::ENEMY_CORPSE_LANDED_POS);
    landed.GetTransform().SetLocalPosition({0.0f, LandedPosHeight, 0.0f});
}

}  // namespace

const engine::ObjectTemplate& BlowableEnemyTemplate() {
    static const engine::ObjectTemplate enemy("BlowableEnemy", &BuildBlowableEnemy);
    return enemy;
}

LevelPiece BlowableEnemyPiece() {
    return LevelPiece("BlowableEnemy", {},
                      [](engine::SceneObject& root, const PieceFields&) { BuildBlowableEnemy(root); });
}

LevelPiece EnemyCorpseLandingPiece() {
    return LevelPiece("EnemyCorpseLanding", {},
                      [](engine::SceneObject& root, const PieceFields&) { BuildCorpseLanding(root); });
}

}  // namespace game
