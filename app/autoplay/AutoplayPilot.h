// The autoplay bot's judgement: where across the track the character should run. A few times a
// second, as a player glances at the course, it weighs the lanes ahead: plate piles it can still
// reach pull it towards them, lanes without ground under them push it away. A seed makes a
// player of its own: small, repeatable differences in where it aims.
#pragma once

#include <cstdint>
#include <random>

#include "app/autoplay/CourseView.h"
#include "engine/core/Math.h"

namespace app {

class AutoplayPilot {
public:
    // How fast the bot's finger can carry the character sideways, metres per second.
    static constexpr float SteeringSpeed = 6.0f;

    AutoplayPilot(CourseView& view, uint64_t seed) : view_(view), random_(seed) {}

    // The x to steer to now; call once a frame.
    float TargetX(const engine::Vec3& position, float runSpeed);

private:
    float BestLane(const engine::Vec3& position, float runSpeed);
    float FootingScore(float x, float z);

    CourseView& view_;
    std::mt19937_64 random_;
    int framesToNextLook_ = 0;
    float lane_ = 0.0f;
    float aimOffset_ = 0.0f;
};

}  // namespace app
