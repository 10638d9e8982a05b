// A scroll view: its content rect moves inside a viewport (its own rect unless another is given)
// when dragged, vertically and/or horizontally, and never further than the content's edges allow.
// The normalized position runs from 0 (content's lower or left edge in view) to 1 (upper or right).
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Clonable<ScrollRect>, public DragHandler {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }

    // On an axis where the content fits in the viewport the position reads 0 and setting it does
    // nothing. Values set are kept within [0, 1].
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vec2& position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetAxisPosition(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetAxisPosition(1, position); }

    int AddValueChangedListener(std::function<void(const Vec2&)> listener) {
        return changed_.Add(std::move(listener));
    }
    bool RemoveValueChangedListener(int id) { return changed_.Remove(id); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { dragging_ = false; }

    void RemapReferences(const CloneContext& context) override;

private:
    // The content's and the viewport's rects, both in the viewport's space.
    bool Bounds(Rect& content, Rect& view) const;
    // Moves the content by an offset given in the viewport's space.
    void MoveContent(const Vec2& viewOffset);
    void KeepInBounds();
    void SetAxisPosition(int axis, float position);
    void Notify(const Vec2& before);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool dragging_ = false;
    Vec2 contentStart_{0.0f};
    Vec2 pointerStart_{0.0f};
    ListenerList<const Vec2&> changed_;
};

}  // namespace engine
