// A tween of one value read and written through a getter/setter pair. Internal to engine/tween.
#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine::detail {

// The difference is scaled and added in double because t is double, then narrowed to float once at
// the end.
inline float Interpolate(float from, float to, double t) {
    return static_cast<float>(from + (to - from) * t);
}
// Counters land on whole numbers, rounded to the nearest.
inline int Interpolate(int from, int to, double t) {
    // Widening before the subtraction keeps a large span, such as -2000000000 to 2000000000, from
    // overflowing int. Halves round away from zero: 0 to 5 at 0.5 gives 2.5 and lands on 3.
    return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t));
}
template <class V>
requires std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4> V Interpolate(const V& from,
                                                                                               const V& to,
                                                                                               double t) {
    return from + (to - from) * static_cast<float>(t);
}
inline Color Interpolate(const Color& from, const Color& to, double t) {
    return Lerp(from, to, static_cast<float>(t));
}
// Always the short way round.
inline Quat Interpolate(const Quat& from, const Quat& to, double t) {
    return glm::slerp(from, to, static_cast<float>(t));
}

// Turns a relative end into an absolute one. The Color and Quat overloads below are not templates,
// so they win over this one for those types.
template <class T>
T Offset(const T& start, const T& offset) {
    return start + offset;
}
inline Color Offset(const Color& start, const Color& offset) {
    return {start.r + offset.r, start.g + offset.g, start.b + offset.b, start.a + offset.a};
}
// Rotations combine by product. With the offset on the right, it turns about the start's own axes,
// so the order matters.
inline Quat Offset(const Quat& start, const Quat& offset) {
    return start * offset;
}

template <TweenValue T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, const T& end, double duration, Ease ease)
        : TweenCore(duration, ease), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void SetRelative(bool relative) override { relative_ = relative; }

private:
    // Must run before Render, which blends from start_. For a relative tween end_ holds the offset
    // until this point and the absolute end afterwards: from 10 with an offset of 5 it becomes 15.
    // Another run would add the start again.
    void Begin() override {
        if (!TargetAlive()) {
            HaltQuietly();
            return;
        }
        start_ = getter_();
        if (relative_) {
            end_ = Offset(start_, end_);
        }
    }

    // The fraction is not clamped, so an ease that overshoots carries on past the end: 0 to 10 at
    // 1.1 sets 11.
    void Render(double /*timeline*/, double fraction, bool, bool, bool) override {
        if (!TargetAlive()) {
            HaltQuietly();
            return;
        }
        // The ends exactly, whatever the rounding of the blend.
        setter_(fraction == 0.0 ? start_ : fraction == 1.0 ? end_ : Interpolate(start_, end_, fraction));
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool relative_ = false;
};

}  // namespace engine::detail
