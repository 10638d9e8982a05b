// Where a camera draws: an OpenGL framebuffer (0 is the window) and its size in pixels.
#pragma once

#include <cstdint>

namespace engine::gfx {

struct RenderTarget {
    uint32_t framebuffer = 0;
    int width = 1;
    int height = 1;

    float Aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

}  // namespace engine::gfx
