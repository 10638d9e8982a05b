// A source of camera shakes for heavy hits. Each impulse it generates is a shake along `Direction`
// of `Amplitude` world units that swings `Frequency` times a second and dies away to nothing over
// `Duration` seconds; impulses that overlap add up. The CameraBrain adds the shake of every live
// source to the real camera only, so the virtual cameras and whatever follows them keep still.
//
// Shakes run on game time, so a run is the same frame for frame. A source that is switched off
// generates nothing and its running shakes stop.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Runtime;

class ImpulseSource final : public Clonable<ImpulseSource> {
public:
    ImpulseSource() = default;
    // A copy takes the settings, not the shakes under way.
    ImpulseSource(const ImpulseSource& other);

    // Amplitude, frequency and duration are never negative; values that are not finite numbers
    // are ignored.
    float Amplitude() const { return amplitude_; }
    void SetAmplitude(float worldUnits);
    float Frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float Duration() const { return duration_; }
    void SetDuration(float seconds);
    // A unit vector; a zero or broken direction is ignored.
    const Vec3& Direction() const { return direction_; }
    void SetDirection(const Vec3& direction);

    // Starts one shake at the present game time, `force` times the source's amplitude (a force that
    // is not a positive finite number starts nothing).
    void GenerateImpulse(float force = 1.0f);
    // The offset of this source's shakes at a game time.
    Vec3 SignalAt(double time) const;
    // The sum over the live sources of a runtime.
    static Vec3 ShakeAt(const Runtime& runtime, double time);

protected:
    void HandleEnable() override;
    void HandleDisable() override;

private:
    float amplitude_ = 0.3f;
    float frequency_ = 12.0f;
    float duration_ = 0.4f;
    Vec3 direction_{0.0f, -1.0f, 0.0f};
    struct Shake {
        double start;
        float force;
    };
    // The shakes under way.
    std::vector<Shake> shakes_;
};

}  // namespace engine
