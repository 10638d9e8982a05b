// Where the portrait game sits on a surface of any shape (a resized or landscape window, a full
// screen). The game is laid out for phones from 9:16 to 9:21: a surface wider than 9:16 shows it
// full height with bars at the sides, one taller than 9:21 full width with bars above and below,
// and anything in between is the game's whole screen. The bars are never part of the game, so no
// interface element can be drawn or pressed there.
#pragma once

#include <glm/vec2.hpp>

namespace engine::gfx {

struct PortraitViewport {
    // The widest and the tallest shapes the game fills, as width / height.
    static constexpr float WidestAspect = 9.0f / 16.0f;
    static constexpr float TallestAspect = 9.0f / 21.0f;

    // The centred game area on a surface of `surface` pixels: whole pixels, at least one each way.
    static PortraitViewport Fit(glm::ivec2 surface);

    // The surface, and the game area in it with its lower-left corner at `origin` (GL's way round).
    glm::ivec2 surface{1};
    glm::ivec2 origin{0};
    glm::ivec2 size{1};

    bool FillsSurface() const { return origin == glm::ivec2{0} && size == surface; }
    // From surface pixels to game pixels, both with the origin top-left and y down (the way window
    // systems report the pointer). Points in the bars land outside [0, size).
    glm::vec2 FromSurfaceTopDown(glm::vec2 surfacePixels) const;
    // Fractions of the surface to fractions of the game area, both top-down.
    glm::vec2 FromSurfaceNormalised(glm::vec2 normalised) const;
    // A top-down game point lies in the game area.
    bool Contains(glm::vec2 gamePixels) const;
};

}  // namespace engine::gfx
