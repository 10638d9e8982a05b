// Every tuning number of the player character: the forward and steering speeds of each movement
// mode, the balance torques, the muscle scale and phases, the camera pull-back per plate, the
// starting plates and the magnet time. Two assets share this layout: "CharacterSetting" for normal
// play and "CharacterSettingFB" for the ad-creative mode, which states only how it differs from the
// first (SettingsDifferences.h).
//
// Units: distances in world units, speeds in world units per second, angles in degrees, durations
// in seconds. Steering speeds ("hMoveSpeed...") are world units per drag across the full screen
// width, so the feel is the same on every screen size.
#pragma once

#include <cstdint>

#include "engine/platform/ContentReader.h"

namespace game {

class CharacterSetting {
public:
    // Reads the asset's fields (named as the properties, in lower camel case). Every field is
    // required; speeds, counts and thresholds must lie in ranges that make a playable character,
    // and the phase thresholds, starting plates and phases must fit under muscleValueMax.
    static CharacterSetting Read(engine::ContentReader& reader);

    float MoveThrustOnGround() const { return _moveThrustOnGround; }
    float HMoveSpeedOnGround() const { return _hMoveSpeedOnGround; }
    // Kept with the asset; the ground mode clamps to the track's edges instead.
    float HMoveSpeedLimitOnGround() const { return _hMoveSpeedLimitOnGround; }
    float MoveThrustOnBalanceBeam() const { return _moveThrustOnBalanceBeam; }
    // Counter-torque per full-screen-width drag on a balance beam.
    float HTorqueOnBalanceBeam() const { return _hTorqueOnBalanceBeam; }
    // Lean torque per plate of imbalance between the bar's two ends.
    float HTorquePerWeightPlate() const { return _hTorquePerWeightPlate; }
    // Lean from which the character falls off a balance beam, in (0, 180).
    float NonequilibriumAngle() const { return _nonequilibriumAngle; }
    float MoveThrustOnGlidingRails() const { return _moveThrustOnGlidingRails; }
    float HMoveSpeedOnGlidingRails() const { return _hMoveSpeedOnGlidingRails; }
    float HMoveSpeedOnFalling() const { return _hMoveSpeedOnFalling; }
    float MoveThrustOnFightArea() const { return _moveThrustOnFightArea; }
    float HMoveSpeedOnFightArea() const { return _hMoveSpeedOnFightArea; }
    float MoveThrustOnFightEnd() const { return _moveThrustOnFightEnd; }
    float MoveThrustOnFightEndWhenMaxReward() const { return _moveThrustOnFightEndWhenMaxReward; }
    float HMoveSpeedOnFightEnd() const { return _hMoveSpeedOnFightEnd; }
    // The most plates the bar carries and the top of the muscle scale; at least 1.
    int32_t MuscleValueMax() const { return _muscleValueMax; }
    float ShapeKeyValuePerPlate() const { return _shapeKeyValuePerPlate; }
    // Relative body scale added per plate above four.
    float ScaleAmountPerPlate() const { return _scaleAmountPerPlate; }
    int32_t RequiredPlateCountPerPraise() const { return _requiredPlateCountPerPraise; }
    // Phase 2 applies from this muscle value; never above the phase-3 threshold.
    int32_t RequiredPlateCountWhenPhase2() const { return _requiredPlateCountWhenPhase2; }
    int32_t RequiredPlateCountWhenPhase3() const { return _requiredPlateCountWhenPhase3; }
    float AdditionalCameraDisPerPlate() const { return _additionalCameraDisPerPlate; }
    float AdditionalCameraRotXPerPlate() const { return _additionalCameraRotXPerPlate; }
    // Plates on the bar at the start of a level before the default-weight upgrade.
    int32_t DefaultPlateCount() const { return _defaultPlateCount; }
    // Seconds the magnet pickup keeps the attraction volume on.
    float AttractDuration() const { return _attractDuration; }

private:
    // Only Read makes one: a setting of zeros would stop the runner and divide by a zero maximum.
    CharacterSetting() = default;

    float _moveThrustOnGround = 0.0f;
    float _hMoveSpeedOnGround = 0.0f;
    float _hMoveSpeedLimitOnGround = 0.0f;
    float _moveThrustOnBalanceBeam = 0.0f;
    float _hTorqueOnBalanceBeam = 0.0f;
    float _hTorquePerWeightPlate = 0.0f;
    float _nonequilibriumAngle = 0.0f;
    float _moveThrustOnGlidingRails = 0.0f;
    float _hMoveSpeedOnGlidingRails = 0.0f;
    float _hMoveSpeedOnFalling = 0.0f;
    float _moveThrustOnFightArea = 0.0f;
    float _hMoveSpeedOnFightArea = 0.0f;
    float _moveThrustOnFightEnd = 0.0f;
    float _moveThrustOnFightEndWhenMaxReward = 0.0f;
    float _hMoveSpeedOnFightEnd = 0.0f;
    int32_t _muscleValueMax = 0;
    float _shapeKeyValuePerPlate = 0.0f;
    float _scaleAmountPerPlate = 0.0f;
    int32_t _requiredPlateCountPerPraise = 0;
    int32_t _requiredPlateCountWhenPhase2 = 0;
    int32_t _requiredPlateCountWhenPhase3 = 0;
    float _additionalCameraDisPerPlate = 0.0f;
    float _additionalCameraRotXPerPlate = 0.0f;
    int32_t _defaultPlateCount = 0;
    float _attractDuration = 0.0f;
};

}  // namespace game
