#include "game/finale/FightPhaseFlagsPiece.h"

#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleEffect.h"
#include "game/finale/FightPhaseFlags.h"
#include "game/frame/LayerNo.h"
#include "game/kit/ConfettiEffects.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float PoleX = 3.9f;
constexpr float PoleHeight = 4.5f;
constexpr float PoleThickness = 0.14f;
constexpr Vec3 FlagSize{0.06f, 1.1f, 1.6f};
constexpr Vec3 TriggerSize{2.0f * PoleX, 4.0f, 1.0f};

void BuildFightPhaseFlags(engine::SceneObject& root) {
    static const std::shared_ptr<engine::Material> pole =
        SolidMaterial("FlagPole", Color::FromBytes(235, 235, 240));
    static const std::shared_ptr<engine::Material> leftFlag =
        SolidMaterial("FightFlagLeft", Color::FromBytes(255, 72, 96));
    static const std::shared_ptr<engine::Material> rightFlag =
        SolidMaterial("FightFlagRight", Color::FromBytes(255, 200, 40));

    engine::SceneObject& flags = root.CreateChild("Flags");
    engine::SceneObject& confetti = root.CreateChild("Effects");
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        AddBlock(flags, left ? "LeftPole" : "RightPole", {side * PoleX, PoleHeight * 0.5f, 0.0f},
                 {PoleThickness, PoleHeight, PoleThickness}, pole);
        // The cloth hangs from the pole's top and streams back towards the character.
        AddBlock(flags, left ? "LeftFlag" : "RightFlag",
                 {side * PoleX, PoleHeight - FlagSize.y * 0.5f, -FlagSize.z * 0.5f}, FlagSize,
                 left ? leftFlag : rightFlag);
        // Up and a little in over the track.
        AddConfettiCannon(confetti, {side * PoleX, PoleHeight, 0.0f}, {-70.0f, left ? 90.0f : -90.0f, 0.0f});
    }

    root.SetLayer(LayerNo::IGNORE_RAYCAST);
    auto& volume = root.AddComponent<engine::BoxCollider>(TriggerSize);
    volume.SetCenter({0.0f, TriggerSize.y * 0.5f, 0.0f});
    volume.SetTrigger(true);

    FightPhaseFlags::Fields fields;
    fields.collider = &volume;
    for (engine::ParticleEffect* effect : confetti.GetComponentsInChildren<engine::ParticleEffect>(true)) {
        fields.effects.emplace_back(effect);
    }
    root.AddComponent<FightPhaseFlags>(std::move(fields));
}

}  // namespace

LevelPiece FightPhaseFlagsPiece() {
    return LevelPiece("FightPhaseFlags", {},
                      [](engine::SceneObject& root, const PieceFields&) { BuildFightPhaseFlags(root); });
}

}  // namespace game
