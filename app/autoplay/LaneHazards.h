// The autoplay bot's sense of what each lane costs: for every obstacle ahead, the plates of the bar
// as it is now that would reach into the obstacle's volume while the character runs past at a
// given x (following the obstacle's motion while the bar passes), plus a charge for running into it
// bodily; for a floor field, the plates it pulls off while the feet are on it; for the bad door of a
// pair, the plates it takes. Costs are kept on a fine grid across the track, each the worst within
// the aim's error of that x.
#pragma once

#include <vector>

#include "app/autoplay/CourseSights.h"
#include "engine/core/Math.h"

namespace app {

// The character as it runs up to what lies ahead.
struct Runner {
    engine::Vec3 feet{0.0f};
    float runSpeed = 0.0f;
    int plateCount = 0;
    std::vector<CarriedBox> plates;
    CarriedBox body;
};

// One thing ahead that costs plates, with its cost across the track.
struct Threat {
    // How far ahead, and how soon, the character meets it, and how soon it is past it.
    float distance = 0.0f;
    float seconds = 0.0f;
    float pastSeconds = 0.0f;
    std::vector<float> loss;
};

class LaneHazards {
public:
    static constexpr float GridStep = 0.125f;
    // How far off its aim the bot may pass.
    static constexpr float AimSlack = 0.25f;
    // What running bodily into an obstacle is worth avoiding, in plates: a player steers round it
    // even where it would take nothing.
    static constexpr float BodyClash = 3.0f;

    LaneHazards(Runner runner, float halfWidth);

    void Add(const Obstacle& obstacle);
    void Add(const FieldPatch& field);
    // The bad door of a pair, from minX to maxX across the track at z: it takes `plates`.
    void AddBadDoor(float minX, float maxX, float z, float plates);

    const std::vector<Threat>& Threats() const { return threats_; }
    // The least the threat costs a character that can still be anywhere from `fromX` to `toX`
    // across the track when it gets there.
    float LeastLoss(const Threat& threat, float fromX, float toX) const;

private:
    float GridX(size_t index) const;
    size_t GridSize() const { return static_cast<size_t>(2.0f * halfWidth_ / GridStep + 0.5f) + 1; }
    // Keeps a threat met `distance` ahead and left behind `past` ahead with these costs, each
    // raised to the worst within the aim's slack.
    void Keep(float distance, float past, const std::vector<float>& loss);
    // Plates (and the body) that reach into the obstacle at each x while passing it.
    std::vector<float> PassLoss(const Obstacle& obstacle) const;

    Runner runner_;
    float halfWidth_;
    std::vector<Threat> threats_;
};

}  // namespace app
