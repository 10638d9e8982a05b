// The GL textures of sprite pixels: each picture is uploaded the first time it is drawn and its
// texture freed once the picture is gone (replaced or removed from its registry), so pictures
// made again leave nothing behind. Needs the GL context it was used in to be current.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/ui/Sprite.h"

namespace engine::gfx {

class SpriteTextures {
public:
    SpriteTextures() = default;
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture that shows the pixels, uploading them on first use.
    uint32_t TextureOf(const std::shared_ptr<const SpritePixels>& pixels);
    // Frees the textures of pictures nobody holds any more.
    void Prune();
    size_t Count() const { return textures_.size(); }

private:
    struct Entry {
        std::weak_ptr<const SpritePixels> source;
        uint32_t texture = 0;
    };

    std::unordered_map<const SpritePixels*, Entry> textures_;
};

}  // namespace engine::gfx
