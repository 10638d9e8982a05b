// The most recent sounds asked for, with the game time of each, for tests and the bot's result
// line: what the game wanted to be heard, whether or not an output played it. Bounded like the
// haptic recorder, so that a long session cannot grow it without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace engine {

struct RecordedSound {
    std::string name;
    float gain = 1.0f;
    float pitch = 1.0f;
    bool music = false;
    double time = 0.0;
};

class AudioRecorder {
public:
    static constexpr std::size_t DefaultCapacity = 1024;

    explicit AudioRecorder(std::size_t capacity = DefaultCapacity);

    void Record(RecordedSound sound);
    // Oldest first; at most the capacity, the oldest dropped first.
    const std::deque<RecordedSound>& Sounds() const { return sounds_; }
    // Every sound recorded since the last Clear, dropped ones included.
    int64_t TotalCount() const { return totalCount_; }
    void Clear();

private:
    std::size_t capacity_;
    std::deque<RecordedSound> sounds_;
    int64_t totalCount_ = 0;
};

}  // namespace engine
