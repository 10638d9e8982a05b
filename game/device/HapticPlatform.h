// Which phone haptics the game drives, and whether the player lets it. On desktop the engine's
// haptics (the recorder and a rumble device) stand in for the native haptic engine, so desktop
// runs as Ios; on Android the game's pulses go nowhere and only the system vibrator buzzes.
#pragma once

namespace game {

enum class HapticPlatform { Ios, Android };

HapticPlatform CurrentHapticPlatform();
void SetHapticPlatform(HapticPlatform platform);

// The player's vibration switch in the save data; a new record's value while no save data is loaded.
bool IsHapticEnabled();

}  // namespace game
