#include "engine/audio/SoundBank.h"

#include "engine/audio/SoundSynthesizer.h"

namespace engine {

void SoundBank::Define(std::string name, SoundRecipe recipe) {
    entries_.insert_or_assign(std::move(name), Entry{std::move(recipe), {}});
}

void SoundBank::DefineLoop(std::string name, MusicLoop loop) {
    entries_.insert_or_assign(std::move(name), Entry{std::move(loop), {}});
}

bool SoundBank::Contains(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

void SoundBank::Synthesize(int sampleRate) {
    for (auto& [name, entry] : entries_) {
        if (entry.clip.sampleRate == sampleRate) {
            continue;
        }
        if (const auto* sound = std::get_if<SoundRecipe>(&entry.recipe)) {
            entry.clip.samples = SynthesizeSound(*sound, sampleRate);
        } else {
            entry.clip.samples = SynthesizeLoop(std::get<MusicLoop>(entry.recipe), sampleRate);
        }
        entry.clip.sampleRate = sampleRate;
    }
}

const SoundClip* SoundBank::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() && found->second.clip.sampleRate > 0 ? &found->second.clip : nullptr;
}

}  // namespace engine
