// A canvas group sets the opacity and the input response of a whole branch of a canvas at once:
// window fades, hidden buttons. Groups combine down the hierarchy: alphas multiply, and a branch is
// interactable or blocks raycasts only if every group above it says so, up to and including the
// first group that ignores its parent groups. A disabled group takes no part.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup final : public Clonable<CanvasGroup> {
public:
    // What the groups at and above an object make of it.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    float Alpha() const { return alpha_; }
    // Kept within [0, 1], so that an overshooting ease cannot push it out.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocksRaycasts) { blocksRaycasts_ = blocksRaycasts; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignoreParentGroups) { ignoreParentGroups_ = ignoreParentGroups; }

    // The combined state of every group on the object and above it.
    static State Resolve(const SceneObject& object);
    // The state of an object given the state of its parent: how walks down a tree combine groups.
    static State Below(const State& parent, const SceneObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
