// Single-axis edits of a transform's scale, rotation and position, and the active-children
// look-ups that the barbell and the character use to count and pick their plates.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Transform.h"

namespace game {

class TransformExtensions {
public:
    enum class ParamType : int32_t { X = 0, Y = 1, Z = 2 };

    TransformExtensions() = delete;

    // Sets one component of the local scale, keeping the other two.
    static void SetScale(engine::Transform& transform, ParamType paramType, float value);
    // Set one Euler angle in degrees of the world / local rotation, keeping the other two angles.
    static void SetRotation(engine::Transform& transform, ParamType paramType, float value);
    static void SetLocalRotation(engine::Transform& transform, ParamType paramType, float value);

    // Moves the world position along X towards the target's X by at most moveSpeed x the frame's
    // time step, without overshooting; Y and Z stay.
    static void MoveXToTarget(engine::Transform& transform, const engine::Transform& target, float moveSpeed);

    // The direct children whose own active flag is set, in child order.
    static std::vector<engine::Transform*> GetActiveChilds(const engine::Transform& transform);
    static int GetActiveChildCount(const engine::Transform& transform);
    // The active child at `index` among the active children; null when there is no such child.
    static engine::Transform* GetActiveChild(const engine::Transform& transform, int index);
    static engine::Transform* GetFirstActiveChild(const engine::Transform& transform);
};

}  // namespace game
