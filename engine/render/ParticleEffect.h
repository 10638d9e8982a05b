// A small particle emitter simulated on the CPU: round sprites that leave the effect's object in a
// cone around its forward axis, fly under a share of the world's gravity and fade as they age.
// Emission runs in cycles of `duration` seconds, at a steady rate plus timed bursts; a looping
// effect starts a new cycle when one ends. Particles live in world space, so a moving effect leaves
// them behind.
//
// Play starts emitting (the effects below it too, unless told otherwise) and does nothing to an
// effect that is already playing, so it is safe to call every frame. Stop ends the emission at
// once while the particles in the air live out their time. An effect is playing from Play until it
// is stopped or, when it does not loop, until its cycle is over and its last particle has died.
// Switching its object off stops it and clears its particles; switching it on plays it again when
// it plays on awake.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/LiveList.h"

namespace engine {

struct ParticleBurst {
    // Seconds into the cycle.
    float time = 0.0f;
    int count = 10;
};

struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    Color color{};
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleEffect final : public Clonable<ParticleEffect, Behaviour> {
public:
    // Each particle draws a value uniformly between the two.
    struct Range {
        float min = 1.0f;
        float max = 1.0f;
    };

    struct Settings {
        float duration = 1.0f;
        bool looping = true;
        bool playOnAwake = true;
        Range startLifetime{1.0f, 1.0f};
        Range startSpeed{2.0f, 2.0f};
        Range startSize{0.3f, 0.3f};
        Color startColor = Color::White();
        // Alpha falls to 0 over a particle's life.
        bool fadeOut = true;
        // The size at the end of a particle's life, as a multiple of its start size.
        float endSize = 1.0f;
        // Multiples of the physics world's gravity.
        float gravityModifier = 0.0f;
        // Particles per second while emitting.
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts{};
        int maxParticles = 500;
        // Particles start anywhere within this distance of the effect's position.
        float shapeRadius = 0.0f;
        // Degrees between the forward axis and the widest direction a particle may take; 180 sends
        // them every way.
        float coneAngle = 25.0f;
        // The effect's object is destroyed once the effect has finished and its particles are gone.
        bool destroyWhenFinished = false;
    };

    ParticleEffect() = default;
    explicit ParticleEffect(const Settings& settings);
    // A copy takes the settings only: it starts with no particles, not playing.
    ParticleEffect(const ParticleEffect& other);

    const Settings& GetSettings() const { return settings_; }
    // Values out of range are brought into it: durations and lifetimes above zero, counts and sizes
    // at zero or more, ranges in order, angles within 0 .. 180; numbers that are not finite take
    // the defaults.
    void SetSettings(const Settings& settings);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Removes every particle; playing goes on.
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Playing, or particles still in the air.
    bool IsAlive() const { return playing_ || !particles_.empty(); }

    const std::vector<Particle>& Particles() const { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // How a particle looks at its age.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    // Advances the effect by `seconds`: ages and moves the particles, then emits. The effect does
    // this itself every frame after the updates.
    void Simulate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void PlaySelf();
    void StopSelf();
    void Emit(int count);
    void EmitOver(float from, float to);

    Settings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    // Set by Play until the effect has finished: then it may destroy its object.
    bool awaitingFinish_ = false;
    float cycleTime_ = 0.0f;
    // The fraction of a particle owed by the steady rate.
    float rateCarry_ = 0.0f;
    LiveList<ParticleEffect>::Slot listed_;
};

}  // namespace engine
