#include "app/autoplay/AutoplayPilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/character/CharacterMoveGround.h"

namespace app {
namespace {

constexpr int FramesBetweenLooks = 6;
constexpr float LaneStep = 0.5f;
constexpr float SightRange = 30.0f;
// How close to a pile's centre the character must pass to take it.
constexpr float PickupReach = 0.6f;
// Where ground is looked for ahead, metres: about a second and a half of running.
constexpr float FootingSamples[] = {2.0f, 5.0f, 8.0f, 11.0f};
constexpr float MissingFootingPenalty = 1000.0f;
// Staying put wins a tie, so the bot does not wander between equal lanes.
constexpr float MovePenaltyPerMetre = 0.05f;
constexpr float LargestAimOffset = 0.2f;

}  // namespace

float AutoplayPilot::TargetX(const engine::Vec3& position, float runSpeed) {
    if (--framesToNextLook_ <= 0) {
        framesToNextLook_ = FramesBetweenLooks;
        const float lane = BestLane(position, runSpeed);
        if (lane != lane_) {
            lane_ = lane;
            aimOffset_ = std::uniform_real_distribution<float>(-LargestAimOffset, LargestAimOffset)(random_);
        }
    }
    const float half = game::CharacterMoveGround::TrackHalfWidth;
    return std::clamp(lane_ + aimOffset_, -half, half);
}

float AutoplayPilot::FootingScore(float x, float z) {
    float score = 0.0f;
    for (const float ahead : FootingSamples) {
        if (!view_.HasFooting(x, z + ahead)) {
            // The nearer the hole, the more it matters.
            score -= MissingFootingPenalty / ahead;
        }
    }
    return score;
}

float AutoplayPilot::BestLane(const engine::Vec3& position, float runSpeed) {
    const std::vector<PlatePile> piles = view_.PilesAhead(position.z, SightRange);
    const float half = game::CharacterMoveGround::TrackHalfWidth;
    float best = lane_;
    float bestScore = -INFINITY;
    for (float lane = -half; lane <= half + 0.01f; lane += LaneStep) {
        float score = FootingScore(lane, position.z) - MovePenaltyPerMetre * std::abs(lane - position.x);
        for (const PlatePile& pile : piles) {
            const float dz = pile.position.z - position.z;
            const float seconds = runSpeed > 0.0f ? dz / runSpeed : 0.0f;
            const bool reachable = std::abs(pile.position.x - position.x) <= SteeringSpeed * seconds + PickupReach;
            if (reachable && std::abs(pile.position.x - lane) <= PickupReach) {
                score += static_cast<float>(pile.plates) / (1.0f + dz / 10.0f);
            }
        }
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    return best;
}

}  // namespace app
