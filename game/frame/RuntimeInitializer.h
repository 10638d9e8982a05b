// The game's first step, run once per process before the first scene loads.
#pragma once

namespace game {

class RuntimeInitializer {
public:
    RuntimeInitializer() = delete;

    // Sets the target frame rate to 60 and the terms table to the device's language.
    static void OnBeforeSplashScreen();
};

}  // namespace game
