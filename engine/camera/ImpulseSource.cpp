#include "engine/camera/ImpulseSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Ref.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

std::vector<Ref<ImpulseSource>>& Registry() {
    static std::vector<Ref<ImpulseSource>> sources;
    return sources;
}

float NonNegative(float value, float fallback) {
    // The finite test comes first because std::max(NaN, 0.0f) returns NaN. A value of -2 becomes
    // 0, while NaN or infinity leaves the caller's present setting.
    return std::isfinite(value) ? std::max(value, 0.0f) : fallback;
}

}  // namespace

ImpulseSource::ImpulseSource(const ImpulseSource& other)
    : Clonable(other),
      amplitude_(other.amplitude_),
      frequency_(other.frequency_),
      duration_(other.duration_),
      direction_(other.direction_) {}

void ImpulseSource::SetAmplitude(float worldUnits) {
    amplitude_ = NonNegative(worldUnits, amplitude_);
}

void ImpulseSource::SetFrequency(float hertz) {
    frequency_ = NonNegative(hertz, frequency_);
}

void ImpulseSource::SetDuration(float seconds) {
    duration_ = NonNegative(seconds, duration_);
}

void ImpulseSource::SetDirection(const Vec3& direction) {
    const float length = glm::length(direction);
    if (std::isfinite(length) && length > 1e-6f) {
        direction_ = direction / length;
    }
}

void ImpulseSource::GenerateImpulse(float force) {
    if (!IsLive() || !std::isfinite(force) || force <= 0.0f) {
        return;
    }
    const double now = GetRuntime().GetTime().time;
    std::erase_if(shakes_, [&](const Shake& shake) { return now - shake.start >= duration_; });
    shakes_.push_back({now, force});
}

Vec3 ImpulseSource::SignalAt(double time) const {
    if (!(duration_ > 0.0f)) {
        return Vec3{0.0f};
    }
    float sum = 0.0f;
    for (const Shake& shake : shakes_) {
        const double age = time - shake.start;
        const double progress = age / duration_;
        if (progress < 0.0 || progress >= 1.0) {
            continue;
        }
        // Starts from rest, so the first frame does not jump; the square of what is left makes the
        // swings die away quickly, then settle.
        const double left = 1.0 - progress;
        sum += shake.force *
               static_cast<float>(left * left * std::sin(2.0 * std::numbers::pi * frequency_ * age));
    }
    return direction_ * (amplitude_ * sum);
}

Vec3 ImpulseSource::ShakeAt(const Runtime& runtime, double time) {
    auto& registry = Registry();
    // Must precede the loop, which dereferences each entry: a destroyed source leaves an empty Ref
    // behind.
    std::erase_if(registry, [](const Ref<ImpulseSource>& source) { return !source; });
    Vec3 shake{0.0f};
    for (const Ref<ImpulseSource>& source : registry) {
        if (&source->GetRuntime() == &runtime) {
            shake += source->SignalAt(time);
        }
    }
    return shake;
}

void ImpulseSource::HandleEnable() {
    Registry().emplace_back(this);
}

void ImpulseSource::HandleDisable() {
    shakes_.clear();
    std::erase_if(Registry(), [this](const Ref<ImpulseSource>& source) { return !source || source == this; });
}

}  // namespace engine
