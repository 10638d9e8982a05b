#include "engine/gfx/CanvasRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/gfx/TextRenderer.h"
#include "engine/gfx/UiShaders.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextLabel.h"

namespace engine::gfx {
namespace {

using shaders::UiKind;

// Labels unused for this many passes give their atlas places back (about a second of frames that
// draw both kinds of canvas): long enough that a window closed and opened again finds them waiting.
constexpr uint64_t LabelPassesKept = 120;
// Overlay canvases are far thinner than this, however their children are turned.
constexpr float OverlayDepth = 1e5f;

// Where a point of an element's space lands in the target, in pixels from the lower left;
// nullopt behind the camera.
std::optional<Vec2> ToPixels(const Mat4& elementToClip, const Vec2& viewport, const Vec2& local) {
    const Vec4 clip = elementToClip * Vec4{local, 0.0f, 1.0f};
    if (clip.w <= 1e-6f) {
        return std::nullopt;
    }
    return (Vec2{clip} / clip.w * 0.5f + 0.5f) * viewport;
}

// A nested canvas that sorts itself is drawn the way its root canvas is, whatever its own mode says.
class OverlayTest {
public:
    bool operator()(const Canvas* canvas) {
        if (canvas != last_) {
            last_ = canvas;
            const Canvas* root = canvas;
            for (const Transform* node = canvas->GetTransform().Parent(); node; node = node->Parent()) {
                if (const Canvas* above = node->GetSceneObject().GetComponent<Canvas>()) {
                    root = above;
                }
            }
            overlay_ = root->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
        }
        return overlay_;
    }

private:
    const Canvas* last_ = nullptr;
    bool overlay_ = false;
};

float FillMethodCode(FillMethod method) {
    switch (method) {
        case FillMethod::None:
            return 0.0f;
        case FillMethod::Horizontal:
            return 1.0f;
        case FillMethod::Vertical:
            return 2.0f;
        case FillMethod::Radial360:
            return 3.0f;
    }
    return 0.0f;
}

float KindCode(UiKind kind) {
    return static_cast<float>(static_cast<int>(kind));
}

// While a label's pixel scale moves (its own scale animating, or a world-space label seen from a
// moving camera) it is drawn from a picture at least as large as it shows and at most twice as
// large: a swelling label is rasterised anew an octave ahead of its size, a shrinking one only once
// it is half its picture's size. Once its scale has held for this many passes it is drawn at its
// exact size again; a camera that stands still for a frame or two between steps does not count.
constexpr int RestingPasses = 10;

bool PictureFits(float pictureScale, float shownScale) {
    return pictureScale >= shownScale && pictureScale <= 2.0f * shownScale;
}

}  // namespace

struct CanvasRenderer::Vertex {
    Vec3 position;
    Vec2 local;
    // The shape's rect (corner, size); for text, the box its texture coordinates are held to.
    Vec4 rect;
    // Corner radius, fill method, fill amount, kind.
    Vec4 shape;
    Color color;
    Vec2 uv;
    // For a radial fill, the direction from its end edge away from the filled side.
    Vec2 fillEnd;
};

struct CanvasRenderer::Batch {
    // 0 while only panels are in it: any texture will do for them.
    uint32_t texture = 0;
    std::optional<glm::ivec4> scissor;
    GLint first = 0;
    GLsizei count = 0;
};

struct CanvasRenderer::LabelEntry {
    std::string text;
    TextStyle style;
    // The scale of the picture, the scale it was last drawn at and for how many passes since.
    float pixelsPerUnit = 0.0f;
    float shownPixelsPerUnit = 0.0f;
    int stillPasses = 0;
    float wrapWidth = 0.0f;
    bool shrinksToFit = false;

    // Unset for text with nothing to show.
    std::optional<GlyphAtlas::Slot> slot;
    float bitmapPixelsPerUnit = 1.0f;
    int margin = 0;
    uint64_t lastPass = 0;
};

CanvasRenderer::CanvasRenderer() = default;

CanvasRenderer::~CanvasRenderer() {
    for (const auto& [page, texture] : pages_) {
        glDeleteTextures(1, &texture);
    }
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &array_);
}

