#include "game/kit/ConfettiEffects.h"

#include <array>
#include <string>

#include "engine/render/ParticleEffect.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

constexpr std::array<engine::Color, 4> PaperColors{
    engine::Color::FromBytes(255, 72, 96), engine::Color::FromBytes(255, 214, 64),
    engine::Color::FromBytes(86, 176, 255), engine::Color::FromBytes(92, 214, 140)};

}  // namespace

void AddConfettiCannon(engine::SceneObject& confetti, const engine::Vec3& localPosition,
                       const engine::Vec3& degrees) {
    engine::ParticleEffect::Settings settings;
    settings.duration = 0.4f;
    settings.looping = false;
    settings.playOnAwake = false;
    settings.startLifetime = {1.6f, 2.6f};
    settings.startSpeed = {7.0f, 13.0f};
    settings.startSize = {0.12f, 0.22f};
    settings.fadeOut = true;
    settings.endSize = 0.8f;
    settings.gravityModifier = 0.35f;
    settings.rateOverTime = 0.0f;
    settings.maxParticles = 80;
    settings.shapeRadius = 0.2f;
    settings.coneAngle = 22.0f;
    for (size_t i = 0; i < PaperColors.size(); ++i) {
        engine::SceneObject& cannon =
            confetti.CreateChild("Confetti" + std::to_string(confetti.GetTransform().ChildCount()));
        cannon.SetLayer(LayerNo::TRANSPARENT_FX);
        cannon.GetTransform().SetLocalPosition(localPosition);
        cannon.GetTransform().SetLocalEulerAngles(degrees);
        settings.startColor = PaperColors[i];
        // Each colour fires a little after the one before, so the bursts crackle.
        settings.bursts = {{0.03f * static_cast<float>(i), 40}};
        cannon.AddComponent<engine::ParticleEffect>(settings);
    }
}

}  // namespace game
