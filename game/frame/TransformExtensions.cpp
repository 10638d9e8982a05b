/*
 * Edits one axis of a transform by reading the whole vector, replacing one component and writing
 * the vector back. The child look-ups share one test, IsActiveChild, so the list, the count and
 * the indexed pick agree on which children count and in what order.
 */
#include "game/frame/TransformExtensions.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

// Works on a by-value copy, so the caller's vector is untouched; a paramType outside the three
// cases returns it unchanged.
engine::Vec3 WithComponent(engine::Vec3 vector, TransformExtensions::ParamType paramType, float value) {
    switch (paramType) {
        case TransformExtensions::ParamType::X:
            vector.x = value;
            break;
        case TransformExtensions::ParamType::Y:
            vector.y = value;
            break;
        case TransformExtensions::ParamType::Z:
            vector.z = value;
            break;
    }
    return vector;
}

// Asks for the child's own flag, so an inactive parent does not hide it from the look-ups.
bool IsActiveChild(const engine::Transform* child) {
    return child->GetSceneObject().ActiveSelf();
}

}  // namespace

void TransformExtensions::SetScale(engine::Transform& transform, ParamType paramType, float value) {
    transform.SetLocalScale(WithComponent(transform.LocalScale(), paramType, value));
}

void TransformExtensions::SetRotation(engine::Transform& transform, ParamType paramType, float value) {
    transform.SetEulerAngles(WithComponent(transform.EulerAngles(), paramType, value));
}

void TransformExtensions::SetLocalRotation(engine::Transform& transform, ParamType paramType, float value) {
    transform.SetLocalEulerAngles(WithComponent(transform.LocalEulerAngles(), paramType, value));
}

void TransformExtensions::MoveXToTarget(engine::Transform& transform, const engine::Transform& target,
                                        float moveSpeed) {
    // A negative step would walk away from the target forever; it means no movement.
    const float maxStep = std::max(0.0f, moveSpeed * transform.GetRuntime().GetTime().deltaTime);
    engine::Vec3 position = transform.Position();
    // With x at 2, a target at 10, speed 5 and a 0.1 s frame the step is 0.5 and x becomes 2.5;
    // from 9.8 it lands on 10.
    position.x = engine::MoveTowards(position.x, target.Position().x, maxStep);
    transform.SetPosition(position);
}

std::vector<engine::Transform*> TransformExtensions::GetActiveChilds(const engine::Transform& transform) {
    std::vector<engine::Transform*> active;
    // The result is a snapshot of non-owning pointers: a child switched off later stays in it.
    std::ranges::copy_if(transform.Children(), std::back_inserter(active), IsActiveChild);
    return active;
}

int TransformExtensions::GetActiveChildCount(const engine::Transform& transform) {
    return static_cast<int>(std::ranges::count_if(transform.Children(), IsActiveChild));
}

engine::Transform* TransformExtensions::GetActiveChild(const engine::Transform& transform, int index) {
    if (index < 0) {
        return nullptr;
    }
    for (engine::Transform* child : transform.Children()) {
        // The order of the two tests matters: index drops only for active children. With children
        // on, off, on and index 1, the first lowers it to 0, the second is skipped and the third
        // is returned.
        if (IsActiveChild(child) && index-- == 0) {
            return child;
        }
    }
    return nullptr;
}

engine::Transform* TransformExtensions::GetFirstActiveChild(const engine::Transform& transform) {
    return GetActiveChild(transform, 0);
}

}  // namespace game