std::unique_ptr<CanvasRenderer> CanvasRenderer::Create(std::string& error, const std::string& font) {
    std::unique_ptr<CanvasRenderer> renderer(new CanvasRenderer());
    renderer->program_ = ShaderProgram::Build("canvas", shaders::UiVertex(), shaders::UiFragment(), error);
    if (!renderer->program_) {
        return nullptr;
    }
    renderer->text_ = TextRenderer::Create(font, renderer->textProblem_);
    if (!renderer->text_) {
        Log::Error("The interface draws without text: {}", renderer->textProblem_);
    }

    glGenVertexArrays(1, &renderer->array_);
    glGenBuffers(1, &renderer->buffer_);
    glBindVertexArray(renderer->array_);
    glBindBuffer(GL_ARRAY_BUFFER, renderer->buffer_);
    const auto attach = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    attach(0, 3, offsetof(Vertex, position));
    attach(1, 2, offsetof(Vertex, local));
    attach(2, 4, offsetof(Vertex, rect));
    attach(3, 4, offsetof(Vertex, shape));
    attach(4, 4, offsetof(Vertex, color));
    attach(5, 2, offsetof(Vertex, uv));
    attach(6, 2, offsetof(Vertex, fillEnd));
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &renderer->white_);
    glBindTexture(GL_TEXTURE_2D, renderer->white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    return renderer;
}

void CanvasRenderer::Begin() {
    ++pass_;
    stats_ = {};
    vertices_.clear();
    batches_.clear();
    scissor_.reset();
}

void CanvasRenderer::Render(const CanvasDrawList& list, const RenderTarget& target) {
    Begin();
    const Vec2 screen = Canvas::ScreenSize();
    const Vec2 viewport{static_cast<float>(target.width), static_cast<float>(target.height)};
    const Vec2 toTarget = viewport / screen;
    const Mat4 projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -OverlayDepth, OverlayDepth);
    OverlayTest overlay;
    for (const CanvasDrawItem& item : list.Items()) {
        if (!overlay(item.canvas)) {
            continue;
        }
        scissor_.reset();
        if (item.clip) {
            const Vec2 min = item.clip->min * toTarget;
            const Vec2 max = item.clip->Max() * toTarget;
            if (!std::isfinite(min.x + min.y + max.x + max.y)) {
                continue;
            }
            // Kept on the target, where the pixel counts fit an int.
            const glm::ivec2 low{glm::round(glm::clamp(min, Vec2{0.0f}, viewport))};
            const glm::ivec2 high{glm::round(glm::clamp(max, Vec2{0.0f}, viewport))};
            if (high.x <= low.x || high.y <= low.y) {
                continue;
            }
            scissor_ = glm::ivec4{low, high - low};
        }
        AddItem(item, list.Sprites(), projection, viewport, true);
    }
    Flush(projection, target, false);
    Prune();
}

void CanvasRenderer::RenderWorld(const CanvasDrawList& list, const CameraView& view) {
    Begin();
    const Vec2 viewport{static_cast<float>(view.target.width), static_cast<float>(view.target.height)};
    const Mat4 viewProjection = view.projection * view.view;
    OverlayTest overlay;
    for (const CanvasDrawItem& item : list.Items()) {
        if (!overlay(item.canvas)) {
            AddItem(item, list.Sprites(), viewProjection, viewport, false);
        }
    }
    Flush(viewProjection, view.target, true);
    Prune();
}

