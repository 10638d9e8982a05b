/*
 * Turns a tween's progress into eased progress, without keeping any state. Evaluate settles both
 * ends itself and sends what lies between to Curve, which works in double precision for both float
 * types. Curve picks the formula for the ease and leaves the bounce to OutBounce.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The usual overshoot of the back curves: about 10 % past the end.
constexpr double BackOvershoot = 1.70158;

// Four parabolas that meet at height 1. Each later branch shifts t to the middle of its arc and
// adds the height of the arc's lowest point: t = 0.5 becomes about -0.045, which gives 0.0156 +
// 0.75 = 0.766.
double OutBounce(double t) {
    constexpr double scale = 7.5625;
    constexpr double span = 2.75;
    if (t < 1.0 / span) {
        return scale * t * t;
    }
    if (t < 2.0 / span) {
        t -= 1.5 / span;
        return scale * t * t + 0.75;
    }
    if (t < 2.5 / span) {
        t -= 2.25 / span;
        return scale * t * t + 0.9375;
    }
    t -= 2.625 / span;
    return scale * t * t + 0.984375;
}

double Curve(Ease ease, double t) {
    constexpr double pi = std::numbers::pi;
    // The out curves are the in curves turned round, 1 - in(1 - t): OutQuad at 0.25 has u = 0.75
    // and gives 0.4375.
    const double u = 1.0 - t;
    const double w = -2.0 * t + 2.0;  // distance left in the second half of the in-out curves
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - u * u;
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, where w is 1, so the curve has no jump there.
            return t < 0.5 ? 2.0 * t * t : 1.0 - w * w / 2.0;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5 ? 4.0 * t * t * t : 1.0 - w * w * w / 2.0;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0 - u * u * u * u;
        case Ease::InOutQuart:
            return t < 0.5 ? 8.0 * t * t * t * t : 1.0 - w * w * w * w / 2.0;
        case Ease::InCirc:
            // The max keeps rounding from putting a negative number under the root, which would
            // give NaN.
            return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0, 1.0 - u * u));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(std::max(0.0, 1.0 - 4.0 * t * t))) / 2.0
                           : (std::sqrt(std::max(0.0, 1.0 - w * w)) + 1.0) / 2.0;
        case Ease::InSine:
            return 1.0 - std::cos(t * pi / 2.0);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0) / 2.0;
        case Ease::InBack:
            // Dips below zero first: t = 0.5 gives about -0.088.
            return (BackOvershoot + 1.0) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack:
            return 1.0 - (BackOvershoot + 1.0) * u * u * u + BackOvershoot * u * u;
        case Ease::InOutBack: {
            constexpr double s = BackOvershoot * 1.525;
            return t < 0.5 ? (4.0 * t * t * ((s + 1.0) * 2.0 * t - s)) / 2.0
                           : (w * w * ((s + 1.0) * -w + s) + 2.0) / 2.0;
        }
        case Ease::OutBounce:
            return OutBounce(t);
    }
    // A value outside the enumerators is treated as linear.
    return t;
}

}  // namespace

template <std::floating_point F>
F Evaluate(Ease ease, F t) {
    // Exact end points whatever the curve's rounding, so a finished tween sits on its end value.
    if (t <= F(0)) {
        return F(0);
    }
    if (t >= F(1)) {
        return F(1);
    }
    return static_cast<F>(Curve(ease, static_cast<double>(t)));
}

template float Evaluate<float>(Ease, float);
template double Evaluate<double>(Ease, double);

}  // namespace engine
