#include "game/character/CharacterEffects.h"

#include "engine/render/ParticleEffect.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

using engine::Color;
using engine::ParticleEffect;
using engine::Vec3;
using Settings = engine::ParticleEffect::Settings;

// Effects that wait for their switch; one-shot effects pass looping = false.
Settings Held(bool looping) {
    Settings settings;
    settings.looping = looping;
    settings.playOnAwake = false;
    return settings;
}

engine::Ref<ParticleEffect> Effect(engine::SceneObject& parent, const char* name, const Settings& settings,
                                   const Vec3& position, const Vec3& degrees = Vec3{0.0f}) {
    engine::SceneObject& object = parent.CreateChild(name);
    object.SetLayer(LayerNo::TRANSPARENT_FX);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles(degrees);
    return &object.AddComponent<ParticleEffect>(settings);
}

// Streaks that start ahead of the body, all around it, and rush back past it.
Settings WindLines(const Color& color, float radius, float speed, float rate) {
    Settings settings = Held(true);
    settings.startLifetime = {0.3f, 0.45f};
    settings.startSpeed = {speed, speed * 1.3f};
    settings.startSize = {0.09f, 0.15f};
    settings.startColor = color;
    settings.endSize = 0.3f;
    settings.rateOverTime = rate;
    settings.maxParticles = 300;
    settings.shapeRadius = radius;
    settings.coneAngle = 2.0f;
    return settings;
}

Settings SprintDust() {
    Settings settings = Held(true);
    settings.startLifetime = {0.35f, 0.55f};
    settings.startSpeed = {0.8f, 1.8f};
    settings.startSize = {0.16f, 0.28f};
    settings.startColor = Color{0.86f, 0.8f, 0.7f, 0.8f};
    settings.endSize = 2.6f;
    settings.rateOverTime = 22.0f;
    settings.maxParticles = 40;
    settings.shapeRadius = 0.2f;
    settings.coneAngle = 35.0f;
    return settings;
}

// A burst in every direction.
Settings Burst(const Color& color, int count, float speed, float size, float gravity) {
    Settings settings = Held(false);
    settings.duration = 0.3f;
    settings.startLifetime = {0.35f, 0.7f};
    settings.startSpeed = {speed * 0.6f, speed};
    settings.startSize = {size * 0.6f, size};
    settings.startColor = color;
    settings.endSize = 0.2f;
    settings.gravityModifier = gravity;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, count}};
    settings.maxParticles = count;
    settings.shapeRadius = 0.2f;
    settings.coneAngle = 180.0f;
    return settings;
}

Settings RageSmoke() {
    Settings settings = Held(true);
    settings.startLifetime = {0.7f, 1.1f};
    settings.startSpeed = {0.8f, 1.6f};
    settings.startSize = {0.25f, 0.45f};
    settings.startColor = Color{0.55f, 0.1f, 0.08f, 0.45f};
    settings.endSize = 2.0f;
    settings.rateOverTime = 16.0f;
    settings.maxParticles = 60;
    settings.shapeRadius = 0.45f;
    settings.coneAngle = 25.0f;
    return settings;
}

// Blue sparkles drifting all around the body while the magnet pulls.
Settings AttractGlow() {
    Settings settings = Held(true);
    settings.startLifetime = {0.5f, 0.9f};
    settings.startSpeed = {0.3f, 0.7f};
    settings.startSize = {0.14f, 0.24f};
    settings.startColor = Color{0.35f, 0.8f, 1.0f, 0.9f};
    settings.endSize = 0.2f;
    settings.rateOverTime = 40.0f;
    settings.maxParticles = 60;
    settings.shapeRadius = 1.1f;
    settings.coneAngle = 180.0f;
    return settings;
}

// A ring of dust spreading flat over the ground.
Settings DustRing(int count) {
    Settings settings = Held(false);
    settings.duration = 0.2f;
    settings.startLifetime = {0.35f, 0.55f};
    settings.startSpeed = {2.0f, 3.5f};
    settings.startSize = {0.18f, 0.3f};
    settings.startColor = Color{0.86f, 0.8f, 0.7f, 0.85f};
    settings.endSize = 2.2f;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, count}};
    settings.maxParticles = count;
    settings.shapeRadius = 0.25f;
    settings.coneAngle = 85.0f;
    return settings;
}

// Hot sparks thrown back and up from where the bar scrapes the rail.
Settings RailSparks() {
    Settings settings = Held(true);
    settings.startLifetime = {0.2f, 0.4f};
    settings.startSpeed = {3.0f, 6.0f};
    settings.startSize = {0.09f, 0.16f};
    settings.startColor = Color{1.0f, 0.78f, 0.25f, 1.0f};
    settings.endSize = 0.3f;
    settings.gravityModifier = 1.0f;
    settings.rateOverTime = 110.0f;
    settings.maxParticles = 60;
    settings.shapeRadius = 0.05f;
    settings.coneAngle = 35.0f;
    return settings;
}

// Sparkles rising around the body.
Settings RisingSparkles(const Color& color, int count) {
    Settings settings = Held(false);
    settings.duration = 0.6f;
    settings.startLifetime = {0.6f, 0.9f};
    settings.startSpeed = {1.5f, 3.5f};
    settings.startSize = {0.1f, 0.2f};
    settings.startColor = color;
    settings.endSize = 0.3f;
    settings.rateOverTime = static_cast<float>(count);
    settings.bursts = {{0.0f, count / 2}};
    settings.maxParticles = 2 * count;
    settings.shapeRadius = 0.6f;
    settings.coneAngle = 20.0f;
    return settings;
}

