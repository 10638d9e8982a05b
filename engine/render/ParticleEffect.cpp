#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LiveRenderers.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// A step longer than this many cycles of a looping effect emits only their worth: a stall must not
// flood the air.
constexpr int MaxCyclesPerStep = 4;
constexpr float MinDuration = 0.01f;
constexpr int MaxParticleLimit = 100000;

float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

// Each bound is made finite and raised to `lowest` before the swap, so min 3 and max 1 become 1 to
// 3.
ParticleEffect::Range Ordered(ParticleEffect::Range range, ParticleEffect::Range fallback, float lowest) {
    range.min = std::max(Finite(range.min, fallback.min), lowest);
    range.max = std::max(Finite(range.max, fallback.max), lowest);
    if (range.max < range.min) {
        std::swap(range.min, range.max);
    }
    return range;
}

}  // namespace

ParticleEffect::ParticleEffect(const Settings& settings) {
    SetSettings(settings);
}

// The source's settings are already validated, so they are copied without another pass.
ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : Clonable<ParticleEffect, Behaviour>(other), settings_(other.settings_) {}

void ParticleEffect::SetSettings(const Settings& settings) {
    const Settings defaults;
    Settings valid = settings;
    valid.duration = std::max(Finite(settings.duration, defaults.duration), MinDuration);
    // A lifetime above zero keeps the age / lifetime divisions in ColorOf and SizeOf valid.
    valid.startLifetime = Ordered(settings.startLifetime, defaults.startLifetime, MinDuration);
    // Negative speeds are allowed: they send particles backwards along their direction.
    valid.startSpeed = Ordered(settings.startSpeed, defaults.startSpeed, -1e6f);
    valid.startSize = Ordered(settings.startSize, defaults.startSize, 0.0f);
    valid.endSize = std::max(Finite(settings.endSize, defaults.endSize), 0.0f);
    valid.gravityModifier = Finite(settings.gravityModifier, defaults.gravityModifier);
    valid.rateOverTime = std::max(Finite(settings.rateOverTime, defaults.rateOverTime), 0.0f);
    for (ParticleBurst& burst : valid.bursts) {
        burst.time = Finite(burst.time, 0.0f);
        burst.count = std::max(burst.count, 0);
    }
    valid.maxParticles = std::clamp(settings.maxParticles, 0, MaxParticleLimit);
    valid.shapeRadius = std::max(Finite(settings.shapeRadius, defaults.shapeRadius), 0.0f);
    valid.coneAngle = std::clamp(Finite(settings.coneAngle, defaults.coneAngle), 0.0f, 180.0f);
    settings_ = std::move(valid);
    // A shorter duration may end before the current cycle time; without this, EmitOver would get a
    // span that runs backwards.
    cycleTime_ = std::min(cycleTime_, settings_.duration);
}

void ParticleEffect::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (ParticleEffect* effect : GetSceneObject().GetComponentsInChildren<ParticleEffect>()) {
        effect->PlaySelf();
    }
}

void ParticleEffect::Stop(bool withChildren) {
    if (!withChildren) {
        StopSelf();
        return;
    }
    for (ParticleEffect* effect : GetSceneObject().GetComponentsInChildren<ParticleEffect>()) {
        effect->StopSelf();
    }
}

void ParticleEffect::Clear(bool withChildren) {
    if (!withChildren) {
        particles_.clear();
        return;
    }
    for (ParticleEffect* effect : GetSceneObject().GetComponentsInChildren<ParticleEffect>()) {
        effect->particles_.clear();
    }
}

// After a stop this restarts the cycle from zero, even with old particles still in the air.
void ParticleEffect::PlaySelf() {
    if (playing_) {
        return;
    }
    playing_ = true;
    emitting_ = true;
    awaitingFinish_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
}

// awaitingFinish_ stays set, so Simulate can still destroy the object once the last particle dies.
void ParticleEffect::StopSelf() {
    playing_ = false;
    emitting_ = false;
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
    if (!settings_.fadeOut) {
        return particle.color;
    }
    const float left = 1.0f - std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return particle.color.WithAlpha(particle.color.a * left);
}

