#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/MusicLoop.h"
#include "engine/audio/SoundSynthesizer.h"

namespace engine {
namespace {

constexpr int Rate = 8000;

float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

// The pitch heard over a stretch, from its upward zero crossings.
float PitchHz(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
    }
    return static_cast<float>(crossings) * Rate / static_cast<float>(to - from);
}

SoundRecipe Recipe(Waveform waveform, float hz, float seconds) {
    SoundRecipe recipe;
    recipe.waveform = waveform;
    recipe.startHz = hz;
    recipe.endHz = hz;
    recipe.lengthSeconds = seconds;
    recipe.attackSeconds = 0.01f;
    recipe.releaseSeconds = 0.05f;
    recipe.peak = 0.3f;
    return recipe;
}

TEST(SoundSynthesizerTest, AClipHasTheLengthPitchAndPeakAskedAndStartsAndEndsInSilence) {
    struct Case {
        std::string name;
        SoundRecipe recipe;
    };
    SoundRecipe noisy = Recipe(Waveform::Triangle, 300.0f, 0.25f);
    noisy.noiseShare = 0.1f;
    const std::vector<Case> cases = {
        {"sine", Recipe(Waveform::Sine, 440.0f, 0.2f)},
        {"square", Recipe(Waveform::Square, 220.0f, 0.5f)},
        {"saw", Recipe(Waveform::Saw, 330.0f, 0.3f)},
        {"triangle with noise", noisy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> samples = SynthesizeSound(c.recipe, Rate);
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(c.recipe.lengthSeconds * Rate));
        EXPECT_LE(Peak(samples), c.recipe.peak + 1e-4f);
        EXPECT_GT(Peak(samples), 0.6f * c.recipe.peak);
        // Envelope edges: no click where the clip begins or ends.
        EXPECT_LT(std::abs(samples.front()), 1e-3f);
        EXPECT_LT(Peak(samples, samples.size() - 4), 0.02f);
        EXPECT_NEAR(PitchHz(samples, samples.size() / 4, samples.size() * 3 / 4), c.recipe.startHz,
                    0.1f * c.recipe.startHz);
    }
}

TEST(SoundSynthesizerTest, PitchGlidesAndArpeggioStepsClimb) {
    SoundRecipe glide = Recipe(Waveform::Sine, 200.0f, 0.5f);
    glide.endHz = 800.0f;
    const std::vector<float> rising = SynthesizeSound(glide, Rate);
    const std::size_t quarter = rising.size() / 4;
    EXPECT_LT(PitchHz(rising, 0, quarter), 350.0f);
    EXPECT_GT(PitchHz(rising, 3 * quarter, rising.size()), 550.0f);

    SoundRecipe arpeggio = Recipe(Waveform::Sine, 300.0f, 0.4f);
    arpeggio.steps = {0, 12};
    const std::vector<float> notes = SynthesizeSound(arpeggio, Rate);
    const std::size_t half = notes.size() / 2;
    EXPECT_NEAR(PitchHz(notes, half / 4, half * 3 / 4), 300.0f, 30.0f);
    EXPECT_NEAR(PitchHz(notes, half + half / 4, half + half * 3 / 4), 600.0f, 60.0f);
    // Each note has its own envelope: silence between the two.
    EXPECT_LT(Peak(notes, half - 2, half + 2), 0.02f);

    SoundRecipe chord = arpeggio;
    chord.chord = true;
    EXPECT_LE(Peak(SynthesizeSound(chord, Rate)), chord.peak + 1e-4f) << "a chord shares the peak";
}

TEST(SoundSynthesizerTest, AMusicLoopHasItsBeatsAndANoteRingingPastTheEndSoundsAtItsStart) {
    MusicLoop loop;
    loop.beatSeconds = 0.1f;
    loop.beats = 4;
    MusicTrack track;
    track.instrument = Recipe(Waveform::Sine, 400.0f, 1.0f);
    track.instrument.releaseSeconds = 0.02f;
    track.noteBeats = 2.0f;
    track.notes = {MusicTrack::Rest, MusicTrack::Rest, MusicTrack::Rest, 12};
    loop.tracks = {track};

    const std::vector<float> samples = SynthesizeLoop(loop, Rate);
    const std::size_t beat = static_cast<std::size_t>(0.1f * Rate);
    ASSERT_EQ(samples.size(), 4 * beat);
    EXPECT_GT(Peak(samples, 0, beat / 2), 0.2f) << "the last beat's note rings into the first";
    EXPECT_EQ(Peak(samples, beat + 1, 3 * beat), 0.0f);
    EXPECT_NEAR(PitchHz(samples, 3 * beat + beat / 4, 4 * beat), 800.0f, 80.0f);
}

}  // namespace
}  // namespace engine
