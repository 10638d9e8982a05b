// The Android system vibrator: a plain buzz of a given length while the player's vibration switch
// is on. The engine's haptics stand in for the vibrator service. No gameplay moment uses it; the
// game's pulses all go through IosVibrationManager.
#pragma once

#include <cstdint>

namespace game {

class AndroidVibrationManager {
public:
    // Nothing off Android, with vibration switched off, or for a length that is not positive.
    static void Vibrate(int64_t milliseconds);
    static bool IsAndroid();
};

}  // namespace game
