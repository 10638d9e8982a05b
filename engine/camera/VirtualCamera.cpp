/*
 * Works out a camera's pose at most once per frame and lists the enabled cameras of a runtime.
 * UpdateState starts from the transform, lets the framing component move the position, aims from
 * there, and writes the result back to both the transform and state_. The transform is thus also
 * the input of the next update. Enabling resets the history and joins a registry shared by all
 * runtimes.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/FramingFollow.h"
#include "engine/render/Camera.h"
#include "engine/scene/CloneContext.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::vector<Ref<VirtualCamera>>& Registry() {
    static std::vector<Ref<VirtualCamera>> cameras;
    return cameras;
}

uint64_t nextActivation = 0;

}  // namespace

void VirtualCamera::SetLens(const CameraLens& lens) {
    if (std::isfinite(lens.fieldOfView)) {
        lens_.fieldOfView = std::clamp(lens.fieldOfView, 1.0f, 179.0f);
    }
    if (std::isfinite(lens.nearClip)) {
        lens_.nearClip = std::max(lens.nearClip, Camera::MinNearClip);
    }
    if (std::isfinite(lens.farClip)) {
        lens_.farClip = lens.farClip;
    }
    // Runs last and even when the given far plane was ignored, since a new near plane may have
    // passed the old far one. Near 0.5 with far 0.2 gives far 0.5005.
    lens_.farClip = std::max(lens_.farClip, lens_.nearClip * 1.001f);
}

FramingFollow* VirtualCamera::Framing() const {
    return GetComponent<FramingFollow>();
}

void VirtualCamera::UpdateState(float deltaTime) {
    const int64_t frame = GetRuntime().GetTime().frameCount;
    if (frame == updatedFrame_) {
        return;
    }
    updatedFrame_ = frame;
    Transform& transform = GetTransform();
    Vec3 position = transform.Position();
    Quat rotation = transform.Rotation();
    const FramingFollow* framing = Framing();
    if (const Transform* target = follow_.Get(); target && framing && framing->Enabled()) {
        // Placing comes before aiming: it uses the rotation the transform had on entry, and the
        // look-at direction below needs the new position.
        position = framing->Place(position, target->Position(), rotation, deltaTime, hasHistory_);
    }
    if (const Transform* aim = lookAt_.Get()) {
        const Vec3 direction = aim->Position() - position;
        // Compares the squared length, so a target within a millionth of a unit keeps the old
        // rotation; normalizing a zero vector would give NaN.
        if (glm::dot(direction, direction) > 1e-12f) {
            // quatLookAtLH points +Z along the direction, which is this engine's forward.
            rotation = glm::quatLookAtLH(glm::normalize(direction), axis::Up);
        }
    }
    transform.SetPositionAndRotation(position, rotation);
    state_ = {position, rotation, lens_};
    hasHistory_ = true;
}

std::vector<VirtualCamera*> VirtualCamera::ActiveCameras(const Runtime& runtime) {
    auto& registry = Registry();
    std::erase_if(registry, [](const Ref<VirtualCamera>& camera) { return !camera; });
    std::vector<VirtualCamera*> active;
    for (const Ref<VirtualCamera>& camera : registry) {
        if (&camera->GetRuntime() == &runtime) {
            active.push_back(camera.Get());
        }
    }
    return active;
}

void VirtualCamera::RemapReferences(const CloneContext& context) {
    context.Remap(follow_);
    context.Remap(lookAt_);
}

void VirtualCamera::HandleEnable() {
    // Counts up before storing, so 0 is left to cameras that were never enabled.
    activationOrder_ = ++nextActivation;
    hasHistory_ = false;
    // No frame has this number as long as counts start at 0, so a camera switched off and on
    // within one frame can update again.
    updatedFrame_ = -1;
    Registry().emplace_back(this);
}

void VirtualCamera::HandleDisable() {
    std::erase_if(Registry(), [this](const Ref<VirtualCamera>& camera) { return !camera || camera == this; });
}

}  // namespace engine
