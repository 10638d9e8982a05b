#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {
    transform_.object_ = this;
}

SceneObject::~SceneObject() = default;

Runtime& SceneObject::GetRuntime() const {
    return scene_->GetRuntime();
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = scene_->manager_.NewObject(*scene_, std::move(name));
    // The new object is in no root list yet, so the detach inside SetParent finds nothing to
    // remove.
    child.GetTransform().SetParent(&transform_, false);
    return child;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

void SceneObject::UpdateActiveInHierarchy() {
    const Transform* parent = transform_.Parent();
    const bool active = activeSelf_ && (!parent || parent->GetSceneObject().activeInHierarchy_);
    // An unchanged result ends the walk, since nothing below can change either: with B switched
    // off under A, toggling A stops at B and leaves B's children alone.
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    GetRuntime().RequestLifecycle(*this);
    for (Transform* child : transform_.Children()) {
        child->GetSceneObject().UpdateActiveInHierarchy();
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
    GetRuntime().RequestLifecycle(*this);
}

void SceneObject::RefreshLifecycle() {
    lifecyclePending_ = false;
    // Components added by a lifecycle hook are handled by the loop as it reaches them.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.destroyed_) {
            continue;
        }
        // Nothing wakes on an object that is about to go.
        if (activeInHierarchy_ && !component.awake_ && !markedForDestroy_) {
            component.awake_ = true;
            component.HandleAwake();
            // Awake may have deactivated the object or disabled the component.
        }
        const bool shouldBeLive =
            activeInHierarchy_ && component.enabled_ && component.awake_ && !component.destroyed_;
        if (shouldBeLive && !component.live_) {
            component.live_ = true;
            component.HandleEnable();
        } else if (!shouldBeLive && component.live_) {
            component.live_ = false;
            component.HandleDisable();
        }
    }
}

void SceneObject::RefreshLifecycleRecursively() {
    RefreshLifecycle();
    // Copied because hooks run during the loop and may change the child list.
    for (Transform* child : std::vector<Transform*>(transform_.Children())) {
        child->GetSceneObject().RefreshLifecycleRecursively();
    }
}

void SceneObject::SetSceneRecursively(Scene& scene) {
    scene_ = &scene;
    for (Transform* child : transform_.Children()) {
        child->GetSceneObject().SetSceneRecursively(scene);
    }
}

void SceneObject::DestroyComponent(Component& component) {
    if (component.destroyed_) {
        return;
    }
    // A live component is disabled before it is destroyed, and one that never woke gets no destroy
    // hook.
    if (component.live_) {
        component.live_ = false;
        component.HandleDisable();
    }
    component.destroyed_ = true;
    if (component.awake_) {
        component.HandleDestroy();
    }
}

}  // namespace engine
