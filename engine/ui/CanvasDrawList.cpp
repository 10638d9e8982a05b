#include "engine/ui/CanvasDrawList.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {
namespace {

// Position of an object in the whole hierarchy: its scene, then the sibling index at every level.
std::vector<int> HierarchyKey(const SceneObject& object) {
    // Indices are gathered from the object upwards and then reversed, so that comparing keys
    // compares the scene first. The second child of the first root in scene 2 collects 1, 0, 2 and
    // ends as {2, 0, 1}. A parent's key is a prefix of its child's, so the parent sorts first.
    std::vector<int> key;
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        key.push_back(node->SiblingIndex());
    }
    SceneManager& scenes = object.GetRuntime().Scenes();
    // An object whose scene is not in the list keeps this rank and sorts after the listed ones.
    int sceneRank = scenes.SceneCount();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        if (&scenes.GetSceneAt(i) == &object.GetScene()) {
            sceneRank = i;
        }
    }
    key.push_back(sceneRank);
    std::reverse(key.begin(), key.end());
    return key;
}

// A canvas that is switched off hides every canvas inside it, sorted apart or not.
bool HiddenByCanvasAbove(const Canvas& canvas) {
    for (const Transform* node = canvas.GetTransform().Parent(); node; node = node->Parent()) {
        if (const Canvas* above = node->GetSceneObject().GetComponent<Canvas>(); above && !above->Enabled()) {
            return true;
        }
    }
    return false;
}

// The upright box around the four transformed corners. For a rotated rect it is larger than the
// rect itself: a unit square turned by 45 degrees gets a box about 1.41 wide.
Rect ScreenBox(const RectTransform::Placement& placement) {
    const Rect& rect = placement.rect;
    const Vec2 corners[4] = {rect.min, {rect.min.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.min.y}};
    Vec2 min{std::numeric_limits<float>::infinity()};
    Vec2 max{-std::numeric_limits<float>::infinity()};
    for (const Vec2& corner : corners) {
        const Vec2 world{placement.localToWorld * Vec4{corner, 0.0f, 1.0f}};
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return {min, max - min};
}

// Boxes that don't meet give an empty size, not a negative one: 0 to 10 against 20 to 30 gives a
// width of 10 - 20, raised to 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    const Vec2 max = glm::min(a.Max(), b.Max());
    return {min, glm::max(max - min, Vec2{0.0f})};
}

class Collector {
public:
    Collector(std::vector<CanvasDrawItem>& items, const Canvas& batch) : items_(items), batch_(batch) {}

    void Walk(const SceneObject& object, const RectTransform::Placement* placement,
              const CanvasGroup::State& groups, std::optional<Rect> clip, bool batchRoot) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && !batchRoot) {
            if (!canvas->Enabled() || canvas->OverrideSorting()) {
                return;  // hidden, or drawn in a batch of its own
            }
        }
        if (placement && placement->overlay) {
            if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
                clip = clip ? Intersect(*clip, ScreenBox(*placement)) : ScreenBox(*placement);
            }
        }
        if (placement) {
            for (const auto& component : object.Components()) {
                Graphic* graphic = Graphic::Of(component.get());
                if (graphic && graphic->IsLive()) {
                    Add(*graphic, *placement, groups, clip);
                }
            }
        }
        for (const Transform* child : object.GetTransform().Children()) {
            const SceneObject& childObject = child->GetSceneObject();
            const RectTransform* childRect = childObject.GetComponent<RectTransform>();
            std::optional<RectTransform::Placement> childPlacement;
            if (childRect) {
                childPlacement = childRect->PlaceUnder(placement);
            }
            Walk(childObject, childPlacement ? &*childPlacement : nullptr,
                 CanvasGroup::Below(groups, childObject), clip, false);
        }
    }

private:
    void Add(Graphic& graphic, const RectTransform::Placement& placement, const CanvasGroup::State& groups,
             const std::optional<Rect>& clip) {
        CanvasDrawItem item;
        item.graphic = &graphic;
        item.canvas = &batch_;
        item.rect = placement.rect;
        item.localToWorld = placement.localToWorld;
        item.color = graphic.DrawColor(groups.alpha);
        item.clip = clip;
        item.takesPointer = placement.overlay && graphic.RaycastTarget() && groups.blocksRaycasts;
        items_.push_back(item);
    }

    std::vector<CanvasDrawItem>& items_;
    const Canvas& batch_;
};

}  // namespace

CanvasDrawList CanvasDrawList::Collect(const Runtime& runtime) {
    struct Batch {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Batch> batches;
    for (Canvas* canvas : Canvas::LiveCanvases(runtime)) {
        if (canvas->IsSortingCanvas() && !HiddenByCanvasAbove(*canvas) &&
            canvas->GetComponent<RectTransform>()) {
            batches.push_back({canvas, HierarchyKey(canvas->GetSceneObject())});
        }
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        const Canvas& left = *a.canvas;
        const Canvas& right = *b.canvas;
        if (left.SortOrder() != right.SortOrder()) {
            return left.SortOrder() < right.SortOrder();
        }
        return a.key < b.key;
    });

    CanvasDrawList list;
    list.sprites_ = &runtime.Sprites();
    for (const Batch& batch : batches) {
        const SceneObject& object = batch.canvas->GetSceneObject();
        const RectTransform::Placement placement = object.GetComponent<RectTransform>()->Resolve();
        Collector(list.items_, *batch.canvas)
            .Walk(object, &placement, CanvasGroup::Resolve(object), std::nullopt, true);
    }
    return list;
}

Graphic* CanvasDrawList::Raycast(const Vec2& screenPixels) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (Hits(*it, screenPixels)) {
            return it->graphic;
        }
    }
    return nullptr;
}

bool CanvasDrawList::Hits(const CanvasDrawItem& item, const Vec2& screenPixels) const {
    // The clip is tested in screen pixels, the rect further down in the graphic's own space.
    if (!item.takesPointer || (item.clip && !item.clip->Contains(screenPixels))) {
        return false;
    }
    // No point on the plane counts as a miss.
    const std::optional<Vec2> local = ScreenPointOnPlane(item.localToWorld, screenPixels);
    return local && item.rect.Contains(*local);
}

}  // namespace engine
