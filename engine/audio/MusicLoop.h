// A short music loop written as tracks of notes on a beat grid, each track played by one instrument
// recipe. Synthesized once into a seamless loop: a note that rings past the end sounds on into the
// loop's beginning.
#pragma once

#include <climits>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

struct MusicTrack {
    static constexpr int Rest = INT_MIN;

    // Tuned at the loop's root note; its length is replaced by the track's note length.
    SoundRecipe instrument;
    // Semitones above the root, one per beat, or Rest.
    std::vector<int> notes;
    float noteBeats = 1.0f;
};

struct MusicLoop {
    float beatSeconds = 0.25f;
    int beats = 16;
    std::vector<MusicTrack> tracks;
};

std::vector<float> SynthesizeLoop(const MusicLoop& loop, int sampleRate);

}  // namespace engine
