// Position, rotation and scale of a scene object, and its place in the hierarchy.
// World values are derived from the parents and cached until something up the chain changes.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform final : public Component {
public:
    Transform() = default;

    // Hierarchy
    Transform* Parent() const { return parent_; }
    // keepWorldPose: the object stays where it is in the world; otherwise its local values are kept.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    // The first direct child with this name, or null.
    Transform* Find(std::string_view childName) const;

    // Local pose
    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const { return EulerDegrees(localRotation_); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerRotation(degrees)); }
    void SetLocalScale(const Vec3& scale);

    // World pose
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return EulerDegrees(Rotation()); }
    // The product of the scales up the chain (ignores the skew that rotation under
    // non-uniform scale would cause).
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerRotation(degrees)); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    const Mat4& LocalToWorldMatrix() const;
    Mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }

    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }

    void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = axis::Up);

    // Counts every change of this transform's world pose; systems compare it to notice moves.
    uint64_t PoseVersion() const;

private:
    friend class SceneObject;
    friend class Runtime;

    void MarkDirty();
    void DetachFromParent();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = IdentityRotation;
    Vec3 localScale_{1.0f};
    mutable Mat4 localToWorld_{1.0f};
    mutable bool dirty_ = true;
    uint64_t localVersion_ = 0;
};

}  // namespace engine
