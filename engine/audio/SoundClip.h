// Synthesized mono samples, ready for the mixer. Clips do not change once made, so the audio
// thread may read them while the game thread goes on.
#pragma once

#include <vector>

namespace engine {

struct SoundClip {
    std::vector<float> samples;
    int sampleRate = 0;
};

}  // namespace engine