// Scales linearly from 1 to endSize: size 0.3 with endSize 2 is 0.45 at half life.
float ParticleEffect::SizeOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return particle.size * (1.0f + (settings_.endSize - 1.0f) * t);
}

void ParticleEffect::Simulate(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        return;
    }
    const Vec3 gravity = GetRuntime().Physics().Gravity() * settings_.gravityModifier;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Dead particles go before emission, so their places under maxParticles are free in this same
    // step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    float from = cycleTime_;
    float remaining = seconds;
    // Splits the step at cycle ends. With duration 1, cycle time 0.5 and a step of 10, it emits
    // over 0.5 to 1 and three full cycles, then drops the other 6.5 seconds and resumes at 0.5.
    for (int cycle = 0; emitting_; ++cycle) {
        const float to = from + remaining;
        if (to < settings_.duration) {
            EmitOver(from, to);
            cycleTime_ = to;
            break;
        }
        EmitOver(from, settings_.duration);
        remaining = to - settings_.duration;
        if (!settings_.looping) {
            emitting_ = false;
            cycleTime_ = settings_.duration;
            break;
        }
        from = 0.0f;
        if (cycle + 1 >= MaxCyclesPerStep) {
            cycleTime_ = std::fmod(remaining, settings_.duration);
            break;
        }
    }

    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        // The exchange lets each Play lead to at most one Destroy, and an effect that was never
        // played does not destroy its object.
        if (std::exchange(awaitingFinish_, false) && settings_.destroyWhenFinished) {
            GetRuntime().Destroy(GetSceneObject());
        }
    }
}

void ParticleEffect::EmitOver(float from, float to) {
    // At rate 10 and steps of 0.016 s, each step adds 0.16; the seventh reaches 1.12, emits one
    // particle and carries 0.12.
    rateCarry_ += settings_.rateOverTime * (to - from);
    const float whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    // Capped while still a float, because converting a value too large for int is undefined.
    int count = static_cast<int>(std::min(whole, static_cast<float>(MaxParticleLimit)));
    for (const ParticleBurst& burst : settings_.bursts) {
        // The end is excluded, so a burst on the boundary between two steps fires once.
        if (burst.time >= from && burst.time < to) {
            count += burst.count;
        }
    }
    Emit(count);
}

void ParticleEffect::Emit(int count) {
    count = std::min(count, settings_.maxParticles - ParticleCount());
    if (count <= 0) {
        return;
    }
    Random& random = GetRuntime().GetEffectsRandom();
    const Transform& transform = GetTransform();
    const Vec3 origin = transform.Position();
    const Quat rotation = transform.Rotation();
    const float minCos = std::cos(glm::radians(settings_.coneAngle));
    constexpr float Turn = 2.0f * std::numbers::pi_v<float>;
    auto onSphere = [&random](float minZ) {
        const float z = random.Range(minZ, 1.0f);
        const float around = random.Range(0.0f, Turn);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return Vec3{ring * std::cos(around), ring * std::sin(around), z};
    };
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.position = origin;
        if (settings_.shapeRadius > 0.0f) {
            particle.position += onSphere(-1.0f) * settings_.shapeRadius * std::cbrt(random.Value());
        }
        const float speed = random.Range(settings_.startSpeed.min, settings_.startSpeed.max);
        particle.velocity = rotation * onSphere(minCos) * speed;
        particle.color = settings_.startColor;
        particle.size = random.Range(settings_.startSize.min, settings_.startSize.max);
        particle.lifetime = random.Range(settings_.startLifetime.min, settings_.startLifetime.max);
        particles_.push_back(particle);
    }
}

void ParticleEffect::OnEnable() {
    GetRuntime().Renderers().effects.Add(*this, listed_);
    if (settings_.playOnAwake) {
        PlaySelf();
    }
}

void ParticleEffect::OnDisable() {
    GetRuntime().Renderers().effects.Remove(listed_);
    StopSelf();
    particles_.clear();
    awaitingFinish_ = false;
}

void ParticleEffect::LateUpdate() {
    Simulate(GetTime().deltaTime);
}

}  // namespace engine