void CanvasRenderer::AddItem(const CanvasDrawItem& item, const SpriteRegistry* sprites,
                             const Mat4& viewProjection, const Vec2& viewport, bool overlay) {
    const Rect& rect = item.rect;
    if (!(item.color.a > 0.0f) || !(rect.size.x > 0.0f) || !(rect.size.y > 0.0f) ||
        !std::isfinite(rect.size.x + rect.size.y + rect.min.x + rect.min.y)) {
        return;
    }
    // How many target pixels one unit of the element's space covers along each of its axes.
    const Mat4 elementToClip = viewProjection * item.localToWorld;
    const Vec2 half = rect.size * 0.5f;
    const Vec2 centre = rect.min + half;
    const std::optional<Vec2> middle = ToPixels(elementToClip, viewport, centre);
    const std::optional<Vec2> right = ToPixels(elementToClip, viewport, centre + Vec2{half.x, 0.0f});
    const std::optional<Vec2> up = ToPixels(elementToClip, viewport, centre + Vec2{0.0f, half.y});
    if (!middle || !right || !up) {
        return;
    }
    const Vec2 pixelsPerUnit{glm::length(*right - *middle) / half.x, glm::length(*up - *middle) / half.y};
    if (!(pixelsPerUnit.x > 0.0f) || !(pixelsPerUnit.y > 0.0f) ||
        !std::isfinite(pixelsPerUnit.x + pixelsPerUnit.y)) {
        return;
    }

    switch (item.graphic->Kind()) {
        case GraphicKind::Image:
            AddImage(static_cast<const Image&>(*item.graphic), item, pixelsPerUnit, sprites);
            return;
        case GraphicKind::RawImage:
            AddRawImage(static_cast<const RawImage&>(*item.graphic), item);
            return;
        case GraphicKind::Text:
            AddLabel(static_cast<const TextLabel&>(*item.graphic), item, elementToClip, viewport,
                     pixelsPerUnit, overlay);
            return;
    }
}

void CanvasRenderer::AddImage(const Image& image, const CanvasDrawItem& item, const Vec2& pixelsPerUnit,
                              const SpriteRegistry* sprites) {
    const FillMethod method = image.GetFillMethod();
    if (method != FillMethod::None && image.FillAmount() <= 0.0f) {
        return;
    }
    // One pixel more on every side, so that the smoothing outside an edge that does not lie on the
    // pixel grid is drawn too; the shape is still cut by the rect and the fill.
    const Rect shown = image.FilledPart(item.rect);
    const Vec2 pixel = 1.0f / pixelsPerUnit;
    const Rect quad{shown.min - pixel, shown.size + 2.0f * pixel};
    const SpriteTexture picture = SpriteTextureOf(image, sprites);
    const Vec4 style{image.CornerRadius(), FillMethodCode(method), image.FillAmount(),
                     KindCode(picture.texture ? UiKind::Picture : UiKind::Panel)};
    // The picture spans the whole rect whatever part of it the fill shows.
    const auto uvAt = [&](const Vec2& point) {
        return glm::mix(picture.uvLowerLeft, picture.uvUpperRight, (point - item.rect.min) / item.rect.size);
    };
    AddQuad(item, quad, Vec4{item.rect.min, item.rect.size}, style, item.color, picture.texture,
            uvAt(quad.min), uvAt(quad.Max()));
}

CanvasRenderer::SpriteTexture CanvasRenderer::SpriteTextureOf(const Image& image,
                                                              const SpriteRegistry* sprites) {
    const Sprite* sprite = sprites && !image.Sprite().empty() ? sprites->Find(image.Sprite()) : nullptr;
    if (!sprite) {
        return {};
    }
    if (sprite->pixels) {
        // Pixels come with their top row first.
        return {spriteTextures_.TextureOf(sprite->pixels), Vec2{0.0f, 1.0f}, Vec2{1.0f, 0.0f}};
    }
    // A render texture that no camera has drawn into yet has no texture: the plain shape stands in.
    return {lookup_ ? lookup_(sprite->texture->TextureId()) : 0, Vec2{0.0f}, Vec2{1.0f}};
}

void CanvasRenderer::AddRawImage(const RawImage& image, const CanvasDrawItem& item) {
    const uint32_t texture = image.TextureId() != 0 && lookup_ ? lookup_(image.TextureId()) : 0;
    const Vec4 style{0.0f, 0.0f, 1.0f, KindCode(texture ? UiKind::Texture : UiKind::Panel)};
    const Rect& uv = image.UvRect();
    AddQuad(item, item.rect, Vec4{item.rect.min, item.rect.size}, style, item.color, texture, uv.min,
            uv.Max());
}

