// How procedural meshes treat the sizes and counts they are given: sizes below a small minimum are
// raised to it, counts are kept within sensible bounds, and a value that is not a finite number
// takes the default.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine::mesh_sizes {

inline constexpr float MinSize = 1e-3f;

// A length that must be positive.
inline float Size(float value, float fallback) {
    return std::isfinite(value) ? std::max(value, MinSize) : fallback;
}

// A length that may be zero.
inline float Amount(float value, float fallback) {
    return std::isfinite(value) ? std::max(value, 0.0f) : fallback;
}

// Steps around a round shape; zero or less takes the default.
inline int Segments(int segments, int fallback) {
    return segments > 0 ? std::clamp(segments, 3, 128) : fallback;
}

}  // namespace engine::mesh_sizes
