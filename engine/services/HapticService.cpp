/*
 * Bounds each pulse before recording and forwarding it, so the recorder and the device get the
 * same values.
 */
#include "engine/services/HapticService.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"

namespace engine {

void HapticService::Play(HapticPulse pulse) {
    // Tested before the clamps because NaN passes through std::clamp unchanged, while infinities
    // are brought to a bound.
    if (std::isnan(pulse.intensity) || std::isnan(pulse.durationSeconds)) {
        return;
    }
    pulse.intensity = std::clamp(pulse.intensity, 0.0f, 1.0f);
    pulse.durationSeconds = std::clamp(pulse.durationSeconds, 0.0f, MaxDurationSeconds);
    const Runtime* runtime = Runtime::Current();
    recorder_.Record(pulse, runtime ? runtime->GetTime().time : 0.0);
    if (HasDevice()) {
        device_->Play(pulse);
    }
}

}  // namespace engine
