// The game's own sounds, made from a few numbers each: one per feedback moment under the moment's
// name, and the music loop that plays on the home window and through the run.
#pragma once

#include "engine/audio/MusicLoop.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundRecipe.h"
#include "game/device/FeedbackMoment.h"

namespace game {

inline constexpr const char* MusicLoopName = "Music";

engine::SoundRecipe SoundRecipeOf(FeedbackMoment moment);
engine::MusicLoop GameMusicLoop();

// Defines every moment's sound and the music in the bank (recipes only; they are synthesized when
// an audio output opens).
void DefineGameSounds(engine::SoundBank& bank);

}  // namespace game
