// The game's sound on the desktop: SDL's default audio output, pulling mixed samples from the
// audio service's mixer on SDL's audio thread. A machine where no output opens (no sound card, a
// headless server) plays on silently, with one line in the log saying why.
#pragma once

#include <cstdint>

#include "engine/audio/AudioService.h"

namespace app {

class SdlAudioDevice {
public:
    // Starts SDL's audio part and opens the default output; `audio` must outlive this.
    explicit SdlAudioDevice(engine::AudioService& audio);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const { return device_ != 0; }
    // A game in the background keeps its output still.
    void SetPaused(bool paused);

private:
    static void Pull(void* self, uint8_t* stream, int bytes);

    engine::AudioService& audio_;
    engine::AudioMixer* mixer_ = nullptr;
    int channels_ = 1;
    bool started_ = false;
    uint32_t device_ = 0;
};

}  // namespace app
