// The autoplay bot's eye for rails. As a player sizes up rails before running onto them, it reads
// where each rail lies across the track and where it starts and ends, and finds the lane in which
// the bar rests on rails from their first metre to their last. A bar end that loses its rail while
// the other end still glides throws the character off, so rails of unequal length under the bar
// are a trap, and so is a lane whose bar only half reaches a rail.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Runtime.h"

namespace app {

// One rail as seen from above: across the track at x, from startZ to endZ.
struct RailSpan {
    float x = 0.0f;
    float startZ = 0.0f;
    float endZ = 0.0f;
};

// What the bar would do over a stretch of rails when centred on one lane.
enum class RailCarry {
    // It meets no rail.
    None,
    // It rests on two rails or more from where the stretch begins to where it ends.
    Through,
    // Somewhere it would rest on a single rail, or barely reaches one: a fall.
    Trap,
};

class RailLineUp {
public:
    // How far from its centre the bar finds a rail: the bar is 4.8 long, and the rail and the
    // bar's ends have some thickness.
    static constexpr float BarReach = 2.6f;
    // Rails within this much of the bar's reach may or may not be caught: no lane counts on them.
    static constexpr float ReachDoubt = 0.2f;
    // Rail ends closer together than this along the track pass under the bar in the same frame.
    static constexpr float SameEnd = 0.05f;

    explicit RailLineUp(engine::Runtime& runtime) : runtime_(runtime) {}

    // Reads the rails of the loaded level; call again after every level load.
    void Survey();
    // The next stretch of rails (rails that overlap along the track) that starts within `range`
    // ahead of `barZ` or lies under it; empty when there is none.
    std::vector<RailSpan> StretchAhead(float barZ, float range) const;

    static RailCarry Carry(const std::vector<RailSpan>& stretch, float x);
    // Where to run for the stretch, between -halfWidth and +halfWidth: the middle of the widest run
    // of lanes that carry the bar through; failing that, the lane nearest `current` that keeps the
    // bar clear of every rail; nothing when every lane is a trap.
    static std::optional<float> SafestLane(const std::vector<RailSpan>& stretch, float halfWidth,
                                           float current);

private:
    engine::Runtime& runtime_;
    std::vector<engine::Ref<engine::BoxCollider>> rails_;
};

}  // namespace app
