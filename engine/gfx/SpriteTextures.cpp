#include "engine/gfx/SpriteTextures.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine::gfx {

SpriteTextures::~SpriteTextures() {
    for (const auto& [pixels, entry] : textures_) {
        glDeleteTextures(1, &entry.texture);
    }
}

uint32_t SpriteTextures::TextureOf(const std::shared_ptr<const SpritePixels>& pixels) {
    Entry& entry = textures_[pixels.get()];
    // A freed picture's address may come back for a new one.
    if (entry.texture != 0 && entry.source.lock() == pixels) {
        return entry.texture;
    }
    if (entry.texture == 0) {
        glGenTextures(1, &entry.texture);
    }
    entry.source = pixels;
    // Kept premultiplied, so that filtering never bleeds the colour of clear pixels into an edge.
    std::vector<uint8_t> premultiplied(pixels->rgba);
    for (size_t i = 0; i + 3 < premultiplied.size(); i += 4) {
        const unsigned alpha = premultiplied[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            premultiplied[i + c] = static_cast<uint8_t>((premultiplied[i + c] * alpha + 127) / 255);
        }
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->width, pixels->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.data());
    // Pictures are painted larger than most places that show them; the mipmaps keep them smooth.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return entry.texture;
}

void SpriteTextures::Prune() {
    std::erase_if(textures_, [](const auto& item) {
        if (!item.second.source.expired()) {
            return false;
        }
        glDeleteTextures(1, &item.second.texture);
        return true;
    });
}

}  // namespace engine::gfx
