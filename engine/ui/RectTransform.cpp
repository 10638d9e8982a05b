/*
 * Works out where each interface element lies by walking up to its root canvas, or to the top of
 * the tree, and composing placements back down. Resolve drives that walk and PlaceUnder does the
 * arithmetic for one level; sizes, corners, hit tests and reparenting build on their result.
 * Nothing is cached, so a changed anchor or parent shows in the next query and each query pays for
 * the whole chain. Screen points go the opposite way, through the inverse matrix onto the
 * element's plane.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The point in the parent's space from which the anchored position is measured. The element's
// pivot chooses a spot between the anchors: in a parent spanning -100 to 100, anchors 0.25 and
// 0.75 with pivot 0 give -100 + 200 * 0.25 = -50.
Vec2 AnchorReference(const Rect& parentRect, const Vec2& anchorMin, const Vec2& anchorMax,
                     const Vec2& pivot) {
    return parentRect.min + parentRect.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

bool IsFinite(const Vec4& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

}  // namespace

std::optional<Vec2> ScreenPointOnPlane(const Mat4& localToWorld, const Vec2& screenPixels) {
    const float determinant = glm::determinant(localToWorld);
    // A scale of zero on some axis makes the determinant zero, and the inverse would then hold
    // infinities or NaN.
    if (determinant == 0.0f || !std::isfinite(determinant)) {
        return std::nullopt;
    }
    const Mat4 worldToLocal = glm::inverse(localToWorld);
    const Vec4 origin = worldToLocal * Vec4{screenPixels, 0.0f, 1.0f};
    // With w = 0 the translation drops out, leaving only the view direction in local space.
    const Vec4 direction = worldToLocal * Vec4{0.0f, 0.0f, 1.0f, 0.0f};
    if (!IsFinite(origin) || !IsFinite(direction) || std::abs(direction.z) < 1e-6f) {
        return std::nullopt;
    }
    // Slides along the view ray until z is 0, so rotated elements are hit where they appear.
    const float distance = -origin.z / direction.z;
    return Vec2{origin.x + direction.x * distance, origin.y + direction.y * distance};
}

// Solves OffsetMin and OffsetMax for the two stored fields, using the present pivot. Margins of 10
// (offsets 10 and -10) with pivot 0.5 give size delta -20 and anchored position 10 - 20 * 0.5 = 0.
void RectTransform::SetOffsets(const Vec2& offsetMin, const Vec2& offsetMax) {
    sizeDelta_ = offsetMax - offsetMin;
    anchoredPosition_ = offsetMin + sizeDelta_ * pivot_;
}

void RectTransform::SetSize(const Vec2& size) {
    // The anchors' share of the size is fixed, so the delta takes the whole difference: 180 wide
    // with delta -20 becomes 150 with delta -50.
    sizeDelta_ += size - Size();
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
}

RectTransform::Placement RectTransform::PlaceUnder(const Placement* parent) const {
    if (!parent) {
        // A root canvas is recognised only when no parent placement is passed, so a tree walk must
        // start it with null.
        if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
            const Vec2 size = canvas->Size();
            Placement root{{-pivot_ * size, size}, canvas->RootMatrix()};
            root.overlay = canvas->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
            return root;
        }
    }
    // Without a parent the rect is empty, so the anchors add nothing and the size delta is the
    // size.
    const Rect parentRect = parent ? parent->rect : Rect{};
    const Vec2 size = parentRect.size * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Vec2 position = AnchorReference(parentRect, anchorMin_, anchorMax_, pivot_) + anchoredPosition_;
    const Transform& transform = GetTransform();
    // Scale applies first, then rotation, then the move. Both turn about the pivot because it is
    // the origin of the element's own space.
    const Mat4 local = glm::translate(Mat4{1.0f}, Vec3{position, 0.0f}) *
                       glm::mat4_cast(transform.LocalRotation()) *
                       glm::scale(Mat4{1.0f}, transform.LocalScale());
    Placement placement{{-pivot_ * size, size}, parent ? parent->localToWorld * local : local};
    placement.overlay = parent && parent->overlay;
    return placement;
}

RectTransform::Placement RectTransform::Resolve() const {
    // The chain up to the root canvas (or the top of the tree), which places itself; every level
    // below it is placed once.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* node = this; node; node = node->ParentRect()) {
        chain.push_back(node);
        if (node->IsCanvasRoot()) {
            break;
        }
    }
    Placement placement = chain.back()->PlaceUnder(nullptr);
    // The last entry is already placed; for a chain of three this visits indices 1 and 0, ending
    // at this element.
    for (size_t i = chain.size() - 1; i-- > 0;) {
        placement = chain[i]->PlaceUnder(&placement);
    }
    return placement;
}

bool RectTransform::IsCanvasRoot() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

Vec2 RectTransform::LocalPosition() const {
    if (IsCanvasRoot()) {
        return Vec2{0.0f};
    }
    const RectTransform* parent = ParentRect();
    const Rect parentRect = parent ? parent->GetRect() : Rect{};
    return AnchorReference(parentRect, anchorMin_, anchorMax_, pivot_) + anchoredPosition_;
}

Vec3 RectTransform::TransformPoint(const Vec2& local) const {
    return Vec3{LocalToWorldMatrix() * Vec4{local, 0.0f, 1.0f}};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Placement placement = Resolve();
    const Rect& rect = placement.rect;
    const Vec2 corners[4] = {rect.min, {rect.min.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.min.y}};
    std::array<Vec3, 4> world;
    for (size_t i = 0; i < world.size(); ++i) {
        world[i] = Vec3{placement.localToWorld * Vec4{corners[i], 0.0f, 1.0f}};
    }
    return world;
}

std::optional<Vec2> RectTransform::ScreenPointToLocal(const Vec2& screenPixels) const {
    const Placement placement = Resolve();
    if (!placement.overlay) {
        return std::nullopt;
    }
    return ScreenPointOnPlane(placement.localToWorld, screenPixels);
}

bool RectTransform::ContainsScreenPoint(const Vec2& screenPixels) const {
    const Placement placement = Resolve();
    if (!placement.overlay) {
        return false;
    }
    const std::optional<Vec2> local = ScreenPointOnPlane(placement.localToWorld, screenPixels);
    return local && placement.rect.Contains(*local);
}

void RectTransform::SetParent(RectTransform* parent, bool keepScreenPlace) {
    // Must be read before the parent changes, since the result depends on the old chain.
    const Vec3 worldPivot = TransformPoint(Vec2{0.0f});
    GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, false);
    if (!keepScreenPlace) {
        return;
    }
    const Placement parentPlacement = parent ? parent->Resolve() : Placement{};
    // Under a parent with no usable inverse the element is still moved, but keeps its old anchored
    // position.
    const float determinant = glm::determinant(parentPlacement.localToWorld);
    if (determinant == 0.0f || !std::isfinite(determinant)) {
        return;
    }
    const Vec4 local = glm::inverse(parentPlacement.localToWorld) * Vec4{worldPivot, 1.0f};
    // Reverses the position formula of PlaceUnder, so the pivot lands on the saved world point.
    anchoredPosition_ = Vec2{local} - AnchorReference(parentPlacement.rect, anchorMin_, anchorMax_, pivot_);
}

}  // namespace engine
