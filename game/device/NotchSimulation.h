// A phone's notch and home indicator, simulated on a screen that has neither, so that layouts can
// be tried against a cut-out on the desktop. The insets are shares of the screen height taken off
// the top and the bottom of the safe area, so the cut-out keeps its proportions at any window size.
#pragma once

namespace game {

struct NotchSimulation {
    float top = 0.0f;
    float bottom = 0.0f;

    // No cut-out.
    static constexpr NotchSimulation None() { return {}; }
    // A tall phone (19.5 : 9) held upright: the notch band at the top and the home indicator at the bottom.
    static constexpr NotchSimulation TallPhone() { return {132.0f / 2436.0f, 102.0f / 2436.0f}; }

    bool operator==(const NotchSimulation&) const = default;
};

}  // namespace game
