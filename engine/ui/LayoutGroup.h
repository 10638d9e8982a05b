// Base of the layout groups: they place the active children of their object, in child order,
// inside their rect less the padding. A laid-out child is anchored to the group's upper-left
// corner and keeps its size unless the group sets it; its scale and rotation are not counted.
// Layout runs when the group is enabled, in every late update and whenever Apply is called, so a
// change made during a frame is laid out before that frame is drawn.
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Behaviour {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) { padding_ = padding; }
    // Where the children sit as a block when they do not fill the padded rect.
    Alignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(Alignment alignment) { childAlignment_ = alignment; }
    // Makes the group's own height fit its children and padding (a scroll view's content).
    bool FitHeightToContent() const { return fitHeight_; }
    void SetFitHeightToContent(bool fit) { fitHeight_ = fit; }

    // Lays out the children now; groups on the children are laid out first, as their size may
    // depend on it.
    void Apply();

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

    // Places the children inside `inner`, the padded rect in the group's own space; returns the
    // height that the children and the padding need.
    virtual float Arrange(const Rect& inner, const std::vector<RectTransform*>& children) = 0;

    // Puts a child at a box of the group's own space.
    void Place(RectTransform& child, const Rect& box) const;

private:
    Rect Inner() const;

    Padding padding_;
    Alignment childAlignment_ = Alignment::UpperLeft;
    bool fitHeight_ = false;
};

}  // namespace engine
