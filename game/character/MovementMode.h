// The ways the character moves. Exactly one is current at any time; the character core switches
// between them and lets the mover of the current one move (see CharacterMover).
#pragma once

#include <cstdint>

namespace game {

enum class MovementMode : int32_t {
    // Standing before the run, dead, or at the goal before the end run starts.
    None,
    Ground,
    Falling,
    Rails,
    BalanceBeam,
    // Between the fight gate's start and end triggers; held by the fight mover.
    Fight,
    // After the goal line; held by the end-run mover.
    EndRun,
};

}  // namespace game
