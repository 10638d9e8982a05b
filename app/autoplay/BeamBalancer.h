// The autoplay bot's sense of balance on a balance beam. It knows where the beams of the level lie,
// so that the character can be lined up with one before it, and on a beam it works out the drag
// to hold from what a player sees: the bar's heavier end pulls the body over, a sideways drag
// pushes it back, and the body's lean and how fast the lean grows tell how much more to push.
#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Runtime.h"
#include "game/frame/CharacterSetting.h"

namespace app {

// One beam as seen from above: its line across the track, half its width, where it starts and ends.
struct BeamSpan {
    float x = 0.0f;
    float halfWidth = 0.0f;
    float startZ = 0.0f;
    float endZ = 0.0f;
};

class BeamBalancer {
public:
    explicit BeamBalancer(engine::Runtime& runtime) : runtime_(runtime) {}

    // Reads the beams of the loaded level; call again after every level load.
    void Survey();
    // The nearest beam that starts within `range` ahead of `z` or lies under it.
    std::optional<BeamSpan> BeamAhead(float z, float range) const;

    // The drag to hold now, as a share of the screen width (positive: to the right), from the lean
    // (degrees, positive to the left) seen at game time `now` and the plates the bar's left end
    // carries more than its right; nothing yet in the first moment on a beam, before a player
    // would react. It holds the body at `aimDegrees` of lean: upright unless the bot means to lean
    // over. Call once a frame while on a beam; Forget() once off it.
    std::optional<float> Drag(double now, float leanDegrees, int leftHeavier,
                              const game::CharacterSetting& tuning, float aimDegrees = 0.0f);
    void Forget() { leans_.clear(); }

    // The largest lean seen on a beam, in degrees either way, and how many beams were walked.
    float LargestLean() const { return largestLean_; }
    int Beams() const { return beams_; }

private:
    // How fast the lean grows, degrees per second, from the leans of the last few frames.
    float LeanRate() const;

    engine::Runtime& runtime_;
    std::vector<engine::Ref<engine::BoxCollider>> beamColliders_;
    // Recent (time, lean) sightings on the beam under the character.
    std::deque<std::pair<double, float>> leans_;
    double steppedOnAt_ = 0.0;
    float largestLean_ = 0.0f;
    int beams_ = 0;
};

}  // namespace app
