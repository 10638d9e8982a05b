// How FitForScreen sizes a full-screen picture to the canvas.
#pragma once

#include <cstdint>

namespace game {

enum class ExpandMethod : int32_t {
    // Covers the whole canvas, keeping its proportions; what does not fit is cut off.
    Fill = 0,
    // Shows the whole picture, keeping its proportions; bars are left at two sides.
    Fit = 1,
    // Exactly the canvas, proportions or not.
    Stretch = 2,
};

}  // namespace game
