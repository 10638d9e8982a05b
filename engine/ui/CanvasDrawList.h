// The interface as it stands: every graphic that is drawn, back to front, with its rect, its
// placement, its draw colour and its clip. Canvases come in sort order, then in hierarchy order
// (the loaded scenes in order, the keep-alive scene last); inside a canvas, graphics come in
// depth-first child order, so later ones are drawn over earlier ones. The renderer draws these
// items, and the event system hit-tests them from the front, so what is hit is what is seen on top.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class Runtime;
class SpriteRegistry;

struct CanvasDrawItem {
    Graphic* graphic = nullptr;
    // The canvas whose batch draws it: a root canvas or a nested one that overrides sorting.
    const Canvas* canvas = nullptr;
    // In the graphic's own space, and the map from it to the world (screen pixels on an overlay
    // canvas).
    Rect rect;
    Mat4 localToWorld{1.0f};
    Color color;
    // The screen box that masks above it leave visible; overlay canvases only.
    std::optional<Rect> clip;
    // A raycast target on an overlay canvas, under canvas groups that block raycasts.
    bool takesPointer = false;
};

class CanvasDrawList {
public:
    static CanvasDrawList Collect(const Runtime& runtime);

    const std::vector<CanvasDrawItem>& Items() const { return items_; }
    // The pictures of the runtime the list was collected from, for images that name a sprite.
    const SpriteRegistry* Sprites() const { return sprites_; }
    // The top-most graphic that takes a pointer at a screen point, or null.
    Graphic* Raycast(const Vec2& screenPixels) const;

private:
    bool Hits(const CanvasDrawItem& item, const Vec2& screenPixels) const;

    std::vector<CanvasDrawItem> items_;
    const SpriteRegistry* sprites_ = nullptr;
};

}  // namespace engine
