/*
 * Sizes the children, then stacks them downwards from a start that the alignment picks, and
 * returns the height they need with the padding.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

float VerticalLayoutGroup::Arrange(const Rect& inner, const std::vector<RectTransform*>& children) {
    std::vector<Vec2> sizes;
    float total = 0.0f;
    for (const RectTransform* child : children) {
        Vec2 size = child->Size();
        if (controlChildWidth_) {
            size.x = inner.size.x;
        }
        total += size.y;
        sizes.push_back(size);
    }
    if (!children.empty()) {
        total += spacing_ * static_cast<float>(children.size() - 1);
    }
    const Vec2 align = AlignmentFactors(ChildAlignment());
    // align.y shares out the free height: with 100 available and a total of 60, a factor of 1
    // starts at the top edge, 0.5 starts 20 below it and 0 starts 40 below.
    float top = inner.Max().y - (inner.size.y - total) * (1.0f - align.y);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2& size = sizes[i];
        const float x = inner.min.x + (inner.size.x - size.x) * align.x;
        Place(*children[i], {{x, top - size.y}, size});
        top -= size.y + spacing_;
    }
    return total + GetPadding().top + GetPadding().bottom;
}

}  // namespace engine
