// The few numbers a synthesized sound is made from: a waveform gliding from one pitch to another
// under an envelope, some noise mixed in, and optional note steps played one after another
// (arpeggio) or together (chord). Every sound of the game is one of these, turned into samples once.
#pragma once

#include <vector>

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw };

struct SoundRecipe {
    Waveform waveform = Waveform::Sine;
    // The pitch glides exponentially from the start to the end over each note.
    float startHz = 440.0f;
    float endHz = 440.0f;
    float lengthSeconds = 0.2f;
    // Each note rises from silence over the attack and falls back to silence over the release,
    // which ends with the note; between them it holds its peak.
    float attackSeconds = 0.005f;
    float releaseSeconds = 0.1f;
    // 0 is a pure tone, 1 only noise.
    float noiseShare = 0.0f;
    // The loudest sample; kept well below 1 so that several sounds together stay clean.
    float peak = 0.3f;
    // Semitones above the pitch. Empty: one note of the whole length. As an arpeggio each step lasts
    // lengthSeconds / steps; as a chord every step sounds for the whole length.
    std::vector<int> steps;
    bool chord = false;
};

}  // namespace engine
