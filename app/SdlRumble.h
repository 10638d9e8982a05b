// The haptics sink on a desktop: a game controller's rumble motors, or another SDL haptic device
// that can rumble, whichever is plugged in. Controllers come and go while the game runs; the app
// passes their device events on.
#pragma once

#include "engine/services/HapticSink.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Haptic;

namespace app {

class SdlRumble final : public engine::HapticSink {
public:
    // Starts SDL's game-controller and haptic parts and opens the first device that can rumble.
    SdlRumble();
    ~SdlRumble() override;
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    // Controllers plugged in or pulled out; other events are ignored.
    void HandleDeviceEvent(const SDL_Event& event);

    bool IsAvailable() const override { return controller_ || haptic_; }
    void Play(const engine::HapticPulse& pulse) override;

private:
    void OpenFirstDevice();
    void Close();

    bool started_ = false;
    _SDL_GameController* controller_ = nullptr;
    _SDL_Haptic* haptic_ = nullptr;
};

}  // namespace app
