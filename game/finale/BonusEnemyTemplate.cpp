#include "game/finale/BonusEnemyTemplate.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Runtime.h"
#include "game/character/HumanoidFigure.h"
#include "game/character/RagdollActivator.h"
#include "game/device/AutoQualityBlowableBonusEnemy.h"
#include "game/finale/BlowableBonusEnemy.h"
#include "game/finale/BonusMultiplierDistributor.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"
#include "game/kit/CourseBlocks.h"
#include "game/kit/WorldText.h"

namespace game {
namespace {

using engine::Color;

constexpr float ReachRadius = 0.5f;
constexpr float ReachHeight = 2.0f;
constexpr float LabelHeight = 2.5f;

// Red-clad brutes, so that they read as the other side.
const HumanoidLook& EnemyLook() {
    static const HumanoidLook look{SolidMaterial("BonusEnemySkin", Color::FromBytes(214, 160, 120)),
                                   SolidMaterial("BonusEnemyTop", Color::FromBytes(200, 40, 48)),
                                   SolidMaterial("BonusEnemyPants", Color::FromBytes(40, 40, 52)),
                                   SolidMaterial("BonusEnemyShoes", Color::FromBytes(24, 24, 28)), nullptr};
    return look;
}

const std::shared_ptr<engine::Material>& CorpseMaterial() {
    static const std::shared_ptr<engine::Material> corpse =
        SolidMaterial("BonusEnemyCorpse", Color::FromBytes(120, 120, 130));
    return corpse;
}

engine::Ref<engine::ParticleEffect> AddBlowEffect(engine::SceneObject& root) {
    engine::ParticleEffect::Settings settings;
    settings.duration = 0.25f;
    settings.looping = false;
    settings.playOnAwake = false;
    settings.startLifetime = {0.3f, 0.6f};
    settings.startSpeed = {4.0f, 8.0f};
    settings.startSize = {0.2f, 0.4f};
    settings.startColor = Color::FromBytes(255, 236, 120);
    settings.endSize = 0.1f;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 30}};
    settings.maxParticles = 40;
    settings.shapeRadius = 0.3f;
    settings.coneAngle = 180.0f;
    engine::SceneObject& effect = root.CreateChild("BlowEffect");
    effect.SetLayer(LayerNo::TRANSPARENT_FX);
    effect.GetTransform().SetLocalPosition({0.0f, 1.2f, 0.0f});
    effect.SetActive(false);
    return &effect.AddComponent<engine::ParticleEffect>(settings);
}

void BuildBonusEnemy(engine::SceneObject& root) {
    root.SetTag(TagName::BLOWABLE_BONUS_ENEMY);
    root.SetLayer(LayerNo::ENEMY);
    engine::RigidBody& physicsBody = root.AddComponent<engine::RigidBody>();
    physicsBody.SetKinematic(true);
    // The richest devices keep the swept test; AutoQualityBlowableBonusEnemy drops it on the others.
    physicsBody.SetDetection(engine::CollisionDetection::Continuous);
    auto& reach = root.AddComponent<engine::CapsuleCollider>(ReachRadius, ReachHeight);
    reach.SetCenter({0.0f, ReachHeight * 0.5f, 0.0f});
    reach.SetTrigger(true);

    engine::SceneObject& models = root.CreateChild("UsingModels");
    // Facing the character that comes down the track.
    models.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    engine::SceneObject& body = models.CreateChild("Body");
    BuildHumanoidFigure(body, EnemyLook(), LayerNo::ENEMY_RAGDOLL);
    body.AddComponent<RagdollActivator>();

    engine::TextLabel& label = AddWorldText(root, "MultiplierText", {0.0f, LabelHeight, 0.0f}, "",
                                            {.size = {1.6f, 0.9f}, .lineHeight = 0.8f});
    const engine::Ref<engine::ParticleEffect> blowEffect = AddBlowEffect(root);
    root.AddComponent<AutoQualityBlowableBonusEnemy>(blowEffect);
    root.AddComponent<BlowableBonusEnemy>(BlowableBonusEnemy::Fields{
        .usingModels = &models.GetTransform(),
        .corpseMaterial = CorpseMaterial(),
        .blowEffect = blowEffect,
        .multiplierText = &label,
        .highestMultiplierColor = Color::FromBytes(255, 64, 200),
        .highMultiplierColor = Color::FromBytes(255, 140, 0),
        .mediumMultiplierColor = Color::FromBytes(255, 226, 0),
        .lowMultiplierColor = Color::FromBytes(255, 255, 255),
    });
}

BlowableBonusEnemy& PlaceEnemy(engine::SceneObject& parent, const std::string& name,
                               const engine::Vec3& position) {
    engine::SceneObject& enemy = parent.CreateChild(name);
    enemy.GetTransform().SetLocalPosition(position);
    BuildBonusEnemy(enemy);
    return *enemy.GetComponent<BlowableBonusEnemy>();
}

}  // namespace

const engine::ObjectTemplate& BonusEnemyTemplate() {
    static const engine::ObjectTemplate enemy("BonusEnemy", &BuildBonusEnemy);
    return enemy;
}

LevelPiece BonusEnemyPiece() {
    return LevelPiece(
        "BonusEnemy", {PieceField::Optional("coinMultiplier", int32_t{1}, {0.0f, 1000.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            BuildBonusEnemy(root);
            root.GetComponent<BlowableBonusEnemy>()->SetMultiplier(fields.GetInt("coinMultiplier"));
        });
}

LevelPiece BonusEnemiesPiece() {
    return LevelPiece(
        "BonusEnemies",
        {PieceField::Required("totalMultiplier", FieldKind::Int, {0.0f, 1000.0f}),
         PieceField::Optional("rows", int32_t{1}, {1.0f, 20.0f}),
         PieceField::Optional("perRow", int32_t{3}, {1.0f, 6.0f}),
         PieceField::Optional("rowSpacing", 8.0f, {1.0f, 100.0f}),
         PieceField::Optional("width", 4.5f, {0.0f, 5.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            const int rows = fields.GetInt("rows");
            const int perRow = fields.GetInt("perRow");
            const float width = fields.GetFloat("width");
            std::vector<engine::Ref<BlowableBonusEnemy>> targets;
            for (int row = 0; row < rows; ++row) {
                for (int i = 0; i < perRow; ++i) {
                    // Every other row sits a quarter of a gap aside, so that no lane misses all of them.
                    const float gap = perRow > 1 ? width / static_cast<float>(perRow - 1) : 0.0f;
                    const float shift = (row % 2 == 1 && perRow > 1) ? gap * 0.25f : 0.0f;
                    const float x = perRow > 1 ? -width * 0.5f + gap * static_cast<float>(i) + shift : 0.0f;
                    targets.emplace_back(
                        &PlaceEnemy(root, "BonusEnemy" + std::to_string(targets.size()),
                                    {x, 0.0f, fields.GetFloat("rowSpacing") * static_cast<float>(row)}));
                }
            }
            root.AddComponent<BonusMultiplierDistributor>(fields.GetInt("totalMultiplier"),
                                                          std::move(targets));
        });
}

}  // namespace game
