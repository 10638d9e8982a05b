#include "engine/render/Trail.h"

#include <algorithm>
#include <cmath>

#include "engine/render/LiveRenderers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The head is drawn as a point of its own only once it has left the last laid point.
constexpr float HeadSeparation = 1e-4f;

}  // namespace

Trail::Trail(const Trail& other)
    : Clonable<Trail, Behaviour>(other),
      time_(other.time_),
      startWidth_(other.startWidth_),
      endWidth_(other.endWidth_),
      startColor_(other.startColor_),
      endColor_(other.endColor_),
      minVertexDistance_(other.minVertexDistance_),
      emitting_(other.emitting_) {}

void Trail::SetTime(float seconds) {
    if (std::isfinite(seconds)) {
        time_ = std::max(seconds, 0.0f);
    }
}

void Trail::SetWidths(float start, float end) {
    if (std::isfinite(start) && std::isfinite(end)) {
        startWidth_ = std::max(start, 0.0f);
        endWidth_ = std::max(end, 0.0f);
    }
}

void Trail::SetColors(const Color& start, const Color& end) {
    startColor_ = start;
    endColor_ = end;
}

void Trail::SetMinVertexDistance(float distance) {
    if (std::isfinite(distance)) {
        minVertexDistance_ = std::max(distance, 0.001f);
    }
}

void Trail::Clear() {
    points_.clear();
    hasHead_ = false;
}

std::vector<TrailPoint> Trail::Ribbon() const {
    std::vector<TrailPoint> ribbon(points_.begin(), points_.end());
    if (hasHead_ &&
        (ribbon.empty() || glm::distance(ribbon.back().position, head_.position) > HeadSeparation)) {
        ribbon.push_back(head_);
    }
    return ribbon;
}

float Trail::Fraction(double age) const {
    // With no lifetime every point counts as fully aged, which also avoids dividing by zero.
    if (time_ <= 0.0f) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(age / time_), 0.0f, 1.0f);
}

float Trail::WidthAt(double age) const {
    const float t = Fraction(age);
    // With the default widths and time, an age of 0.2 s gives t = 0.4 and a width of 0.3.
    return startWidth_ + (endWidth_ - startWidth_) * t;
}

Color Trail::ColorAt(double age) const {
    return Lerp(startColor_, endColor_, Fraction(age));
}

void Trail::OnEnable() {
    GetRuntime().Renderers().trails.Add(*this, listed_);
}

void Trail::OnDisable() {
    GetRuntime().Renderers().trails.Remove(listed_);
    Clear();
}

void Trail::LateUpdate() {
    const double now = GetTime().time;
    // Points are appended as time passes, so the oldest is in front and the loop can stop at the
    // first one still young enough.
    while (!points_.empty() && now - points_.front().time > time_) {
        points_.pop_front();
    }
    // Updated before the early return, so switching emission off drops the head while the laid
    // points go on expiring.
    hasHead_ = emitting_;
    if (!emitting_) {
        return;
    }
    const Vec3 position = GetTransform().Position();
    // Measured from the last laid point rather than the head, so slow movement adds up: at the
    // default 0.1, steps of 0.04 lay a point on the third frame.
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance_) {
        points_.push_back({position, now});
    }
    head_ = {position, now};
}

}  // namespace engine
