// A texture drawn as it is, such as the render texture of the skin preview camera: a texture id
// that the renderer knows, a colour and the part of the texture shown.
#pragma once

#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class RawImage final : public Clonable<RawImage, Graphic> {
public:
    GraphicKind Kind() const override { return GraphicKind::RawImage; }

    // 0 draws nothing but the colour.
    uint32_t TextureId() const { return textureId_; }
    void SetTextureId(uint32_t id) { textureId_ = id; }
    // In texture coordinates: (0, 0) is the lower-left corner, (1, 1) the upper-right.
    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uvRect) { uvRect_ = uvRect; }

private:
    uint32_t textureId_ = 0;
    Rect uvRect_{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace engine
