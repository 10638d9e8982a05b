// Stacks the active children from the top down, with spacing between them; each keeps its height,
// and takes the padded width when the group controls widths.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public Clonable<VerticalLayoutGroup, LayoutGroup> {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ControlChildWidth() const { return controlChildWidth_; }
    void SetControlChildWidth(bool control) { controlChildWidth_ = control; }

protected:
    float Arrange(const Rect& inner, const std::vector<RectTransform*>& children) override;

private:
    float spacing_ = 0.0f;
    bool controlChildWidth_ = false;
};

}  // namespace engine
