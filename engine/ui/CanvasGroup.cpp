#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The groups on one object alone, and whether any of them cuts off the groups above.
CanvasGroup::State OwnGroups(const SceneObject& object, bool& ignoresParents) {
    CanvasGroup::State state;
    ignoresParents = false;
    for (const auto& component : object.Components()) {
        const CanvasGroup* group = SceneObject::As<CanvasGroup>(component.get());
        if (!group || !group->Enabled() || group->IsBeingDestroyed()) {
            continue;
        }
        state.alpha *= group->Alpha();
        state.interactable = state.interactable && group->Interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        ignoresParents = ignoresParents || group->IgnoreParentGroups();
    }
    return state;
}

CanvasGroup::State Combine(const CanvasGroup::State& a, const CanvasGroup::State& b) {
    return {a.alpha * b.alpha, a.interactable && b.interactable, a.blocksRaycasts && b.blocksRaycasts};
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    if (!std::isnan(alpha)) {
        alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    }
}

CanvasGroup::State CanvasGroup::Resolve(const SceneObject& object) {
    State state;
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        bool ignoresParents = false;
        state = Combine(state, OwnGroups(node->GetSceneObject(), ignoresParents));
        // The break follows the combining, so the groups on the object that cuts off its parents
        // still count.
        if (ignoresParents) {
            break;
        }
    }
    return state;
}

CanvasGroup::State CanvasGroup::Below(const State& parent, const SceneObject& object) {
    bool ignoresParents = false;
    const State own = OwnGroups(object, ignoresParents);
    return ignoresParents ? own : Combine(parent, own);
}

}  // namespace engine
