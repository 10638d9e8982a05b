#include "engine/scene/Transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) {
        return;
    }
    assert(!(parent && parent->IsChildOf(*this)) && "a transform cannot become its own descendant");
    // Read before the parent changes, since afterwards these would give the pose under the new
    // parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();

    SceneObject& object = GetSceneObject();
    // Has to precede the scene change: a root is removed from the list of the scene it still
    // points to.
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        if (&parent->GetSceneObject().GetScene() != &object.GetScene()) {
            object.SetSceneRecursively(parent->GetSceneObject().GetScene());
        }
    } else {
        object.GetScene().AddRoot(object);
    }
    if (keepWorldPose) {
        const Quat parentRotation = parent ? parent->Rotation() : IdentityRotation;
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1.0f};
        localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = glm::inverse(parentRotation) * worldRotation;
        // Under a parent of scale 2, a world scale of 6 becomes a local scale of 3.
        localScale_ = worldScale / parentScale;
    }
    ++localVersion_;
    MarkDirty();
    // Comes after the relinking because it reads the new parent's active state.
    object.UpdateActiveInHierarchy();
}

void Transform::DetachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else {
        GetSceneObject().GetScene().RemoveRoot(GetSceneObject());
    }
}

int Transform::SiblingIndex() const {
    if (!parent_) {
        const auto& roots = GetSceneObject().GetScene().RootObjects();
        return static_cast<int>(std::ranges::find(roots, &GetSceneObject()) - roots.begin());
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        return;  // root order is the scene's creation order
    }
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The upper limit is the count without this node: among four siblings, index 9 becomes 3, the
    // last place, and -5 becomes 0.
    const auto clamped = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), this);
}

Transform& Transform::Root() {
    Transform* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    return *node;
}

// A transform counts as a child of itself, so the assert in SetParent also rules out
// self-parenting.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->GetSceneObject().Name() == childName) {
            return child;
        }
    }
    return nullptr;
}

void Transform::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    ++localVersion_;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    ++localVersion_;
    MarkDirty();
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    ++localVersion_;
    MarkDirty();
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorldMatrix()[3]);
}

Quat Transform::Rotation() const {
    return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // With the parent turned 90 degrees about Y, a world turn of 120 about the same axis is stored
    // as 30.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Mat4& Transform::LocalToWorldMatrix() const {
    if (dirty_) {
        Mat4 local = glm::translate(Mat4{1.0f}, localPosition_) * glm::mat4_cast(localRotation_);
        local = glm::scale(local, localScale_);
        // Fetching the parent's matrix also cleans the parent, which keeps the rule MarkDirty
        // relies on: no clean node below a dirty one.
        localToWorld_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    const Vec3 direction = worldTarget - Position();
    // The length is squared, so targets closer than about 1e-6 units are ignored; they give no
    // usable direction to normalize.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    // quatLookAtLH points +Z along the direction, which is this engine's forward.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

// Own version 2 under a root at 5 gives 7; when the root moves and reaches 6 this reads 8, though
// the node itself was not touched.
uint64_t Transform::PoseVersion() const {
    uint64_t version = 0;
    for (const Transform* node = this; node; node = node->parent_) {
        version += node->localVersion_;
    }
    return version;
}

void Transform::MarkDirty() {
    // A clean node never sits below a dirty one, so a dirty node's subtree is already dirty.
    if (dirty_) {
        return;
    }
    dirty_ = true;
    for (Transform* child : children_) {
        child->MarkDirty();
    }
}

}  // namespace engine
