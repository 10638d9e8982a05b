// An axis-aligned rectangle in interface units: a corner and a size. Rects of rect transforms are
// given relative to the pivot, so their corner is usually negative.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    Vec2 min{0.0f};
    Vec2 size{0.0f};

    Vec2 Max() const { return min + size; }
    // Half-open, so that two rects sharing an edge never both hold a point on it.
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
