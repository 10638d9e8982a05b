#include "game/frame/CharacterSetting.h"

namespace game {
namespace {

// A forward speed of zero would leave the runner standing; the top keeps the move of one physics
// step (0.02 s) within a world unit, so that thin trigger volumes are not run through.
constexpr engine::Bounds<float> FORWARD_SPEED{0.1f, 50.0f};
constexpr engine::Bounds<float> STEERING_SPEED{0.0f, 50.0f};
// Every plate is an object of its own; the maximum-weight offer places this many at once.
constexpr int32_t MOST_PLATES = 200;

}  // namespace

CharacterSetting CharacterSetting::Read(engine::ContentReader& reader) {
    CharacterSetting setting;
    setting._moveThrustOnGround = reader.Required<float>("moveThrustOnGround", FORWARD_SPEED);
    setting._hMoveSpeedOnGround = reader.Required<float>("hMoveSpeedOnGround", STEERING_SPEED);
    setting._hMoveSpeedLimitOnGround = reader.Required<float>("hMoveSpeedLimitOnGround", STEERING_SPEED);
    setting._moveThrustOnBalanceBeam = reader.Required<float>("moveThrustOnBalanceBeam", FORWARD_SPEED);
    setting._hTorqueOnBalanceBeam = reader.Required<float>("hTorqueOnBalanceBeam", {0.0f, 10000.0f});
    setting._hTorquePerWeightPlate = reader.Required<float>("hTorquePerWeightPlate", {0.0f, 1000.0f});
    // The balance test compares the lean with the angle and with 360 minus it, so only (0, 180)
    // leaves a band in which the character stays on the beam.
    setting._nonequilibriumAngle = reader.Required<float>("nonequilibriumAngle", {1.0f, 179.0f});
    setting._moveThrustOnGlidingRails = reader.Required<float>("moveThrustOnGlidingRails", FORWARD_SPEED);
    setting._hMoveSpeedOnGlidingRails = reader.Required<float>("hMoveSpeedOnGlidingRails", STEERING_SPEED);
    setting._hMoveSpeedOnFalling = reader.Required<float>("hMoveSpeedOnFalling", STEERING_SPEED);
    setting._moveThrustOnFightArea = reader.Required<float>("moveThrustOnFightArea", FORWARD_SPEED);
    setting._hMoveSpeedOnFightArea = reader.Required<float>("hMoveSpeedOnFightArea", STEERING_SPEED);
    setting._moveThrustOnFightEnd = reader.Required<float>("moveThrustOnFightEnd", FORWARD_SPEED);
    setting._moveThrustOnFightEndWhenMaxReward =
        reader.Required<float>("moveThrustOnFightEndWhenMaxReward", FORWARD_SPEED);
    setting._hMoveSpeedOnFightEnd = reader.Required<float>("hMoveSpeedOnFightEnd", STEERING_SPEED);
    // Muscle rates and the gauge divide by the maximum, so it is at least 1.
    const int32_t most = reader.Required<int32_t>("muscleValueMax", {1, MOST_PLATES});
    setting._muscleValueMax = most;
    setting._shapeKeyValuePerPlate = reader.Required<float>("shapeKeyValuePerPlate", {0.0f, 100.0f});
    setting._scaleAmountPerPlate = reader.Required<float>("scaleAmountPerPlate", {0.0f, 1.0f});
    // Zero would praise every stack, even one that added nothing.
    setting._requiredPlateCountPerPraise = reader.Required<int32_t>("requiredPlateCountPerPraise", {1, 1000});
    // The phase test looks at phase 3 first, so a phase-2 threshold above it would never apply;
    // a threshold above the maximum would never be reached.
    setting._requiredPlateCountWhenPhase2 =
        reader.Required<int32_t>("requiredPlateCountWhenPhase2", {1, most});
    setting._requiredPlateCountWhenPhase3 = reader.Required<int32_t>(
        "requiredPlateCountWhenPhase3", {setting._requiredPlateCountWhenPhase2, most});
    setting._additionalCameraDisPerPlate =
        reader.Required<float>("additionalCameraDisPerPlate", {-5.0f, 5.0f});
    setting._additionalCameraRotXPerPlate =
        reader.Required<float>("additionalCameraRotXPerPlate", {-5.0f, 5.0f});
    setting._defaultPlateCount = reader.Required<int32_t>("defaultPlateCount", {0, most});
    setting._attractDuration = reader.Required<float>("attractDuration", {0.0f, 60.0f});
    return setting;
}

}  // namespace game
