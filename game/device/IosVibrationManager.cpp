/*
 * Maps each feedback value to a fixed pulse and passes it to Play, the single gate before the
 * engine's haptics. A pulse that fails a check there is dropped silently, so callers need no
 * checks of their own.
 */
#include "game/device/IosVibrationManager.h"

#include <optional>

#include "engine/services/Services.h"
#include "game/device/HapticPlatform.h"

namespace game {
namespace {

using engine::HapticKind;
using engine::HapticPulse;

// Impacts are short knocks that grow stronger; notifications are longer patterns, the error the
// longest and strongest, so that a death cannot be mistaken for a pick-up.
std::optional<HapticPulse> PulseOf(ImpactFeedback feedback) {
    switch (feedback) {
        case ImpactFeedback::Light:
            return HapticPulse{HapticKind::Impact, 0.35f, 0.03f};
        case ImpactFeedback::Medium:
            return HapticPulse{HapticKind::Impact, 0.6f, 0.04f};
        case ImpactFeedback::Heavy:
            return HapticPulse{HapticKind::Impact, 1.0f, 0.05f};
    }
    // Reached only by a number that matches no enumerator; Play ignores the empty result.
    return std::nullopt;
}

std::optional<HapticPulse> PulseOf(NotificationFeedback feedback) {
    switch (feedback) {
        case NotificationFeedback::Success:
            return HapticPulse{HapticKind::Success, 0.7f, 0.15f};
        case NotificationFeedback::Warning:
            return HapticPulse{HapticKind::Warning, 0.8f, 0.2f};
        case NotificationFeedback::Error:
            return HapticPulse{HapticKind::Error, 1.0f, 0.3f};
    }
    return std::nullopt;
}

void Play(const std::optional<HapticPulse>& pulse) {
    // Checked at each pulse, so a change of the platform or of the player's switch holds from the
    // next one.
    if (!pulse || !IosVibrationManager::IsIos() || !IsHapticEnabled()) {
        return;
    }
    if (engine::Services* services = engine::Services::Current()) {
        services->Haptics().Play(*pulse);
    }
}

}  // namespace

void IosVibrationManager::Impact(ImpactFeedback feedback) {
    Play(PulseOf(feedback));
}

void IosVibrationManager::Notification(NotificationFeedback feedback) {
    Play(PulseOf(feedback));
}

void IosVibrationManager::Selection() {
    // Weaker and shorter than the lightest impact.
    Play(HapticPulse{HapticKind::Selection, 0.2f, 0.01f});
}

bool IosVibrationManager::IsIos() {
    return CurrentHapticPlatform() == HapticPlatform::Ios;
}

// The player's switch is not consulted, so this can be true while Play drops the pulses.
bool IosVibrationManager::IsSupport() {
    engine::Services* services = engine::Services::Current();
    return IsIos() && services && services->Haptics().HasDevice();
}

}  // namespace game
