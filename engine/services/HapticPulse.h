// One haptic pulse: what it should feel like (kind), how strong (0 to 1) and how long.
#pragma once

namespace engine {

enum class HapticKind {
    Impact,   // a single knock; its strength tells light from heavy
    Success,  // notification patterns
    Warning,
    Error,
    Selection,  // the faintest tick, for moving through choices
    Vibration,  // a plain buzz of a given length
};

struct HapticPulse {
    HapticKind kind = HapticKind::Impact;
    float intensity = 1.0f;
    float durationSeconds = 0.0f;

    friend bool operator==(const HapticPulse&, const HapticPulse&) = default;
};

}  // namespace engine
