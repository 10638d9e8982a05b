// The autoplay bot's judgement: where across the track the character should run. A few times a
// second, as a player glances at the course, it weighs the lanes ahead, one term per kind of thing
// it sees: plate piles, coins and the other pickups, and the good door of a choice pair pull it
// towards them (together with what can still be taken after them); obstacles, floor fields and the
// bad door push it away by the plates they would cost; lanes without ground under them push
// hardest. While a wall ahead asks for nearly all the plates the bar has, plates are worth more. A
// seed makes a player of its own: small, repeatable differences in where it aims.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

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
    // Runs for the bad door of every pair it can read instead of the good one, and shuns the good.
    void TakeBadDoors(bool take) { takeBadDoors_ = take; }

private:
    struct Look;
    // Something worth passing through: where across the track, how soon, how close the character
    // must pass, and what it is worth; `chain` adds the best run of targets that can still be taken
    // after it.
    struct Target {
        float x = 0.0f;
        float seconds = 0.0f;
        float reach = 0.0f;
        float worth = 0.0f;
        float chain = 0.0f;
    };

    // What a lane runs for: the first target it passes through and the best run of targets after
    // it, and how long that holds the character to the lane.
    struct Pursuit {
        float worth = 0.0f;
        float committedSeconds = 0.0f;
    };

    float BestLane(const engine::Vec3& position, float runSpeed);
    Look TakeLook(const engine::Vec3& position, float runSpeed);
    // Works out each target's `chain`: a target leads on to another when the finger can carry the
    // character across in the time between them.
    static void LinkTargets(Look& look);
    static Pursuit RunFor(const Look& look, float lane);

    // The terms of a lane's score.
    float FootingScore(const Look& look, float lane);
    void PileTargets(Look& look) const;
    void CollectableTargets(Look& look) const;
    void GoodDoorTargets(Look& look) const;
    // What obstacles, fields and bad doors would cost the lane, for a character held to it for
    // `committedSeconds` (until it gets there and takes what it runs for).
    float HazardLosses(const Look& look, float lane, float committedSeconds) const;

    CourseView& view_;
    std::mt19937_64 random_;
    int framesToNextLook_ = 0;
    float lane_ = 0.0f;
    float aimOffset_ = 0.0f;
    bool takeBadDoors_ = false;
};

}  // namespace app
