/*
 * Turns a haptic pulse into two motor strengths and a length, then plays it on the one device held
 * open. A controller that can rumble is preferred, and a bare haptic device is looked for only
 * when there is none, so at most one of the two handles is set. Device events close the current
 * device and search again. With neither handle set, a pulse is dropped.
 */
#include "app/SdlRumble.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"

namespace app {
namespace {

// How one pulse drives the two motors: strengths 0 to 1 for the heavy, slow motor and the light,
// fast one, and a length. A phone's taptic patterns have no motor to match, so each kind gets the
// feel nearest to it: knocks and ticks on the fast motor, notifications on both, a buzz mostly on
// the slow one.
struct RumbleCommand {
    float low = 0.0f;
    float high = 0.0f;
    float seconds = 0.0f;
};

RumbleCommand RumbleFor(const engine::HapticPulse& pulse) {
    const float strength = pulse.intensity;
    const auto lasting = [&](float fallback) {
        return pulse.durationSeconds > 0.0f ? pulse.durationSeconds : fallback;
    };
    switch (pulse.kind) {
        case engine::HapticKind::Impact:
            return {0.4f * strength, strength, lasting(0.02f + 0.04f * strength)};
        case engine::HapticKind::Selection:
            return {0.0f, 0.35f * strength, lasting(0.012f)};
        case engine::HapticKind::Success:
            return {0.5f * strength, strength, lasting(0.08f)};
        case engine::HapticKind::Warning:
            return {0.7f * strength, strength, lasting(0.12f)};
        case engine::HapticKind::Error:
            return {strength, strength, lasting(0.2f)};
        case engine::HapticKind::Vibration:
            return {strength, 0.5f * strength, lasting(0.1f)};
    }
    return {};
}

// Clamped before the cast, because converting a float that does not fit the integer type is
// undefined. A strength of 0.5 gives 32767, the fraction being cut off.
uint16_t MotorLevel(float strength) {
    return static_cast<uint16_t>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
}

uint32_t Milliseconds(float seconds) {
    return static_cast<uint32_t>(std::clamp(seconds, 0.001f, 60.0f) * 1000.0f);
}

}  // namespace

SdlRumble::SdlRumble() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) == 0;
    if (!started_) {
        engine::Log::Warning("No rumble: SDL's game controllers could not start: {}", SDL_GetError());
        return;
    }
    OpenFirstDevice();
}

SdlRumble::~SdlRumble() {
    // The device has to be closed while SDL's subsystems are still running.
    Close();
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    }
}

void SdlRumble::HandleDeviceEvent(const SDL_Event& event) {
    if (!started_) {
        return;
    }
    // While a controller is open, further ones are ignored. In a removal event, which is the
    // joystick's instance ID rather than a device index, so it is compared with the open
    // controller's ID and another controller's removal changes nothing.
    if (event.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
        // A controller beats a bare haptic device: it is what the player is holding.
        Close();
        // Both handles are empty now, so if the new controller cannot rumble the search goes on to
        // the haptic devices again.
        OpenFirstDevice();
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
               SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == event.cdevice.which) {
        Close();
        OpenFirstDevice();
    }
}

void SdlRumble::Play(const engine::HapticPulse& pulse) {
    const RumbleCommand command = RumbleFor(pulse);
    if (controller_) {
        SDL_GameControllerRumble(controller_, MotorLevel(command.low), MotorLevel(command.high),
                                 Milliseconds(command.seconds));
    } else if (haptic_) {
        // This call takes a single strength, so the stronger motor stands for both: a Vibration of
        // 0.8 has 0.8 and 0.4, and plays at 0.8.
        SDL_HapticRumblePlay(haptic_, std::max(command.low, command.high), Milliseconds(command.seconds));
    }
}

void SdlRumble::OpenFirstDevice() {
    for (int index = 0; index < SDL_NumJoysticks() && !controller_; ++index) {
        if (!SDL_IsGameController(index)) {
            continue;
        }
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (controller && SDL_GameControllerHasRumble(controller)) {
            controller_ = controller;
            engine::Log::Info("Rumble on {}", SDL_GameControllerName(controller)
                                                  ? SDL_GameControllerName(controller)
                                                  : "a game controller");
        } else if (controller) {
            SDL_GameControllerClose(controller);
        }
    }
    // Runs only if the loop above found no controller.
    for (int index = 0; index < SDL_NumHaptics() && !controller_ && !haptic_; ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        // The order counts: rumble must be supported before it is initialised, and initialised
        // before Play can use it.
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            haptic_ = haptic;
            engine::Log::Info("Rumble on {}",
                              SDL_HapticName(index) ? SDL_HapticName(index) : "a haptic device");
        } else if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
}

void SdlRumble::Close() {
    if (controller_) {
        SDL_GameControllerClose(controller_);
        // Cleared so that IsAvailable turns false and a second Close does nothing.
        controller_ = nullptr;
    }
    if (haptic_) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
}

}  // namespace app
