#include "game/course/PlateFitSparkTemplate.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/LayerNo.h"

namespace game {

const engine::ObjectTemplate& PlateFitSparkTemplate() {
    static const engine::ObjectTemplate spark("PlateFitSpark", [](engine::SceneObject& root) {
        engine::ParticleEffect::Settings settings;
        settings.duration = 0.3f;
        settings.looping = false;
        settings.startLifetime = {0.25f, 0.45f};
        settings.startSpeed = {2.0f, 4.0f};
        settings.startSize = {0.05f, 0.1f};
        settings.startColor = engine::Color{1.0f, 0.82f, 0.3f, 1.0f};
        settings.endSize = 0.3f;
        settings.gravityModifier = 0.6f;
        settings.rateOverTime = 0.0f;
        settings.bursts = {{0.0f, 14}};
        settings.maxParticles = 32;
        settings.shapeRadius = 0.2f;
        settings.coneAngle = 180.0f;
        settings.destroyWhenFinished = true;
        root.SetLayer(LayerNo::TRANSPARENT_FX);
        root.AddComponent<engine::ParticleEffect>(settings);
    });
    return spark;
}

}  // namespace game
