// The place and size of an interface element inside its parent's rect: anchors (fractions of the
// parent rect that the element's corners follow), a pivot (the fraction of its own rect that sits
// at its anchored position), the anchored position and a size delta (the size beyond the distance
// between the anchors). It lives beside the object's Transform, which still gives the element its
// local rotation and scale; the Transform's local position is not used by interface objects.
//
// Units are canvas units; for an overlay canvas the world space of an element is the screen, in
// pixels with the origin bottom-left and y up. The root of a canvas takes its rect from the canvas.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform final : public Clonable<RectTransform> {
public:
    // The element's rect in its own space and the map from that space to the world.
    struct Placement {
        Rect rect;
        Mat4 localToWorld{1.0f};
        // On an overlay canvas, where the world is the screen.
        bool overlay = false;
    };

    const Vec2& AnchorMin() const { return anchorMin_; }
    const Vec2& AnchorMax() const { return anchorMax_; }
    const Vec2& Pivot() const { return pivot_; }
    const Vec2& AnchoredPosition() const { return anchoredPosition_; }
    const Vec2& SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vec2& anchor) { anchorMin_ = anchor; }
    void SetAnchorMax(const Vec2& anchor) { anchorMax_ = anchor; }
    void SetAnchors(const Vec2& min, const Vec2& max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(const Vec2& pivot) { pivot_ = pivot; }
    void SetAnchoredPosition(const Vec2& position) { anchoredPosition_ = position; }
    void SetSizeDelta(const Vec2& sizeDelta) { sizeDelta_ = sizeDelta; }

    // Edges relative to the anchors: the lower-left corner from the lower-left anchor, the
    // upper-right corner from the upper-right anchor. Setting both places a stretched element
    // with margins.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2{1.0f} - pivot_); }
    void SetOffsets(const Vec2& offsetMin, const Vec2& offsetMax);

    // The size the element has with its present anchors and parent.
    Vec2 Size() const { return Resolve().rect.size; }
    // Changes the size delta so that the element has this size with its present anchors.
    void SetSize(const Vec2& size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    // The rect in the element's own space, where the pivot is the origin.
    Rect GetRect() const { return Resolve().rect; }
    // Where the pivot sits in the parent's space (relative to the parent's pivot).
    Vec2 LocalPosition() const;
    Placement Resolve() const;
    Mat4 LocalToWorldMatrix() const { return Resolve().localToWorld; }
    Vec3 TransformPoint(const Vec2& local) const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> WorldCorners() const;

    // The point of the element's own space that shows at these screen pixels; nullopt when the
    // element is seen edge-on or is not on an overlay canvas.
    std::optional<Vec2> ScreenPointToLocal(const Vec2& screenPixels) const;
    bool ContainsScreenPoint(const Vec2& screenPixels) const;

    // The parent's rect transform, or null at the root of an interface tree.
    RectTransform* ParentRect() const;
    // Moves the element under a new parent. With keepScreenPlace the anchored position changes so
    // that the pivot stays where it is in the world; rotation and scale stay as they are locally.
    void SetParent(RectTransform* parent, bool keepScreenPlace);

    // The placement of a child given its parent's; the building block of Resolve, used by walks
    // over whole trees so that each level is computed once.
    Placement PlaceUnder(const Placement* parent) const;

private:
    bool IsCanvasRoot() const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0.0f};
    Vec2 sizeDelta_{100.0f};
};

// The world point that a screen point hits on the plane z = 0 of a space, through an orthographic
// view along +z; nullopt when that plane is seen edge-on.
std::optional<Vec2> ScreenPointOnPlane(const Mat4& localToWorld, const Vec2& screenPixels);

}  // namespace engine
