/*
 * Applies a layer or a trigger flag to an object first and then, depth first, to its transform
 * children; an object without children ends the recursion. Cloning is passed on to the runtime
 * that the object belongs to.
 */
#include "game/frame/SceneObjectExtensions.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Runtime.h"

namespace game {
namespace {

// An object may carry several colliders of one type, so each is set; with none the loop does
// nothing.
template <class ColliderType>
void SetTriggerOf(const engine::SceneObject& object, bool isTrigger) {
    for (ColliderType* collider : object.GetComponents<ColliderType>()) {
        collider->SetTrigger(isTrigger);
    }
}

}  // namespace

void SceneObjectExtensions::SetLayerRecursively(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.GetTransform().Children()) {
        SetLayerRecursively(child->GetSceneObject(), layer);
    }
}

void SceneObjectExtensions::SetTriggerCollidersRecursively(engine::SceneObject& object, bool isTrigger) {
    SetTriggerOf<engine::BoxCollider>(object, isTrigger);
    SetTriggerOf<engine::SphereCollider>(object, isTrigger);
    SetTriggerOf<engine::CapsuleCollider>(object, isTrigger);
    for (engine::Transform* child : object.GetTransform().Children()) {
        SetTriggerCollidersRecursively(child->GetSceneObject(), isTrigger);
    }
}

// The caller gets a reference to the copy, not an owning pointer.
engine::SceneObject& SceneObjectExtensions::Clone(engine::SceneObject& object) {
    return object.GetRuntime().Clone(object);
}

}  // namespace game
