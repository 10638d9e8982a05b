// The haptics facade: impacts, notifications and the selection tick. Moments of play reach it
// through GameFeedback, which plays their sounds alongside. The pulses go to the engine's haptics
// on the platform with a native haptic engine, and nowhere elsewhere. They are also dropped while
// the player has switched vibration off in the settings: the settings window only stores that
// switch, and this is where it takes effect.
#pragma once

#include "game/device/ImpactFeedback.h"
#include "game/device/NotificationFeedback.h"

namespace game {

class IosVibrationManager {
public:
    static void Impact(ImpactFeedback feedback);
    static void Notification(NotificationFeedback feedback);
    static void Selection();

    static bool IsIos();
    // A haptic device is there to feel the pulses.
    static bool IsSupport();
};

}  // namespace game
