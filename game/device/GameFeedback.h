// The one door for what the game makes the player feel and hear: a moment of play sends its haptic
// pulse (through IosVibrationManager, which honours the vibration switch) and plays its sound
// (unless the sound switch is off, when nothing is asked of the audio at all). Calling both from one
// place keeps them in step.
#pragma once

#include <cstdint>

#include "game/device/FeedbackMoment.h"

namespace game {

class GameFeedback {
public:
    static void Play(FeedbackMoment moment);
    // `pitch` scales the sound's pitch (1 as made).
    static void Play(FeedbackMoment moment, float pitch);

    // A plate picked onto a bar already carrying `plates` rings this much higher: up an octave over
    // the first few dozen, then no higher.
    static float StackPitch(int32_t plates);

    // The player's sound switch in the save data; a new record's value while no save data is loaded.
    static bool IsSoundEnabled();
};

}  // namespace game
