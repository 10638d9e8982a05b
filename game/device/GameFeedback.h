// The one door for what the game makes the player feel, hear and see: a moment of play sends its
// haptic pulse (through IosVibrationManager, which honours the vibration switch), plays its sound
// (unless the sound switch is off, when nothing is asked of the audio at all) and, for the heavy
// hits, shakes the camera. Calling all three from one place keeps them in step.
#pragma once

#include <cstdint>

#include "game/device/FeedbackMoment.h"

namespace engine {
class ImpulseSource;
}  // namespace engine

namespace game {

class GameFeedback {
public:
    static void Play(FeedbackMoment moment);
    // `pitch` scales the sound's pitch (1 as made).
    static void Play(FeedbackMoment moment, float pitch);

    // A plate picked onto a bar already carrying `plates` rings this much higher: up an octave over
    // the first few dozen, then no higher.
    static float StackPitch(int32_t plates);

    // The source the heavy hits shake; the camera rig hands over its own. The shake moves only the
    // picture, never the run. Kept as a reference, so a rig that goes leaves nothing to shake.
    static void SetCameraShake(engine::ImpulseSource* source);

    // The player's sound switch in the save data; a new record's value while no save data is loaded.
    static bool IsSoundEnabled();
};

}  // namespace game
