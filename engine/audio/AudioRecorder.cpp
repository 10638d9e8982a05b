#include "engine/audio/AudioRecorder.h"

#include <algorithm>
#include <utility>

namespace engine {

AudioRecorder::AudioRecorder(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void AudioRecorder::Record(RecordedSound sound) {
    if (sounds_.size() == capacity_) {
        sounds_.pop_front();
    }
    sounds_.push_back(std::move(sound));
    ++totalCount_;
}

void AudioRecorder::Clear() {
    sounds_.clear();
    totalCount_ = 0;
}

}  // namespace engine
