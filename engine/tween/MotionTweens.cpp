/*
 * Moves a transform in hops or along straight segments, working out each position afresh from the
 * fraction rather than adding steps up. Begin reads the start position and resolves relative
 * points, so it must run before Render. Both check the target before using the transform pointer,
 * and halt the tween if it is gone.
 */
#include "engine/tween/MotionTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine::detail {

// A count of zero or less becomes one hop.
JumpTween::JumpTween(Transform& target, const Vec3& end, float power, int count, double duration, Ease ease)
    : TweenCore(duration, ease), transform_(&target), end_(end), power_(power), count_(std::max(1, count)) {
    SetTarget(target);
}

void JumpTween::Begin() {
    if (!TargetAlive()) {
        HaltQuietly();
        return;
    }
    start_ = transform_->Position();
    if (relative_) {
        // From here end_ is a position and no longer an offset, as Render expects.
        end_ += start_;
    }
}

void JumpTween::Render(double, double fraction, bool, bool, bool) {
    if (!TargetAlive()) {
        HaltQuietly();
        return;
    }
    Vec3 position = fraction >= 1.0 ? end_ : start_ + (end_ - start_) * static_cast<float>(fraction);
    // Each hop is a parabola over its share of the progress, `power` high at its middle.
    const double hops = fraction * count_;
    // With 3 hops, fraction 0.5 gives hops = 1.5 and phase 0.5, the full height; fraction 0.25
    // gives phase 0.75 and three quarters of it.
    const double phase = fraction >= 1.0 ? 0.0 : hops - std::floor(hops);
    position.y += static_cast<float>(power_ * 4.0 * phase * (1.0 - phase));
    transform_->SetPosition(position);
}

PathTween::PathTween(Transform& target, std::vector<Vec3> points, bool closed, double duration, Ease ease)
    : TweenCore(duration, ease), transform_(&target), points_(std::move(points)), closed_(closed) {
    SetTarget(target);
}

void PathTween::Begin() {
    if (!TargetAlive()) {
        HaltQuietly();
        return;
    }
    const Vec3 start = transform_->Position();
    waypoints_.assign(1, start);
    for (const Vec3& point : points_) {
        waypoints_.push_back(relative_ ? start + point : point);
    }
    if (closed_) {
        waypoints_.push_back(start);
    }
    // A running total that matches waypoints_ index for index: segments of 3 and 4 give 0, 3, 7.
    distances_.assign(1, 0.0);
    for (size_t i = 1; i < waypoints_.size(); ++i) {
        distances_.push_back(distances_.back() + glm::length(waypoints_[i] - waypoints_[i - 1]));
    }
}

void PathTween::Render(double, double fraction, bool, bool, bool) {
    if (!TargetAlive()) {
        HaltQuietly();
        return;
    }
    const double distance = std::clamp(fraction, 0.0, 1.0) * distances_.back();
    // This also covers a path without length or with a single waypoint, where the division below
    // would have no segment to work on.
    if (distance <= 0.0) {
        transform_->SetPosition(waypoints_.front());
        return;
    }
    // The first waypoint at or beyond the distance ends the segment we are on; zero-length segments
    // are never chosen because the one before them already reaches the distance.
    const auto next = std::lower_bound(distances_.begin() + 1, distances_.end(), distance);
    const auto index = static_cast<size_t>(std::min(next, distances_.end() - 1) - distances_.begin());
    // With distances 0, 3, 7 and a distance of 5, index is 2 and along is (5 - 3) / 4 = 0.5.
    const double along = (distance - distances_[index - 1]) / (distances_[index] - distances_[index - 1]);
    const Vec3& from = waypoints_[index - 1];
    const Vec3& to = waypoints_[index];
    transform_->SetPosition(along >= 1.0 ? to : from + (to - from) * static_cast<float>(along));
}

}  // namespace engine::detail
