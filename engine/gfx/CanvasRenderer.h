// Draws the interface over the 3D picture with OpenGL: every graphic of a CanvasDrawList in the
// list's order (hierarchy order, back to front). Images are rounded rectangles in their colour,
// smoothed over one pixel at their edges and cut by their fill; raw images show a texture; text
// labels go through SDL_ttf. Overlay canvases map the screen (Canvas::ScreenSize) onto the whole
// target, so a layout made for the reference resolution fills any window; world-space canvases
// draw into a camera's view. Needs the GL context it was made in to be current.
//
// An image whose sprite name has a picture in the runtime's SpriteRegistry shows it stretched over
// its rect, tinted by its colour and cut by its corners and fill like a plain panel; without one it
// is the plain panel. Pixel pictures are uploaded once (SpriteTextures); render-texture pictures
// are found through the texture lookup, as raw images are.
//
// Everything that shares a texture and a clip is one draw call, and plain panels join whichever
// draw is open. A label is laid out and rasterised once into a place in a shared atlas page, kept
// while its text, style, size and scale stay the same, so an unchanged label costs one quad and
// labels seldom break a draw. While its scale moves (a punch, a pop-in) its quad is scaled over a
// picture made a size step ahead, so an animation costs a rasterisation or two, not one a frame;
// once the scale stops moving the label is rasterised at its exact size again.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/SceneRenderer.h"
#include "engine/gfx/SpriteTextures.h"
#include "engine/ui/Rect.h"

namespace engine {
class CanvasDrawList;
struct CanvasDrawItem;
class Image;
class RawImage;
class SpriteRegistry;
class TextLabel;
}  // namespace engine

namespace engine::gfx {

class ShaderProgram;
class TextRenderer;

// What the last Render or RenderWorld drew.
struct CanvasStats {
    int drawCalls = 0;
    int quads = 0;
    // Labels laid out and rasterised afresh; 0 in a frame where no label changed.
    int labelsRasterised = 0;
    // Sprite pictures held on the GPU after the pass; pictures that are gone are let go.
    int spriteTextures = 0;
    // Text atlas pages held after the pass; a page goes once no label is kept on it.
    int textPages = 0;
};

class CanvasRenderer {
public:
    // The GL texture that shows a raw image's texture id, or 0 when there is none (yet).
    using TextureLookup = std::function<uint32_t(uint32_t textureId)>;

    // Null with the reason in `error` when the shaders do not build. A font that cannot be had is
    // no failure: the interface draws without text, and TextProblem says why.
    static std::unique_ptr<CanvasRenderer> Create(std::string& error,
                                                  const std::string& font = Font::DefaultRequest());
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Raw images and render-texture sprites ask this for their texture; without it, or when it
    // gives 0, they draw their colour alone. SceneRenderer::TextureOf fits, for render textures.
    void SetTextureLookup(TextureLookup lookup) { lookup_ = std::move(lookup); }

    // The overlay canvases' items, over what `target` holds.
    void Render(const CanvasDrawList& list, const RenderTarget& target);
    // The world-space canvases' items, into the picture a camera drew (depth-tested against it).
    void RenderWorld(const CanvasDrawList& list, const CameraView& view);

    const CanvasStats& Stats() const { return stats_; }
    // Empty while text can be drawn.
    const std::string& TextProblem() const { return textProblem_; }

private:
    struct Vertex;
    struct Batch;
    struct LabelEntry;
    // A sprite's GL texture (0 for none) and where its picture's corners lie in it.
    struct SpriteTexture {
        uint32_t texture = 0;
        Vec2 uvLowerLeft{0.0f};
        Vec2 uvUpperRight{0.0f};
    };

    CanvasRenderer();
    void Begin();
    void AddItem(const CanvasDrawItem& item, const SpriteRegistry* sprites, const Mat4& viewProjection,
                 const Vec2& viewport, bool overlay);
    void AddImage(const Image& image, const CanvasDrawItem& item, const Vec2& pixelsPerUnit,
                  const SpriteRegistry* sprites);
    SpriteTexture SpriteTextureOf(const Image& image, const SpriteRegistry* sprites);
    void AddRawImage(const RawImage& image, const CanvasDrawItem& item);
    void AddLabel(const TextLabel& label, const CanvasDrawItem& item, const Mat4& viewProjection,
                  const Vec2& viewport, const Vec2& pixelsPerUnit, bool overlay);
    // A quad over `rect` of the item's space with texture coordinates from `uvMin` at its lower-left
    // corner to `uvMax`; `shape` is the shape's rect (corner and size), or for text the box that
    // texture coordinates are held to.
    void AddQuad(const CanvasDrawItem& item, const Rect& rect, const Vec4& shape, const Vec4& style,
                 const Color& color, uint32_t texture, const Vec2& uvMin, const Vec2& uvMax);
    const LabelEntry* LabelTexture(const TextLabel& label, const CanvasDrawItem& item, float pixelsPerUnit);
    void Flush(const Mat4& viewProjection, const RenderTarget& target, bool depthTest);
    void Release(LabelEntry& entry);
    void Prune();

    std::unique_ptr<ShaderProgram> program_;
    std::unique_ptr<TextRenderer> text_;
    std::string textProblem_;
    TextureLookup lookup_;
    uint32_t array_ = 0;
    uint32_t buffer_ = 0;
    uint32_t white_ = 0;

    // The clip of the item being added, in target pixels (x, y, width, height).
    std::optional<glm::ivec4> scissor_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::unordered_map<const TextLabel*, std::unique_ptr<LabelEntry>> labels_;
    GlyphAtlas atlas_;
    // The GL texture of each atlas page.
    std::map<int, uint32_t> pages_;
    SpriteTextures spriteTextures_;
    uint64_t pass_ = 0;
    CanvasStats stats_;
};

}  // namespace engine::gfx
