// Edits that reach a scene object and all of its descendants.
#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    static void SetLayerRecursively(engine::SceneObject& object, int layer);
    // Sets the trigger flag of the box, sphere and capsule colliders; other collider kinds keep theirs.
    static void SetTriggerCollidersRecursively(engine::SceneObject& object, bool isTrigger);
    // A copy of the object under the same parent with the same local position, rotation and scale.
    static engine::SceneObject& Clone(engine::SceneObject& object);
};

}  // namespace game
