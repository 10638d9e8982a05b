// Easing curves: how a tween's progress through one loop maps to the share of the change applied.
// Every curve starts at 0 and ends at 1; the back curves overshoot on the way.
#pragma once

#include <concepts>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InCirc,
    OutCirc,
    InOutCirc,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

// The eased value at progress t in [0, 1].
template <std::floating_point F>
F Evaluate(Ease ease, F t);

extern template float Evaluate<float>(Ease, float);
extern template double Evaluate<double>(Ease, double);

}  // namespace engine