void CanvasRenderer::AddLabel(const TextLabel& label, const CanvasDrawItem& item, const Mat4& elementToClip,
                              const Vec2& viewport, const Vec2& pixelsPerUnit, bool overlay) {
    if (!text_ || label.Text().empty()) {
        return;
    }
    // The label is laid out in pixels of its height axis; a squashed label is squashed as a picture.
    // One taller than the target (a world-space label the camera passes through) shows no more
    // than the target's pixels: it is magnified rather than rasterised ever larger.
    const float fillsTarget = viewport.y / item.rect.size.y;
    const LabelEntry* entry = LabelTexture(label, item, std::min(pixelsPerUnit.y, fillsTarget));
    if (!entry || !entry->slot) {
        return;
    }
    const GlyphAtlas::Slot& slot = *entry->slot;
    const float scale = 1.0f / entry->bitmapPixelsPerUnit;
    const Vec2 size = Vec2{static_cast<float>(slot.width), static_cast<float>(slot.height)} * scale;
    const Vec2 margin{static_cast<float>(entry->margin) * scale};
    const Vec2 content = size - 2.0f * margin;
    Vec2 corner =
        item.rect.min + (item.rect.size - content) * AlignmentFactors(label.GetAlignment()) - margin;

    // On an unturned overlay the texture's pixels are the screen's: put them on the grid so that
    // the text stays sharp rather than smeared across two pixels.
    const Mat4& m = item.localToWorld;
    const bool upright = overlay && m[0].x > 0.0f && m[1].y > 0.0f && std::abs(m[0].y) < 1e-5f &&
                         std::abs(m[1].x) < 1e-5f && std::abs(m[0].z) < 1e-5f && std::abs(m[1].z) < 1e-5f;
    if (upright) {
        if (const std::optional<Vec2> at = ToPixels(elementToClip, viewport, corner)) {
            corner += (glm::round(*at) - *at) / pixelsPerUnit;
        }
    }
    // The picture's rows go down the page from the slot's top, and the quad's lower edge shows
    // its last row. Sampling stays half a texel inside the slot, off its neighbours.
    const auto [pageWidth, pageHeight] = atlas_.PageDimensions(slot.page);
    const Vec2 page{static_cast<float>(pageWidth), static_cast<float>(pageHeight)};
    const Vec2 topLeft = Vec2{static_cast<float>(slot.x), static_cast<float>(slot.y)};
    const Vec2 bottomRight = topLeft + Vec2{static_cast<float>(slot.width), static_cast<float>(slot.height)};
    const Vec4 held{(topLeft + 0.5f) / page, (bottomRight - 0.5f) / page};
    const Vec4 style{0.0f, 0.0f, 1.0f, KindCode(UiKind::Text)};
    AddQuad(item, {corner, size}, held, style, Color::White().WithAlpha(item.color.a), pages_[slot.page],
            Vec2{topLeft.x, bottomRight.y} / page, Vec2{bottomRight.x, topLeft.y} / page);
}

