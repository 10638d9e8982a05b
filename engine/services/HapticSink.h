// Where haptic pulses are felt: a rumble device that the app plugs in (SDL rumble on desktop).
#pragma once

#include "engine/services/HapticPulse.h"

namespace engine {

class HapticSink {
public:
    virtual ~HapticSink() = default;

    // False while the device is away (a game controller unplugged); pulses are then not sent.
    virtual bool IsAvailable() const = 0;
    virtual void Play(const HapticPulse& pulse) = 0;
};

}  // namespace engine
