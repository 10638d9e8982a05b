// A scene object: a named node of a scene with a transform, a tag, a physics layer, an active
// flag and a list of components. Scene objects are created through a Scene or a parent object and
// destroyed through the Runtime, at the end of the frame; refs to them then read empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class Runtime;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }
    Runtime& GetRuntime() const;
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

    // A new child object in this object's scene.
    SceneObject& CreateChild(std::string name);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The component as a T, or null. A final T is told by its exact type, which is one comparison
    // where a cast searches the class tree: the interface walks ask this of every object every
    // frame.
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T>) {
            return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = As<T>(component.get()); found && !component->IsBeingDestroyed()) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    // This object first, then its descendants depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const Transform* child : transform_.Children()) {
            if (T* found = child->GetSceneObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* node = &transform_; node; node = node->Parent()) {
            if (T* found = node->GetSceneObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Runtime;
    friend class Component;
    friend class Transform;

    SceneObject(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    // Brings every component's lifecycle in line with the active state; deferred while the
    // runtime builds a tree, so that a whole template is complete before anything in it wakes.
    void RefreshLifecycle();
    void RefreshLifecycleRecursively();
    void UpdateActiveInHierarchy();
    void SetSceneRecursively(Scene& scene);
    void DestroyComponent(Component& component);

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* match = As<T>(component.get()); match && !component->IsBeingDestroyed()) {
                found.push_back(match);
            }
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        AppendComponents(found);
        for (const Transform* child : transform_.Children()) {
            child->GetSceneObject().CollectInChildren(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool markedForDestroy_ = false;
    bool lifecyclePending_ = false;
    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
