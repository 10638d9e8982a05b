// A component is a piece of a scene object: its transform, a renderer, a collider, a behaviour.
// The scene object drives every component through the same engine-side lifecycle; engine
// components (colliders, renderers) hook it to join their systems, behaviours turn it into the
// game-facing callbacks.
#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Runtime;
class CloneContext;

class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& GetSceneObject() const { return *object_; }
    Transform& GetTransform() const;
    Runtime& GetRuntime() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsLive() const { return live_; }
    bool IsBeingDestroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;

    // A fresh copy for a cloned object (not yet attached), or null when this kind of component
    // cannot be cloned. Derive through Clonable<> to get the usual copy.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    // Called on a copy once the whole cloned tree exists: point refs into the source tree at the
    // matching objects of the copy.
    virtual void RemapReferences(const CloneContext& /*context*/) {}

protected:
    Component() = default;
    // Copies the settings (the enabled flag), never the lifecycle state or the owner.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

    // Once, the first time the object is active in the hierarchy (even if this one is disabled).
    virtual void HandleAwake() {}
    // Each time the component becomes live / stops being live.
    virtual void HandleEnable() {}
    virtual void HandleDisable() {}
    // Once, before the component goes away, if it was ever awake.
    virtual void HandleDestroy() {}

private:
    friend class SceneObject;
    friend class Runtime;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool destroyed_ = false;
};

// Gives a component the plain copy as its clone: Derived's copy constructor.
template <class Derived, class Base = Component>
class Clonable : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
