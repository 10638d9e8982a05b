#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below the knee the sum passes untouched; above it, it bends smoothly towards 1.
constexpr float LimiterKnee = 0.75f;

float Limit(float sample) {
    const float size = std::abs(sample);
    if (size <= LimiterKnee) {
        return sample;
    }
    const float room = 1.0f - LimiterKnee;
    return std::copysign(LimiterKnee + room * std::tanh((size - LimiterKnee) / room), sample);
}

// Between two samples, on a straight line; past the last one a clip falls silent and a loop wraps.
float SampleAt(const SoundClip& clip, double position, bool loops) {
    const std::size_t index = static_cast<std::size_t>(position);
    const float share = static_cast<float>(position - static_cast<double>(index));
    const float here = clip.samples[index];
    const float next = index + 1 < clip.samples.size() ? clip.samples[index + 1]
                       : loops                         ? clip.samples.front()
                                                       : 0.0f;
    return here + share * (next - here);
}

float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(std::max(sampleRate, 1)) {}

bool AudioMixer::Play(const SoundClip& clip, float gain, float pitch) {
    return Post({CommandKind::Play, &clip, gain, pitch});
}

bool AudioMixer::PlayMusic(const SoundClip& clip, float gain) {
    return Post({CommandKind::Music, &clip, gain, 1.0f});
}

bool AudioMixer::SetMusicGain(float gain) {
    return Post({CommandKind::MusicGain, nullptr, gain, 1.0f});
}

bool AudioMixer::StopMusic() {
    return Post({CommandKind::StopMusic, nullptr, 0.0f, 1.0f});
}

bool AudioMixer::Post(const Command& command) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    const std::size_t next = (head + 1) % QueueCapacity;
    if (next == tail_.load(std::memory_order_acquire)) {
        return false;
    }
    queue_[head] = command;
    head_.store(next, std::memory_order_release);
    return true;
}

double AudioMixer::StepOf(const SoundClip& clip, float pitch) const {
    const double clipRate = clip.sampleRate > 0 ? clip.sampleRate : sampleRate_;
    return std::clamp(static_cast<double>(Finite(pitch, 1.0f)), 0.05, 8.0) * clipRate / sampleRate_;
}

void AudioMixer::TakeCommands(bool muted) {
    std::size_t tail = tail_.load(std::memory_order_relaxed);
    const std::size_t head = head_.load(std::memory_order_acquire);
    while (tail != head) {
        const Command& command = queue_[tail];
        // Effects asked for while muted are not saved up for later; the music's commands still hold.
        if (command.kind != CommandKind::Play || !muted) {
            Start(command);
        }
        tail = (tail + 1) % QueueCapacity;
    }
    tail_.store(tail, std::memory_order_release);
}

void AudioMixer::Start(const Command& command) {
    const float gain = std::clamp(Finite(command.gain, 0.0f), 0.0f, 4.0f);
    switch (command.kind) {
        case CommandKind::Play: {
            if (!command.clip || command.clip->samples.empty()) {
                return;
            }
            Voice* voice =
                std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; });
            if (voice == voices_.end()) {
                voice = std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
                    return a.started < b.started;
                });
            }
            *voice = {command.clip, 0.0, StepOf(*command.clip, command.pitch), gain, ++plays_};
            return;
        }
        case CommandKind::Music:
            music_ = {command.clip && !command.clip->samples.empty() ? command.clip : nullptr, 0.0,
                      command.clip ? StepOf(*command.clip, 1.0f) : 1.0, gain, 0};
            return;
        case CommandKind::MusicGain:
            music_.gain = gain;
            return;
        case CommandKind::StopMusic:
            music_.clip = nullptr;
            return;
    }
}

void AudioMixer::Mix(float* out, std::size_t frames, int channels) {
    const std::size_t width = static_cast<std::size_t>(std::max(channels, 1));
    const bool muted = Muted();
    TakeCommands(muted);
    if (muted) {
        for (Voice& voice : voices_) {
            voice.clip = nullptr;
        }
        std::fill(out, out + frames * width, 0.0f);
        return;
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0.0f;
        for (Voice& voice : voices_) {
            if (!voice.clip) {
                continue;
            }
            sum += voice.gain * SampleAt(*voice.clip, voice.position, false);
            voice.position += voice.step;
            if (voice.position >= static_cast<double>(voice.clip->samples.size())) {
                voice.clip = nullptr;
            }
        }
        if (music_.clip) {
            sum += music_.gain * SampleAt(*music_.clip, music_.position, true);
            music_.position += music_.step;
            const double length = static_cast<double>(music_.clip->samples.size());
            if (music_.position >= length) {
                music_.position = std::fmod(music_.position, length);
            }
        }
        const float limited = Limit(sum);
        for (std::size_t channel = 0; channel < width; ++channel) {
            out[frame * width + channel] = limited;
        }
    }
}

}  // namespace engine
