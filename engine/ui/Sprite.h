// A picture that images show by name (Image::SetSprite): either pixels made on the CPU (painted by
// the game or read from a file) or a render texture that a camera draws into. The canvas renderer
// uploads pixels once and frees their texture when the last owner lets go.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

struct SpritePixels {
    int width = 0;
    int height = 0;
    // 8-bit RGBA with straight alpha, rows from the top: width * height * 4 bytes.
    std::vector<uint8_t> rgba;

    // True when the bytes fill the size exactly and the size is not empty.
    bool Valid() const;
};

// Exactly one of the two is set.
struct Sprite {
    std::shared_ptr<const SpritePixels> pixels;
    std::shared_ptr<RenderTexture> texture;
};

}  // namespace engine
