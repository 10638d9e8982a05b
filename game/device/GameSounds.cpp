#include "game/device/GameSounds.h"

namespace game {
namespace {

using engine::SoundRecipe;
using engine::Waveform;

// Short and soft: most effects are a tenth of a second to a third, peaks well under the limiter's
// knee so that a burst of plates and a coin together still sound clean.
SoundRecipe Tone(Waveform waveform, float startHz, float endHz, float seconds, float peak) {
    SoundRecipe recipe;
    recipe.waveform = waveform;
    recipe.startHz = startHz;
    recipe.endHz = endHz;
    recipe.lengthSeconds = seconds;
    recipe.attackSeconds = 0.004f;
    recipe.releaseSeconds = seconds * 0.8f;
    recipe.peak = peak;
    return recipe;
}

SoundRecipe WithNoise(SoundRecipe recipe, float share) {
    recipe.noiseShare = share;
    return recipe;
}

SoundRecipe WithSteps(SoundRecipe recipe, std::vector<int> steps, bool chord = false) {
    recipe.steps = std::move(steps);
    recipe.chord = chord;
    return recipe;
}

SoundRecipe WithAttack(SoundRecipe recipe, float attack, float release) {
    recipe.attackSeconds = attack;
    recipe.releaseSeconds = release;
    return recipe;
}

}  // namespace

SoundRecipe SoundRecipeOf(FeedbackMoment moment) {
    using enum FeedbackMoment;
    switch (moment) {
        case BarbellCaught:
            return WithNoise(Tone(Waveform::Triangle, 220.0f, 140.0f, 0.16f, 0.3f), 0.15f);
        case Landed:
            return WithNoise(Tone(Waveform::Sine, 120.0f, 60.0f, 0.14f, 0.32f), 0.35f);
        case Death:
            return WithAttack(Tone(Waveform::Saw, 330.0f, 80.0f, 0.6f, 0.22f), 0.01f, 0.3f);
        case PlatePicked:
            // A metal clink: a bright triangle with a touch of noise; its pitch climbs with the stack.
            return WithNoise(Tone(Waveform::Triangle, 660.0f, 620.0f, 0.09f, 0.22f), 0.08f);
        case PlateKnockedOff:
            return WithNoise(Tone(Waveform::Square, 420.0f, 210.0f, 0.12f, 0.12f), 0.2f);
        case MagnetPull:
        case MagneticField:
            return Tone(Waveform::Sine, 180.0f, 520.0f, 0.25f, 0.22f);
        case ItemMagnet:
            return WithSteps(Tone(Waveform::Triangle, 392.0f, 392.0f, 0.24f, 0.24f), {0, 4, 7, 12});
        case GoodDoor:
            return WithSteps(Tone(Waveform::Triangle, 523.0f, 523.0f, 0.27f, 0.26f), {0, 4, 7});
        case BadDoor:
            return WithSteps(Tone(Waveform::Square, 392.0f, 380.0f, 0.3f, 0.12f), {0, -3, -7});
        case Coin:
            return WithSteps(Tone(Waveform::Square, 988.0f, 988.0f, 0.12f, 0.1f), {0, 5});
        case Diamond:
            return WithSteps(Tone(Waveform::Sine, 1047.0f, 1047.0f, 0.24f, 0.24f), {0, 7, 12, 19});
        case WallSmashed:
            return WithAttack(WithNoise(Tone(Waveform::Saw, 160.0f, 50.0f, 0.4f, 0.34f), 0.7f), 0.002f,
                              0.32f);
        case WallHolds:
            return WithNoise(Tone(Waveform::Sine, 90.0f, 70.0f, 0.22f, 0.36f), 0.2f);
        case RailGrind:
            return WithAttack(WithNoise(Tone(Waveform::Saw, 1400.0f, 1300.0f, 0.14f, 0.07f), 0.6f), 0.02f,
                              0.06f);
        case BeamCreak:
            return WithAttack(Tone(Waveform::Saw, 140.0f, 110.0f, 0.35f, 0.1f), 0.08f, 0.15f);
        case EnemyBlown:
            return WithNoise(Tone(Waveform::Sine, 180.0f, 55.0f, 0.2f, 0.34f), 0.45f);
        case BonusEnemyBlown:
            return WithNoise(Tone(Waveform::Sine, 260.0f, 90.0f, 0.2f, 0.3f), 0.4f);
        case CrowdCheer:
            return WithAttack(WithNoise(Tone(Waveform::Triangle, 600.0f, 700.0f, 1.2f, 0.16f), 0.85f), 0.25f,
                              0.6f);
        case BonusPanel:
            return WithSteps(Tone(Waveform::Triangle, 523.0f, 523.0f, 0.5f, 0.27f), {0, 4, 7, 12}, true);
        case ResultCount:
            return Tone(Waveform::Square, 1320.0f, 1320.0f, 0.04f, 0.07f);
        case ButtonPress:
            return Tone(Waveform::Sine, 880.0f, 660.0f, 0.06f, 0.2f);
        case UpgradeBought:
            return WithSteps(Tone(Waveform::Triangle, 440.0f, 440.0f, 0.3f, 0.25f), {0, 7, 12});
        case GiftUnlocked:
            return WithSteps(Tone(Waveform::Triangle, 523.0f, 523.0f, 0.6f, 0.25f), {0, 4, 7, 12, 16, 19});
    }
    return {};
}

engine::MusicLoop GameMusicLoop() {
    constexpr int R = engine::MusicTrack::Rest;
    engine::MusicLoop loop;
    // Four bars of eighth notes at 120 beats a minute: a four-second loop, light enough to sit under
    // the effects (its peaks stay far below theirs).
    loop.beatSeconds = 0.125f;
    loop.beats = 32;

    engine::MusicTrack bass;
    bass.instrument = WithAttack(Tone(Waveform::Triangle, 110.0f, 110.0f, 0.25f, 0.09f), 0.01f, 0.15f);
    bass.noteBeats = 2.0f;
    bass.notes = {0, R, R, R, 0, R, 7,  R, 5, R, R, R, 5, R, 3, R,
                  3, R, R, R, 3, R, 10, R, 7, R, R, R, 7, R, 5, R};

    engine::MusicTrack lead;
    lead.instrument = WithAttack(Tone(Waveform::Sine, 440.0f, 440.0f, 0.2f, 0.05f), 0.01f, 0.12f);
    lead.noteBeats = 1.5f;
    lead.notes = {0, R, 3, 7,  R, 10, 7,  R, 5, R, 8,  12, R, 8,  5,  R,
                  3, R, 7, 10, R, 15, 10, R, 7, R, 10, 14, R, 12, 10, 7};

    engine::MusicTrack tick;
    tick.instrument =
        WithAttack(WithNoise(Tone(Waveform::Sine, 4000.0f, 4000.0f, 0.03f, 0.025f), 1.0f), 0.001f, 0.025f);
    tick.noteBeats = 0.25f;
    tick.notes.assign(32, R);
    for (int beat = 0; beat < 32; beat += 2) {
        tick.notes[beat] = 0;
    }

    loop.tracks = {bass, lead, tick};
    return loop;
}

void DefineGameSounds(engine::SoundBank& bank) {
    for (int moment = 0; moment < FeedbackMomentCount; ++moment) {
        bank.Define(FeedbackMomentName(static_cast<FeedbackMoment>(moment)),
                    SoundRecipeOf(static_cast<FeedbackMoment>(moment)));
    }
    bank.DefineLoop(MusicLoopName, GameMusicLoop());
}

}  // namespace game
