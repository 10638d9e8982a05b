#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/CloneContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool Invertible(const Mat4& matrix) {
    const float determinant = glm::determinant(matrix);
    return determinant != 0.0f && std::isfinite(determinant);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    return viewport_ ? viewport_.Get() : GetComponent<RectTransform>();
}

Vec2 ScrollRect::NormalizedPosition() const {
    Rect content;
    Rect view;
    if (!Bounds(content, view)) {
        return Vec2{0.0f};
    }
    Vec2 position{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.size[axis] - view.size[axis];
        // Content 1000 high in a view of 400 hides 600; with lower edges at -500 and -200 the
        // position is 300 / 600 = 0.5. An axis with nothing hidden keeps 0, which also avoids
        // dividing by zero.
        if (hidden > 0.0f) {
            position[axis] = (view.min[axis] - content.min[axis]) / hidden;
        }
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(const Vec2& position) {
    // The axes are applied one after the other, so listeners can be called twice, the first time
    // with only x changed.
    SetAxisPosition(0, position.x);
    SetAxisPosition(1, position.y);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    RectTransform* content = content_.Get();
    const RectTransform* space = content ? content->ParentRect() : nullptr;
    // Measured in the parent's space, which stays still while the content moves. Starting from the
    // press position includes the movement made before the drag was recognised.
    const std::optional<Vec2> start = space ? space->ScreenPointToLocal(event.pressPosition) : std::nullopt;
    if (!IsLive() || !start) {
        return;
    }
    dragging_ = true;
    pointerStart_ = *start;
    contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    RectTransform* content = content_.Get();
    const RectTransform* space = content ? content->ParentRect() : nullptr;
    if (!dragging_ || !space) {
        return;
    }
    const std::optional<Vec2> now = space->ScreenPointToLocal(event.position);
    if (!now) {
        return;
    }
    const Vec2 before = NormalizedPosition();
    Vec2 position = content->AnchoredPosition();
    // Computed from the start of the drag, not added up from deltas, so rounding does not
    // accumulate. After a pull past an edge the content moves back only once the pointer has made
    // up the overshoot.
    const Vec2 moved = contentStart_ + (*now - pointerStart_);
    if (horizontal_) {
        position.x = moved.x;
    }
    if (vertical_) {
        position.y = moved.y;
    }
    content->SetAnchoredPosition(position);
    // Comes before Notify so that listeners get the corrected position.
    KeepInBounds();
    Notify(before);
}

void ScrollRect::RemapReferences(const CloneContext& context) {
    context.Remap(content_);
    context.Remap(viewport_);
}

// On false the output rects are left unset and must not be used. Rotated content is represented by
// the box around its four corners.
bool ScrollRect::Bounds(Rect& content, Rect& view) const {
    const RectTransform* contentRect = content_.Get();
    const RectTransform* viewport = Viewport();
    if (!contentRect || !viewport) {
        return false;
    }
    const RectTransform::Placement viewPlacement = viewport->Resolve();
    if (!Invertible(viewPlacement.localToWorld)) {
        return false;
    }
    const Mat4 worldToView = glm::inverse(viewPlacement.localToWorld);
    Vec2 min{std::numeric_limits<float>::infinity()};
    Vec2 max{-std::numeric_limits<float>::infinity()};
    for (const Vec3& corner : contentRect->WorldCorners()) {
        const Vec2 local{worldToView * Vec4{corner, 1.0f}};
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    content = {min, max - min};
    view = viewPlacement.rect;
    return true;
}

void ScrollRect::MoveContent(const Vec2& viewOffset) {
    RectTransform* content = content_.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) {
        return;
    }
    // The offset is a vector in the viewport's space; the anchored position lives in the content's
    // parent's space.
    const Vec4 world = viewport->LocalToWorldMatrix() * Vec4{viewOffset, 0.0f, 0.0f};
    const RectTransform* parent = content->ParentRect();
    const Mat4 parentToWorld = parent ? parent->LocalToWorldMatrix() : Mat4{1.0f};
    if (!Invertible(parentToWorld)) {
        return;
    }
    const Vec2 local{glm::inverse(parentToWorld) * world};
    content->SetAnchoredPosition(content->AnchoredPosition() + local);
}

void ScrollRect::KeepInBounds() {
    Rect content;
    Rect view;
    if (!Bounds(content, view)) {
        return;
    }
    const RectTransform* contentRect = content_.Get();
    Vec2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        float min = content.min[axis];
        float max = content.Max()[axis];
        // Content smaller than the view stays where its pivot puts it inside the view.
        if (const float excess = view.size[axis] - content.size[axis]; excess > 0.0f) {
            const float pivot = contentRect->Pivot()[axis];
            min -= excess * pivot;
            max += excess * (1.0f - pivot);
        }
        // The box is at least as large as the view, so a gap can open on one side only. A lower
        // edge at -150 in a view starting at -200 gives an offset of -50.
        if (min > view.min[axis]) {
            offset[axis] = view.min[axis] - min;
        } else if (max < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - max;
        }
    }
    if (offset != Vec2{0.0f}) {
        MoveContent(offset);
    }
}

void ScrollRect::SetAxisPosition(int axis, float position) {
    Rect content;
    Rect view;
    // NaN would pass through the clamp below and end up in the anchored position.
    if (std::isnan(position) || !Bounds(content, view)) {
        return;
    }
    const float hidden = content.size[axis] - view.size[axis];
    if (hidden <= 0.0f) {
        return;
    }
    const Vec2 before = NormalizedPosition();
    Vec2 offset{0.0f};
    // The wanted lower edge minus the present one. For position 1 with 600 hidden, view edge -200
    // and content edge -500, that is -800 + 500 = -300.
    offset[axis] = view.min[axis] - std::clamp(position, 0.0f, 1.0f) * hidden - content.min[axis];
    MoveContent(offset);
    Notify(before);
}

void ScrollRect::Notify(const Vec2& before) {
    const Vec2 after = NormalizedPosition();
    if (after != before) {
        changed_.Invoke(after);
    }
}

}  // namespace engine
