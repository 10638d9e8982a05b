// The finger's sideways drag in the frame, as the steering movement modes read it, and the
// steering speed the horizontal-move-speed upgrade gives them.
#pragma once

#include <optional>

#include "engine/physics/RigidBody.h"

namespace game {

// Steering stops at the track's edges.
inline constexpr float TrackHalfWidth = 3.0f;

// This frame's horizontal drag as a share of the screen width (a drag across the whole screen is
// 1), or nothing when the character must not steer: no press, a press that began on the interface,
// or a finger that did not move this frame (a resting finger keeps its last delta, which must not
// steer again).
std::optional<float> SteeringDrag();

// A movement mode's tuned steering speed at the player's horizontal-move-speed level
// (IncrementalsSetting::SteeringSpeedFactor); the tuned speed itself while no save data or
// upgrade settings are loaded.
float UpgradedSteeringSpeed(float metresPerScreenWidth);

// Moves the body sideways by this frame's drag, `metresPerScreenWidth` for a drag across the whole
// screen, keeping its x within the track. Clamped on the new position itself, so that a drag past
// the edge lands exactly on it.
void SteerWithinTrack(engine::RigidBody& body, float metresPerScreenWidth);

}  // namespace game
