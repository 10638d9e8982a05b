// Turns a recipe into mono samples in -1..1, at a given sample rate. The noise is drawn from a fixed
// seed, so a recipe always makes the same samples.
#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

std::vector<float> SynthesizeSound(const SoundRecipe& recipe, int sampleRate);

// Adds `recipe` into `loop` starting at sample `start`, wrapping past the end, with its pitches
// scaled by `pitchRatio`: the notes of a music loop whose tails ring into its beginning.
void AddIntoLoop(std::vector<float>& loop, std::size_t start, const SoundRecipe& recipe, float pitchRatio,
                 int sampleRate);

}  // namespace engine
