// The named sounds of a game: recipes defined at start-up, synthesized into clips only when an
// audio output opens, at its sample rate (a run without sound pays nothing for them).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/audio/MusicLoop.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

class SoundBank {
public:
    // A second definition under a name replaces the first (and drops its clip).
    void Define(std::string name, SoundRecipe recipe);
    void DefineLoop(std::string name, MusicLoop loop);
    bool Contains(std::string_view name) const;

    // Makes every clip not yet made at `sampleRate`; clips of another rate are made again. Only while
    // no mixer plays them: a clip made again moves its samples.
    void Synthesize(int sampleRate);
    // Null for an unknown name and before Synthesize.
    const SoundClip* Find(std::string_view name) const;

private:
    struct Entry {
        std::variant<SoundRecipe, MusicLoop> recipe;
        SoundClip clip;
    };

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
