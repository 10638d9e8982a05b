// A ball joint that holds the rigid body on its object to a connected body at an anchor point, with
// limits on how far the two may turn against each other: a swing of the object's up axis away from
// where it lay, and a twist about it. The joint holds while both bodies are dynamic; the limits are
// measured from how the two bodies lay when it took hold (when the later of them turned dynamic), so
// a ragdoll falls from the pose it had. Bodies joined together do not collide with each other.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct JointRecord;
struct WorldState;
}  // namespace detail

class Joint final : public Clonable<Joint> {
public:
    Joint() = default;
    // Degrees; limits are kept within 0 .. 180.
    explicit Joint(Ref<RigidBody> connectedBody, const Vec3& anchor = Vec3{0.0f}, float swingLimit = 45.0f,
                   float twistLimit = 30.0f);
    // Copies the settings; the copy joins the physics world on its own.
    Joint(const Joint& other);

    RigidBody* ConnectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Ref<RigidBody> body);
    // In the object's local frame.
    const Vec3& Anchor() const { return anchor_; }
    void SetAnchor(const Vec3& anchor);
    float SwingLimit() const { return swingLimit_; }
    void SetSwingLimit(float degrees);
    float TwistLimit() const { return twistLimit_; }
    void SetTwistLimit(float degrees);

    // The joint holds the two bodies together in the simulation now.
    bool IsHolding() const;

    void RemapReferences(const CloneContext& context) override;

private:
    friend struct detail::WorldState;

    void HandleEnable() override;
    void HandleDisable() override;
    void Changed();

    Ref<RigidBody> connectedBody_;
    Vec3 anchor_{0.0f};
    float swingLimit_ = 45.0f;
    float twistLimit_ = 30.0f;
    detail::JointRecord* record_ = nullptr;
};

}  // namespace engine
