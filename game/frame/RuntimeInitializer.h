// The game's first step, run once per process before the first scene loads.
#pragma once

namespace game {

class RuntimeInitializer {
public:
    RuntimeInitializer() = delete;

    // Sets the target frame rate to 60.
    static void OnBeforeSplashScreen();
};

}  // namespace game
