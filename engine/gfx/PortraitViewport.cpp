#include "engine/gfx/PortraitViewport.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine::gfx {

PortraitViewport PortraitViewport::Fit(glm::ivec2 surface) {
    surface = glm::max(surface, glm::ivec2{1});
    const float width = static_cast<float>(surface.x);
    const float height = static_cast<float>(surface.y);
    const float aspect = std::clamp(width / height, TallestAspect, WidestAspect);
    // Full height when the surface is too wide, full width otherwise.
    glm::ivec2 size = surface;
    if (width / height > aspect) {
        size.x = std::max(1, static_cast<int>(std::lround(height * aspect)));
    } else if (width / height < aspect) {
        size.y = std::max(1, static_cast<int>(std::lround(width / aspect)));
    }
    size = glm::min(size, surface);
    return {.surface = surface, .origin = (surface - size) / 2, .size = size};
}

glm::vec2 PortraitViewport::FromSurfaceTopDown(glm::vec2 surfacePixels) const {
    // The top-down offset of the area: its left edge, and the bar above it.
    const glm::vec2 topLeft{static_cast<float>(origin.x), static_cast<float>(surface.y - origin.y - size.y)};
    return surfacePixels - topLeft;
}

glm::vec2 PortraitViewport::FromSurfaceNormalised(glm::vec2 normalised) const {
    return FromSurfaceTopDown(normalised * glm::vec2{surface}) / glm::vec2{size};
}

bool PortraitViewport::Contains(glm::vec2 gamePixels) const {
    return gamePixels.x >= 0.0f && gamePixels.y >= 0.0f && gamePixels.x < static_cast<float>(size.x) &&
           gamePixels.y < static_cast<float>(size.y);
}

}  // namespace engine::gfx
