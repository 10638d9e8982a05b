#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/scene/Runtime.h"

namespace engine {
namespace {

double Now() {
    const Runtime* runtime = Runtime::Current();
    return runtime ? runtime->GetTime().time : 0.0;
}

}  // namespace

AudioService::AudioService() = default;
AudioService::~AudioService() = default;

void AudioService::Play(std::string_view name, float gain, float pitch, double minInterval) {
    const double now = Now();
    auto last = lastPlayed_.find(name);
    if (last == lastPlayed_.end()) {
        last = lastPlayed_.emplace(std::string(name), now).first;
    } else if (now >= last->second && now - last->second < minInterval) {
        // A clock that went back (a new runtime) does not hold the sound off.
        return;
    }
    last->second = now;
    recorder_.Record({std::string(name), gain, pitch, false, now});
    if (mixer_) {
        if (const SoundClip* clip = bank_.Find(name)) {
            mixer_->Play(*clip, gain, pitch);
        }
    }
}

void AudioService::PlayMusic(std::string_view name, float gain) {
    if (name == music_) {
        if (gain != musicGain_) {
            SetMusicGain(gain);
        }
        return;
    }
    music_ = name;
    musicGain_ = gain;
    recorder_.Record({music_, gain, 1.0f, true, Now()});
    if (mixer_) {
        if (const SoundClip* clip = bank_.Find(name)) {
            mixer_->PlayMusic(*clip, gain);
        } else {
            mixer_->StopMusic();
        }
    }
}

void AudioService::SetMusicGain(float gain) {
    musicGain_ = gain;
    if (mixer_) {
        mixer_->SetMusicGain(gain);
    }
}

void AudioService::StopMusic() {
    music_.clear();
    if (mixer_) {
        mixer_->StopMusic();
    }
}

void AudioService::SetMuted(bool muted) {
    muted_ = muted;
    if (mixer_) {
        mixer_->SetMuted(muted);
    }
}

AudioMixer& AudioService::Open(int sampleRate) {
    bank_.Synthesize(std::min(sampleRate, MaxSynthesisRate));
    mixer_ = std::make_unique<AudioMixer>(sampleRate);
    mixer_->SetMuted(muted_);
    if (const SoundClip* clip = music_.empty() ? nullptr : bank_.Find(music_)) {
        mixer_->PlayMusic(*clip, musicGain_);
    }
    return *mixer_;
}

void AudioService::Close() {
    mixer_.reset();
}

}  // namespace engine
