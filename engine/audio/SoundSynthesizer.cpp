#include "engine/audio/SoundSynthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

// One cycle of a sine, looked up between entries: a library sine per sample is most of what
// making the sounds costs, and start-up waits for it.
constexpr std::size_t SineSteps = 4096;

float Sine(double cycle) {
    static const std::array<float, SineSteps + 1> table = [] {
        std::array<float, SineSteps + 1> made{};
        for (std::size_t i = 0; i <= SineSteps; ++i) {
            made[i] =
                static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / SineSteps));
        }
        return made;
    }();
    const double place = cycle * SineSteps;
    const std::size_t index = std::min(static_cast<std::size_t>(place), SineSteps - 1);
    const float share = static_cast<float>(place - static_cast<double>(index));
    return table[index] + share * (table[index + 1] - table[index]);
}

float Wave(Waveform waveform, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (waveform) {
        case Waveform::Sine:
            return Sine(cycle);
        case Waveform::Triangle:
            return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
        case Waveform::Square:
            return cycle < 0.5 ? 1.0f : -1.0f;
        case Waveform::Saw:
            return static_cast<float>(2.0 * cycle - 1.0);
    }
    return 0.0f;
}

// A small linear congruential generator: white noise that is the same on every machine.
struct Noise {
    uint32_t state = 0x1234567u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

float Envelope(float t, float length, float attack, float release) {
    if (t < 0.0f || t >= length) {
        return 0.0f;
    }
    const float rise = attack > 0.0f ? std::min(t / attack, 1.0f) : 1.0f;
    const float fall = release > 0.0f ? std::min((length - t) / release, 1.0f) : 1.0f;
    return std::min(rise, fall);
}

// One note of `seconds` at `ratio` times the recipe's pitch, added into `out` from `start` on;
// samples past the end wrap when `wrap` is set and are dropped otherwise.
void AddNote(std::vector<float>& out, std::size_t start, std::size_t count, const SoundRecipe& recipe,
             float ratio, float gain, int sampleRate, bool wrap, Noise& noise) {
    if (out.empty()) {
        return;
    }
    const double rate = static_cast<double>(sampleRate);
    const float seconds = static_cast<float>(count) / static_cast<float>(sampleRate);
    const double startHz = std::max(recipe.startHz, 1.0f) * ratio;
    const double endHz = std::max(recipe.endHz, 1.0f) * ratio;
    // The pitch is multiplied by the same step every sample: an exponential glide without an exp.
    const double glideStep =
        count > 1 ? std::pow(endHz / startHz, 1.0 / static_cast<double>(count - 1)) : 1.0;
    double hz = startHz;
    const float attack = std::min(recipe.attackSeconds, seconds);
    const float release = std::min(recipe.releaseSeconds, seconds - attack);
    const float noiseShare = std::clamp(recipe.noiseShare, 0.0f, 1.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        phase += hz / rate;
        hz *= glideStep;
        const float tone = Wave(recipe.waveform, phase);
        const float sample = (1.0f - noiseShare) * tone + noiseShare * noise.Next();
        std::size_t index = start + i;
        if (index >= out.size()) {
            if (!wrap) {
                return;
            }
            index %= out.size();
        }
        out[index] += gain * Envelope(t, seconds, attack, release) * sample;
    }
}

float Ratio(int semitones) {
    return std::exp2(static_cast<float>(semitones) / 12.0f);
}

void AddRecipe(std::vector<float>& out, std::size_t start, const SoundRecipe& recipe, float pitchRatio,
               int sampleRate, bool wrap) {
    const std::size_t length =
        static_cast<std::size_t>(std::max(recipe.lengthSeconds, 0.0f) * static_cast<float>(sampleRate));
    const float peak = std::clamp(recipe.peak, 0.0f, 1.0f);
    Noise noise;
    if (recipe.steps.empty()) {
        AddNote(out, start, length, recipe, pitchRatio, peak, sampleRate, wrap, noise);
    } else if (recipe.chord) {
        const float gain = peak / static_cast<float>(recipe.steps.size());
        for (int step : recipe.steps) {
            AddNote(out, start, length, recipe, pitchRatio * Ratio(step), gain, sampleRate, wrap, noise);
        }
    } else {
        const std::size_t noteLength = length / recipe.steps.size();
        for (std::size_t i = 0; i < recipe.steps.size(); ++i) {
            AddNote(out, start + i * noteLength, noteLength, recipe, pitchRatio * Ratio(recipe.steps[i]),
                    peak, sampleRate, wrap, noise);
        }
    }
}

}  // namespace

std::vector<float> SynthesizeSound(const SoundRecipe& recipe, int sampleRate) {
    std::vector<float> samples(
        static_cast<std::size_t>(std::max(recipe.lengthSeconds, 0.0f) * static_cast<float>(sampleRate)),
        0.0f);
    AddRecipe(samples, 0, recipe, 1.0f, sampleRate, false);
    return samples;
}

void AddIntoLoop(std::vector<float>& loop, std::size_t start, const SoundRecipe& recipe, float pitchRatio,
                 int sampleRate) {
    AddRecipe(loop, start, recipe, pitchRatio, sampleRate, true);
}

}  // namespace engine
