// The humanoid animation state machine that the character and the enemies play, with three
// independent layers: the whole body, the arms (which override the whole body's arms) and the upper
// body (which overrides the arms and the trunk). Its states carry no clips: HumanoidPoseDriver
// turns the playing states into a pose. Every state change blends over BlendSeconds.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/AnimatorController.h"

namespace game {

struct HumanoidAnimation {
    static constexpr int WholeBodyLayer = 0;
    static constexpr int ArmsLayer = 1;
    static constexpr int UpperBodyLayer = 2;
    static constexpr float BlendSeconds = 0.15f;

    // The state names; each bool of the same name holds its state, each trigger starts it.
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Running = "Running";
    static constexpr std::string_view Falling = "Falling";
    static constexpr std::string_view BalanceRunning = "BalanceRunning";
    static constexpr std::string_view RailGliding = "RailGliding";
    static constexpr std::string_view Dashing = "Dashing";
    static constexpr std::string_view DiveToWall = "DiveToWall";
    static constexpr std::string_view Walking = "Walking";
    static constexpr std::string_view Squat = "Squat";
    static constexpr std::string_view BonusDashing = "BonusDashing";
    static constexpr std::string_view Victory = "Victory";
    static constexpr std::string_view None = "None";
    static constexpr std::string_view Carrying = "Carrying";
    static constexpr std::string_view Uppercut = "Uppercut";
    static constexpr std::string_view Throw = "Throw";
    static constexpr std::string_view CatchBarbell = "CatchBarbell";
};

// Shared by every animator that plays it.
const std::shared_ptr<const engine::AnimatorController>& HumanoidAnimatorController();

}  // namespace game
