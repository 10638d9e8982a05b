#include "app/autoplay/FeedbackTally.h"

#include <fmt/format.h>

namespace app {

void FeedbackTally::Start() {
    counting_ = true;
    pulsesAtStart_ = PulsesNow();
    soundsAtStart_ = SoundsNow();
    pulses_ = 0;
    sounds_ = 0;
}

void FeedbackTally::Stop() {
    if (counting_) {
        pulses_ = PulsesNow() - pulsesAtStart_;
        sounds_ = SoundsNow() - soundsAtStart_;
        counting_ = false;
    }
}

int64_t FeedbackTally::Pulses() const {
    return counting_ ? PulsesNow() - pulsesAtStart_ : pulses_;
}

int64_t FeedbackTally::Sounds() const {
    return counting_ ? SoundsNow() - soundsAtStart_ : sounds_;
}

std::string FeedbackTally::Text() const {
    return fmt::format("pulses={} sounds={}", Pulses(), Sounds());
}

}  // namespace app
