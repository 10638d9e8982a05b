/*
 * Drives layout for the concrete groups: Apply gathers the children and calls the subclass's
 * Arrange, which positions each through Place. Sizes flow both ways, widths down to nested groups
 * and fitted heights back up, so Apply may arrange more than once.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Apply() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) {
        return;
    }
    std::vector<RectTransform*> children;
    for (const Transform* child : GetTransform().Children()) {
        const SceneObject& object = child->GetSceneObject();
        if (RectTransform* rect = object.GetComponent<RectTransform>(); rect && object.ActiveSelf()) {
            children.push_back(rect);
        }
    }
    // Children first learn their width from this group, then lay out their own children (which
    // may change their height), and are placed again with their final sizes.
    for (int pass = 0; pass < 2; ++pass) {
        const float needed = Arrange(Inner(), children);
        // A new height moves the rect's edges, so the boxes just computed no longer fit and are
        // computed again.
        if (fitHeight_ && needed != self->Size().y) {
            self->SetHeight(needed);
            Arrange(Inner(), children);
        }
        if (pass == 0) {
            bool nested = false;
            for (RectTransform* child : children) {
                if (auto* group = child->GetComponent<LayoutGroup>(); group && group->Enabled()) {
                    group->Apply();
                    nested = true;
                }
            }
            // Without an enabled nested group no child resized itself, so the second pass is
            // skipped.
            if (!nested) {
                break;
            }
        }
    }
}

void LayoutGroup::Place(RectTransform& child, const Rect& box) const {
    // Needs a RectTransform on this object, which Apply checks before arranging.
    const Rect parent = GetComponent<RectTransform>()->GetRect();
    const Vec2 corner{0.0f, 1.0f};
    child.SetAnchors(corner, corner);
    child.SetSizeDelta(box.size);
    const Vec2 anchor = parent.min + parent.size * corner;
    // Measured from the parent's upper-left corner to the child's pivot. With that corner at
    // (-100, 50), a box at (-90, 10) of size (40, 30) and a centred pivot give (30, -25).
    child.SetAnchoredPosition(box.min + box.size * child.Pivot() - anchor);
}

Rect LayoutGroup::Inner() const {
    const Rect rect = GetComponent<RectTransform>()->GetRect();
    const Vec2 min{rect.min.x + padding_.left, rect.min.y + padding_.bottom};
    const Vec2 size{rect.size.x - padding_.left - padding_.right,
                    rect.size.y - padding_.top - padding_.bottom};
    return {min, size};
}

}  // namespace engine
