// Where content sits inside a box: text in its label, children inside a layout group.
#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The share of the free space that goes before the content on each axis, measured from the left
// and from the bottom: (0, 1) for upper left, (0.5, 0.5) for the middle, (1, 0) for lower right.
constexpr Vec2 AlignmentFactors(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine
