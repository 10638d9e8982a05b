// The game's sound: a bank of named sounds, a recorder of every play asked for and, once the app has
// opened an audio output, the mixer that output pulls from. Without an output (headless runs, no
// sound card) plays are recorded and heard nowhere. Game thread only, apart from the mixer's Mix.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/SoundBank.h"

namespace engine {

class AudioService {
public:
    AudioService();
    ~AudioService();

    // Define the sounds before Open.
    SoundBank& Bank() { return bank_; }

    // An unknown name is recorded and plays nothing. A sound asked for again sooner than
    // `minInterval` seconds of game time after it last played is left out (and not recorded): for
    // sounds that come in quick runs, which would otherwise stack into a roar.
    void Play(std::string_view name, float gain = 1.0f, float pitch = 1.0f, double minInterval = 0.0);
    // Asking for the loop already playing changes only its gain, so a scene reload does not restart it.
    void PlayMusic(std::string_view name, float gain = 1.0f);
    void SetMusicGain(float gain);
    void StopMusic();
    const std::string& Music() const { return music_; }
    float MusicGain() const { return musicGain_; }

    // The master switch: muted, the output goes silent at once.
    void SetMuted(bool muted);
    bool Muted() const { return muted_; }

    // The game's sounds hold nothing above 11 kHz: made at no more than this rate, they cost half
    // as much to make, and the mixer steps through them at the output's rate.
    static constexpr int MaxSynthesisRate = 22050;

    // Synthesizes the bank and hands over the mixer that an output of `sampleRate` will pull from
    // (the music already asked for starts in it). The output must stop pulling before Close.
    AudioMixer& Open(int sampleRate);
    void Close();
    bool IsOpen() const { return mixer_ != nullptr; }

    AudioRecorder& Recorder() { return recorder_; }
    const AudioRecorder& Recorder() const { return recorder_; }

private:
    SoundBank bank_;
    AudioRecorder recorder_;
    std::unique_ptr<AudioMixer> mixer_;
    std::map<std::string, double, std::less<>> lastPlayed_;
    std::string music_;
    float musicGain_ = 1.0f;
    bool muted_ = false;
};

}  // namespace engine
