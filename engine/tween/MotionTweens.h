// Tweens that move a transform along a shape rather than straight to a value: a jump (hops on the
// way to an end point) and a path (straight segments through points). Internal to engine/tween.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class Transform;
}

namespace engine::detail {

class JumpTween final : public TweenCore {
public:
    JumpTween(Transform& target, const Vec3& end, float power, int count, double duration, Ease ease);

    void SetRelative(bool relative) override { relative_ = relative; }

private:
    void Begin() override;
    void Render(double timeline, double fraction, bool forward, bool play, bool inclusive) override;

    Transform* transform_;
    Vec3 start_{0.0f};
    Vec3 end_;
    float power_;
    int count_;
    bool relative_ = false;
};

// Moves at an even speed along the whole path, so each corner is reached at its share of the length.
class PathTween final : public TweenCore {
public:
    PathTween(Transform& target, std::vector<Vec3> points, bool closed, double duration, Ease ease);

    void SetRelative(bool relative) override { relative_ = relative; }

private:
    void Begin() override;
    void Render(double timeline, double fraction, bool forward, bool play, bool inclusive) override;

    Transform* transform_;
    std::vector<Vec3> points_;
    bool closed_;
    bool relative_ = false;
    // From the start position through every point (and back to the start when closed).
    std::vector<Vec3> waypoints_;
    std::vector<double> distances_;  // along the path to each waypoint
};

}  // namespace engine::detail