// Facing up, or back (behind the running body), for effects whose particles leave along forward.
constexpr Vec3 Up{-90.0f, 0.0f, 0.0f};
constexpr Vec3 Back{0.0f, 180.0f, 0.0f};
constexpr Vec3 BackAndUp{-30.0f, 180.0f, 0.0f};

void BuildOneShot(engine::SceneObject& root, const Settings& settings) {
    root.SetLayer(LayerNo::TRANSPARENT_FX);
    Settings played = settings;
    played.playOnAwake = true;
    played.destroyWhenFinished = true;
    root.AddComponent<ParticleEffect>(played);
}

}  // namespace

CharacterEffectRenderer::Fields BuildCharacterEffects(engine::SceneObject& root) {
    engine::SceneObject& effects = root.CreateChild("Effects");
    CharacterEffectRenderer::Fields fields;
    fields.speedyWindlinesTrail =
        Effect(effects, "SpeedyWindlines", WindLines(Color{1.0f, 1.0f, 1.0f, 0.9f}, 2.2f, 26.0f, 130.0f),
               {0.0f, 1.3f, 7.0f}, Back);
    fields.windyWindlinesTrail =
        Effect(effects, "WindyWindlines", WindLines(Color{0.7f, 0.9f, 1.0f, 0.8f}, 3.2f, 18.0f, 90.0f),
               {0.0f, 1.5f, 7.0f}, Back);
    fields.sprintEffect = Effect(effects, "SprintDust", SprintDust(), {0.0f, 0.05f, -0.25f}, BackAndUp);
    fields.rageEffect = Effect(effects, "Rage", Burst(Color{1.0f, 0.35f, 0.1f, 1.0f}, 45, 7.0f, 0.35f, 0.0f),
                               {0.0f, 1.2f, 0.0f});
    fields.rageSmokeEffect = Effect(effects, "RageSmoke", RageSmoke(), {0.0f, 0.9f, 0.0f}, Up);
    fields.barbellCatchEffect =
        Effect(effects, "BarbellCatch", Burst(Color{1.0f, 0.9f, 0.35f, 1.0f}, 30, 5.0f, 0.22f, 0.3f),
               {0.0f, 2.1f, 0.0f});
    fields.attractEffect = Effect(effects, "Attract", AttractGlow(), {0.0f, 1.0f, 0.0f});
    fields.landedEffect = Effect(effects, "Landed", DustRing(26), {0.0f, 0.05f, 0.0f}, Up);
    fields.railGlidingEffect1 = Effect(effects, "RailGliding1", RailSparks(), {-2.0f, 2.0f, 0.0f}, BackAndUp);
    fields.railGlidingEffect2 = Effect(effects, "RailGliding2", RailSparks(), {2.0f, 2.0f, 0.0f}, BackAndUp);
    fields.upgradeEffect = Effect(effects, "Upgrade", RisingSparkles(Color{0.4f, 1.0f, 0.45f, 1.0f}, 40),
                                  {0.0f, 0.1f, 0.0f}, Up);
    fields.stackEffect = Effect(effects, "Stack", Burst(Color{0.8f, 0.9f, 1.0f, 1.0f}, 24, 3.5f, 0.2f, 0.0f),
                                {0.0f, 2.1f, 0.0f});
    fields.maxWeightEffect =
        Effect(effects, "MaxWeight", Burst(Color{1.0f, 0.8f, 0.15f, 1.0f}, 60, 8.0f, 0.3f, 0.6f),
               {0.0f, 2.1f, 0.0f});
    fields.jumpEffect = &JumpEffectTemplate();
    fields.bonusPanelLandEffect = &BonusPanelLandEffectTemplate();
    return fields;
}

const engine::ObjectTemplate& JumpEffectTemplate() {
    static const engine::ObjectTemplate jump("JumpEffect", [](engine::SceneObject& root) {
        root.GetTransform().SetLocalEulerAngles(Up);
        BuildOneShot(root, DustRing(16));
    });
    return jump;
}

const engine::ObjectTemplate& BonusPanelLandEffectTemplate() {
    static const engine::ObjectTemplate land("BonusPanelLandEffect", [](engine::SceneObject& root) {
        // The created object has no turn of its own: it glows all around and outlives the sparks
        // that rise from its child, so that removing itself removes them too.
        Settings glow = Burst(Color{1.0f, 0.95f, 0.6f, 0.9f}, 30, 1.5f, 0.3f, 0.0f);
        glow.startLifetime = {1.8f, 2.0f};
        glow.shapeRadius = 0.8f;
        BuildOneShot(root, glow);
        engine::SceneObject& rising = root.CreateChild("Rising");
        rising.GetTransform().SetLocalEulerAngles(Up);
        for (const Color& color : {Color{1.0f, 0.85f, 0.2f, 1.0f}, Color{1.0f, 0.35f, 0.7f, 1.0f},
                                   Color{0.3f, 0.9f, 1.0f, 1.0f}}) {
            Settings sparks = RisingSparkles(color, 20);
            sparks.playOnAwake = true;
            sparks.startSpeed = {4.0f, 8.0f};
            sparks.startLifetime = {0.8f, 1.3f};
            sparks.gravityModifier = 0.8f;
            sparks.coneAngle = 35.0f;
            engine::SceneObject& tint = rising.CreateChild("Sparks");
            tint.SetLayer(LayerNo::TRANSPARENT_FX);
            tint.AddComponent<ParticleEffect>(sparks);
        }
    });
    return land;
}

}  // namespace game
