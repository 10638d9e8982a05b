#include "game/course/CoinSpawnerTemplate.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "game/course/CoinEffectFragmentTemplate.h"
#include "game/course/CoinSpawner.h"
#include "game/course/CoinTemplate.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

engine::ParticleEffect::Settings Fountain() {
    engine::ParticleEffect::Settings settings;
    settings.duration = 0.5f;
    settings.looping = true;
    settings.playOnAwake = false;
    settings.startLifetime = {0.4f, 0.7f};
    settings.startSpeed = {3.0f, 6.0f};
    settings.startSize = {0.08f, 0.16f};
    settings.startColor = engine::Color::FromBytes(255, 226, 96);
    settings.endSize = 0.3f;
    settings.gravityModifier = 0.8f;
    settings.rateOverTime = 60.0f;
    settings.maxParticles = 80;
    settings.shapeRadius = 0.3f;
    settings.coneAngle = 30.0f;
    return settings;
}

}  // namespace

const engine::ObjectTemplate& CoinSpawnerTemplate() {
    static const engine::ObjectTemplate spawner("CoinSpawner", [](engine::SceneObject& root) {
        engine::SceneObject& sparks = root.CreateChild("SpawnParticle");
        sparks.SetLayer(LayerNo::TRANSPARENT_FX);
        sparks.GetTransform().SetLocalPosition({0.0f, 0.8f, 0.0f});
        // The cone opens along the effect's forward axis: straight up.
        sparks.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        auto& fountain = sparks.AddComponent<engine::ParticleEffect>(Fountain());
        root.AddComponent<CoinSpawner>(
            CoinSpawner::Fields{&fountain, CoinTemplate(), CoinEffectFragmentTemplate()});
    });
    return spawner;
}

}  // namespace game
