/*
 * Keeps a sliding window of recent pulses beside a running total that dropping old ones leaves
 * unchanged.
 */
#include "engine/services/HapticRecorder.h"

#include <algorithm>

namespace engine {

// A capacity of 0 becomes 1, since Record would otherwise pop from an empty deque.
HapticRecorder::HapticRecorder(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void HapticRecorder::Record(const HapticPulse& pulse, double time) {
    if (pulses_.size() == capacity_) {
        pulses_.pop_front();
    }
    pulses_.push_back({pulse, time});
    ++totalCount_;
}

void HapticRecorder::Clear() {
    pulses_.clear();
    totalCount_ = 0;
}

}  // namespace engine
