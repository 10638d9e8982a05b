// The engine's haptics: every pulse is recorded and, when the app has plugged in a rumble device,
// played on it. Requests are fire-and-forget; without a device they are felt nowhere.
#pragma once

#include "engine/services/HapticPulse.h"
#include "engine/services/HapticRecorder.h"
#include "engine/services/HapticSink.h"

namespace engine {

class HapticService {
public:
    // Longer pulses are cut to this: a buzz that never ends is a fault, not a feeling.
    static constexpr float MaxDurationSeconds = 5.0f;

    // Strength is brought into 0..1 and the length into 0..MaxDurationSeconds; a pulse with a
    // value that is not a number is dropped.
    void Play(HapticPulse pulse);

    // The device is not owned; pass nullptr before it goes away.
    void SetDevice(HapticSink* device) { device_ = device; }
    bool HasDevice() const { return device_ && device_->IsAvailable(); }

    HapticRecorder& Recorder() { return recorder_; }
    const HapticRecorder& Recorder() const { return recorder_; }

private:
    HapticRecorder recorder_;
    HapticSink* device_ = nullptr;
};

}  // namespace engine
