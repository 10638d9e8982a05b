/*
 * Passes a single haptic request to the engine services once platform, length and player switch
 * all allow it; with no current services the call does nothing.
 */
#include "game/device/AndroidVibrationManager.h"

#include "engine/services/Services.h"
#include "game/device/HapticPlatform.h"

namespace game {

void AndroidVibrationManager::Vibrate(int64_t milliseconds) {
    if (!IsAndroid() || milliseconds <= 0 || !IsHapticEnabled()) {
        return;
    }
    if (engine::Services* services = engine::Services::Current()) {
        // The length is divided by 1000 for the haptics: 250 becomes 0.25.
        services->Haptics().Play({engine::HapticKind::Vibration, 1.0f,
                                  static_cast<float>(static_cast<double>(milliseconds) / 1000.0)});
    }
}

bool AndroidVibrationManager::IsAndroid() {
    return CurrentHapticPlatform() == HapticPlatform::Android;
}

}  // namespace game
