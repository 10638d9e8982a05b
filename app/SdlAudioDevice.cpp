#include "app/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <chrono>

#include "engine/core/Log.h"

namespace app {
namespace {

constexpr int PreferredRate = 44100;
// About 23 ms a buffer at 44.1 kHz: short enough that a sound follows its moment, long enough
// that a busy software renderer does not starve the output.
constexpr Uint16 BufferFrames = 1024;

}  // namespace

SdlAudioDevice::SdlAudioDevice(engine::AudioService& audio) : audio_(audio) {
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started_) {
        engine::Log::Info("No sound: SDL's audio could not start ({}); the game plays silently",
                          SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = PreferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BufferFrames;
    wanted.callback = &SdlAudioDevice::Pull;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        engine::Log::Info("No sound: no audio output opens ({}); the game plays silently", SDL_GetError());
        return;
    }
    channels_ = obtained.channels;
    const auto start = std::chrono::steady_clock::now();
    // The callback is not running yet (the device starts paused), so the mixer is handed over whole.
    mixer_ = &audio_.Open(obtained.freq);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("Sound on {} at {} Hz ({:.1f} ms to make the sounds)", SDL_GetCurrentAudioDriver(),
                      obtained.freq, milliseconds);
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {
        // Waits for a callback still running, so the mixer can go after it.
        SDL_CloseAudioDevice(device_);
        audio_.Close();
    }
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    }
}

void SdlAudioDevice::Pull(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * device->channels_);
    device->mixer_->Mix(reinterpret_cast<float*>(stream), frames, device->channels_);
}

}  // namespace app
