#include "engine/audio/MusicLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundSynthesizer.h"

namespace engine {

std::vector<float> SynthesizeLoop(const MusicLoop& loop, int sampleRate) {
    const std::size_t beatSamples =
        static_cast<std::size_t>(std::max(loop.beatSeconds, 0.0f) * static_cast<float>(sampleRate));
    std::vector<float> samples(beatSamples * static_cast<std::size_t>(std::max(loop.beats, 0)), 0.0f);
    if (samples.empty()) {
        return samples;
    }
    for (const MusicTrack& track : loop.tracks) {
        SoundRecipe note = track.instrument;
        note.lengthSeconds = track.noteBeats * loop.beatSeconds;
        const std::size_t notes = std::min(track.notes.size(), static_cast<std::size_t>(loop.beats));
        for (std::size_t beat = 0; beat < notes; ++beat) {
            if (track.notes[beat] != MusicTrack::Rest) {
                AddIntoLoop(samples, beat * beatSamples, note,
                            std::exp2(static_cast<float>(track.notes[beat]) / 12.0f), sampleRate);
            }
        }
    }
    return samples;
}

}  // namespace engine
