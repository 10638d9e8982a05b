// The haptic pulses sent and sounds asked for over a stretch of play, read off the recorders of
// the services: "pulses=<n> sounds=<n>" in the bot's lines.
#pragma once

#include <cstdint>
#include <string>

#include "engine/services/Services.h"

namespace app {

class FeedbackTally {
public:
    explicit FeedbackTally(engine::Services& services) : services_(services) {}

    // Counting starts again from now.
    void Start();
    // The counts hold still from now; Start counts again.
    void Stop();

    int64_t Pulses() const;
    int64_t Sounds() const;
    // "pulses=<n> sounds=<n>".
    std::string Text() const;

private:
    int64_t PulsesNow() const { return services_.Haptics().Recorder().TotalCount(); }
    int64_t SoundsNow() const { return services_.Audio().Recorder().TotalCount(); }

    engine::Services& services_;
    bool counting_ = false;
    int64_t pulsesAtStart_ = 0;
    int64_t soundsAtStart_ = 0;
    int64_t pulses_ = 0;
    int64_t sounds_ = 0;
};

}  // namespace app
