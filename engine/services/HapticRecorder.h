// The most recent haptic pulses with the game time they were asked for, for tests and the
// developer overlay. It keeps a bounded number, so that a long session cannot grow it without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/services/HapticPulse.h"

namespace engine {

struct RecordedPulse {
    HapticPulse pulse;
    double time = 0.0;
};

class HapticRecorder {
public:
    static constexpr std::size_t DefaultCapacity = 1024;

    explicit HapticRecorder(std::size_t capacity = DefaultCapacity);

    void Record(const HapticPulse& pulse, double time);
    // Oldest first; at most the capacity, the oldest dropped first.
    const std::deque<RecordedPulse>& Pulses() const { return pulses_; }
    // Every pulse recorded since the last Clear, dropped ones included.
    int64_t TotalCount() const { return totalCount_; }
    void Clear();

private:
    std::size_t capacity_;
    std::deque<RecordedPulse> pulses_;
    int64_t totalCount_ = 0;
};

}  // namespace engine
