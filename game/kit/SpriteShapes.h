// Signed distances (negative inside) of the shapes that painted pictures are made of, in the
// painter's frame (SpritePainter.h), and the ways to join them.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace game::paint {

// A box of half size `half` round `centre`, its corners rounded by `radius`.
inline float RoundedBox(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 half, float radius) {
    const engine::Vec2 q = glm::abs(point - centre) - half + radius;
    return glm::length(glm::max(q, engine::Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

inline float Circle(engine::Vec2 point, engine::Vec2 centre, float radius) {
    return glm::length(point - centre) - radius;
}

// Close enough to a true distance for the flat ellipses drawn here.
inline float Ellipse(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 radii) {
    return (glm::length((point - centre) / radii) - 1.0f) * std::min(radii.x, radii.y);
}

// A stroke from `from` to `to` with round ends.
inline float Stroke(engine::Vec2 point, engine::Vec2 from, engine::Vec2 to, float halfWidth) {
    const engine::Vec2 along = to - from;
    const float t = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::length(point - from - along * t) - halfWidth;
}

inline float Ring(engine::Vec2 point, engine::Vec2 centre, float radius, float halfWidth) {
    return std::abs(glm::length(point - centre) - radius) - halfWidth;
}

// Inside either; inside the first and not the second; inside both.
inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Cut(float a, float b) {
    return std::max(a, -b);
}
inline float Both(float a, float b) {
    return std::max(a, b);
}

}  // namespace game::paint
