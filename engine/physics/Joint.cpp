/*
 * Keeps a ball joint's settings within their ranges and passes each change on to the physics
 * state. Enabling and disabling add the joint to the world and remove it, and whether it holds is
 * asked of that state, not stored here.
 */
#include "engine/physics/Joint.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldState.h"
#include "engine/scene/CloneContext.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// Clamping alone would let NaN through, so a value that is not finite gives the fallback: 200
// becomes 180, -5 becomes 0, infinity becomes `fallback`.
float Limit(float degrees, float fallback) {
    return std::isfinite(degrees) ? std::clamp(degrees, 0.0f, 180.0f) : fallback;
}

}  // namespace

Joint::Joint(Ref<RigidBody> connectedBody, const Vec3& anchor, float swingLimit, float twistLimit)
    : connectedBody_(std::move(connectedBody)),
      anchor_(anchor),
      swingLimit_(Limit(swingLimit, 45.0f)),
      twistLimit_(Limit(twistLimit, 30.0f)) {}

// `record_` is not copied; the new joint starts with null.
Joint::Joint(const Joint& other)
    : Clonable<Joint>(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      swingLimit_(other.swingLimit_),
      twistLimit_(other.twistLimit_) {}

void Joint::SetConnectedBody(Ref<RigidBody> body) {
    connectedBody_ = std::move(body);
    Changed();
}

void Joint::SetAnchor(const Vec3& anchor) {
    anchor_ = anchor;
    Changed();
}

void Joint::SetSwingLimit(float degrees) {
    // The present limit is the fallback, so NaN or infinity leaves it as it was.
    swingLimit_ = Limit(degrees, swingLimit_);
    Changed();
}

void Joint::SetTwistLimit(float degrees) {
    twistLimit_ = Limit(degrees, twistLimit_);
    Changed();
}

bool Joint::IsHolding() const {
    return detail::WorldState::IsHolding(*this);
}

void Joint::RemapReferences(const CloneContext& context) {
    context.Remap(connectedBody_);
}

void Joint::HandleEnable() {
    GetRuntime().Physics().state_->AddJoint(*this);
}

void Joint::HandleDisable() {
    GetRuntime().Physics().state_->RemoveJoint(*this);
}

void Joint::Changed() {
    detail::WorldState::MarkDirty(*this);
}

}  // namespace engine
