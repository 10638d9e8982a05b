// Mixes the sounds being played into an audio output's buffers. The game thread posts plays; the
// output's own thread pulls mixed samples with Mix. The two meet only in a fixed ring of commands
// (one writer, one reader, no lock) and the mute flag, so Mix never waits and never allocates.
//
// A fixed number of voices play effects at once; a play that finds them all busy takes the voice
// that has played longest (the oldest sound gives way to the newest). One more voice loops the
// music. The sum goes through a soft limiter, so it never leaves -1..1.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "engine/audio/SoundClip.h"

namespace engine {

class AudioMixer {
public:
    static constexpr std::size_t VoiceCount = 12;
    static constexpr std::size_t QueueCapacity = 256;

    explicit AudioMixer(int sampleRate);

    // Game thread. Clips must outlive the mixer's use of them. A command that finds the ring full
    // is dropped (false): the output has stopped pulling.
    bool Play(const SoundClip& clip, float gain = 1.0f, float pitch = 1.0f);
    // Starts the loop from its beginning in place of any other.
    bool PlayMusic(const SoundClip& clip, float gain = 1.0f);
    bool SetMusicGain(float gain);
    bool StopMusic();
    // Muted, the next buffer is silent, the effects playing are dropped and the music holds its
    // place until the mute is lifted.
    void SetMuted(bool muted) { muted_.store(muted, std::memory_order_relaxed); }
    bool Muted() const { return muted_.load(std::memory_order_relaxed); }

    // Output thread: `frames` frames of `channels` interleaved samples, every channel the same.
    void Mix(float* out, std::size_t frames, int channels);

    int SampleRate() const { return sampleRate_; }

private:
    enum class CommandKind { Play, Music, MusicGain, StopMusic };
    struct Command {
        CommandKind kind = CommandKind::Play;
        const SoundClip* clip = nullptr;
        float gain = 1.0f;
        float pitch = 1.0f;
    };
    struct Voice {
        const SoundClip* clip = nullptr;
        double position = 0.0;
        double step = 1.0;
        float gain = 1.0f;
        uint64_t started = 0;
    };

    bool Post(const Command& command);
    void TakeCommands(bool muted);
    void Start(const Command& command);
    double StepOf(const SoundClip& clip, float pitch) const;

    int sampleRate_;
    std::array<Command, QueueCapacity> queue_{};
    // Written by the game thread (head) and the output thread (tail) only.
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
    std::atomic<bool> muted_{false};

    // The output thread's own.
    std::array<Voice, VoiceCount> voices_{};
    Voice music_;
    uint64_t plays_ = 0;
};

}  // namespace engine