const CanvasRenderer::LabelEntry* CanvasRenderer::LabelTexture(const TextLabel& label,
                                                               const CanvasDrawItem& item,
                                                               float pixelsPerUnit) {
    TextStyle style;
    style.fontSize = label.FontSize();
    // The alpha is the draw's, so that fades never lay the label out again.
    style.color = item.color.WithAlpha(1.0f);
    style.bold = label.Bold();
    style.richText = label.RichText();
    style.outlineColor = label.OutlineColor();
    style.outlineWidth = label.OutlineWidth();
    style.alignment = label.GetAlignment();

    std::unique_ptr<LabelEntry>& entry = labels_[&label];
    const float shownPixelsPerUnit = pixelsPerUnit;
    if (entry) {
        entry->stillPasses = entry->shownPixelsPerUnit == shownPixelsPerUnit ? entry->stillPasses + 1 : 0;
        entry->shownPixelsPerUnit = shownPixelsPerUnit;
    }
    if (entry && entry->stillPasses < RestingPasses) {
        pixelsPerUnit = PictureFits(entry->pixelsPerUnit, shownPixelsPerUnit) ? entry->pixelsPerUnit
                                                                              : 2.0f * shownPixelsPerUnit;
    }
    // Half a pixel of slack, so that text measured to exactly fit its rect is not wrapped by rounding.
    const float wrapWidth = item.rect.size.x * pixelsPerUnit + 0.5f;
    if (entry && entry->text == label.Text() && entry->style == style &&
        entry->pixelsPerUnit == pixelsPerUnit && entry->wrapWidth == wrapWidth &&
        entry->shrinksToFit == label.ShrinksToFit()) {
        entry->lastPass = pass_;
        return entry.get();
    }
    TextBitmap bitmap =
        text_->Render(label.Text(), style, pixelsPerUnit, label.ShrinksToFit() ? 0.0f : wrapWidth);
    ++stats_.labelsRasterised;
    if (label.ShrinksToFit() && !bitmap.Empty()) {
        // The outline may stand past the rect; the letters may not.
        const float lettersWidth = static_cast<float>(bitmap.width - 2 * bitmap.margin);
        const float room = wrapWidth * bitmap.pixelsPerUnit / pixelsPerUnit;
        if (lettersWidth > room) {
            TextStyle smaller = style;
            smaller.fontSize *= room / lettersWidth;
            bitmap = text_->Render(label.Text(), smaller, pixelsPerUnit, 0.0f);
            ++stats_.labelsRasterised;
        }
    }
    if (entry) {
        Release(*entry);
    } else {
        entry = std::make_unique<LabelEntry>();
    }
    entry->text = label.Text();
    entry->style = style;
    entry->pixelsPerUnit = pixelsPerUnit;
    entry->shownPixelsPerUnit = shownPixelsPerUnit;
    entry->wrapWidth = wrapWidth;
    entry->shrinksToFit = label.ShrinksToFit();
    entry->bitmapPixelsPerUnit = bitmap.pixelsPerUnit;
    entry->margin = bitmap.margin;
    entry->lastPass = pass_;
    entry->slot = atlas_.Allocate(bitmap.width, bitmap.height);
    if (!entry->slot) {
        return entry.get();
    }
    const GlyphAtlas::Slot& slot = *entry->slot;
    uint32_t& texture = pages_[slot.page];
    if (texture == 0) {
        // What the page holds outside its slots is never sampled, so it starts undefined.
        const auto [width, height] = atlas_.PageDimensions(slot.page);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, slot.width, slot.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return entry.get();
}

void CanvasRenderer::Release(LabelEntry& entry) {
    if (entry.slot && atlas_.Release(*entry.slot)) {
        glDeleteTextures(1, &pages_[entry.slot->page]);
        pages_.erase(entry.slot->page);
    }
    entry.slot.reset();
}

void CanvasRenderer::AddQuad(const CanvasDrawItem& item, const Rect& rect, const Vec4& shape,
                             const Vec4& style, const Color& color, uint32_t texture, const Vec2& uvMin,
                             const Vec2& uvMax) {
    if (batches_.empty() || batches_.back().scissor != scissor_ ||
        (texture != 0 && batches_.back().texture != 0 && batches_.back().texture != texture)) {
        batches_.push_back({texture, scissor_, static_cast<GLint>(vertices_.size()), 0});
    } else if (texture != 0) {
        batches_.back().texture = texture;
    }
    const Vec2 corners[4] = {rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}};
    const Vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    // Only radial fills read it; the angle runs clockwise from the top.
    Vec2 fillEnd{0.0f};
    if (style.y == FillMethodCode(FillMethod::Radial360)) {
        const float end = style.z * glm::two_pi<float>();
        fillEnd = {std::cos(end), -std::sin(end)};
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        const Vec3 position{item.localToWorld * Vec4{corners[corner], 0.0f, 1.0f}};
        vertices_.push_back({position, corners[corner], shape, style, color, uvs[corner], fillEnd});
    }
    batches_.back().count += 6;
    ++stats_.quads;
}

void CanvasRenderer::Flush(const Mat4& viewProjection, const RenderTarget& target, bool depthTest) {
    if (vertices_.empty()) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program_->Use();
    program_->Set("uViewProjection", viewProjection);
    program_->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    for (const Batch& batch : batches_) {
        glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture : white_);
        if (batch.scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.scissor->x, batch.scissor->y, batch.scissor->z, batch.scissor->w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++stats_.drawCalls;
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void CanvasRenderer::Prune() {
    spriteTextures_.Prune();
    stats_.spriteTextures = static_cast<int>(spriteTextures_.Count());
    // A label's place in the atlas goes with it, so that a page whose labels have all gone (the
    // interface and world texts of a level that was left) is freed.
    std::erase_if(labels_, [this](const auto& entry) {
        if (entry.second->lastPass + LabelPassesKept >= pass_) {
            return false;
        }
        Release(*entry.second);
        return true;
    });
    stats_.textPages = static_cast<int>(pages_.size());
}

}  // namespace engine::gfx
