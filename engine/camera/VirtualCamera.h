// A virtual camera is one way of looking at the scene: a priority, a target to follow (through the
// FramingFollow component on the same object, when there is one), a target to look at or else the
// object's own rotation, and a lens. It drives no picture itself: the CameraBrain on the real
// camera makes the live virtual camera (the highest priority among the active ones; on a tie the
// one activated last) the view, and blends when that changes.
//
// Each frame the brain updates every active virtual camera, which then writes its position (and,
// with a look-at target, its rotation) to its own transform; code that turns the camera turns its
// transform. A camera that goes active starts without history, so its first update places it
// without damping.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/CameraLens.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Runtime;
class Transform;
class FramingFollow;

class VirtualCamera final : public Clonable<VirtualCamera> {
public:
    static constexpr int DefaultPriority = 10;

    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    // Null: the camera stays where it is.
    Transform* Follow() const { return follow_.Get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    // Null: the camera keeps its own rotation.
    Transform* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }

    const CameraLens& Lens() const { return lens_; }
    // Kept usable as the real camera keeps it: field of view within 1 .. 179 degrees, the near
    // plane above Camera::MinNearClip and the far one beyond it; values that are not finite
    // numbers are ignored.
    void SetLens(const CameraLens& lens);

    // The follow component when it is the framing kind, else null.
    FramingFollow* Framing() const;

    // The pose and lens worked out by the last update.
    const CameraState& State() const { return state_; }
    // Grows with every activation of any virtual camera: the later one wins a tie in priority.
    uint64_t ActivationOrder() const { return activationOrder_; }

    // Follows and aims for this frame and writes the pose to the transform; further calls in the
    // same frame do nothing, so that several brains share one update.
    void UpdateState(float deltaTime);

    // The active virtual cameras of a runtime, in the order they were activated.
    static std::vector<VirtualCamera*> ActiveCameras(const Runtime& runtime);

    void RemapReferences(const CloneContext& context) override;

protected:
    void HandleEnable() override;
    void HandleDisable() override;

private:
    int priority_ = DefaultPriority;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    CameraLens lens_;
    CameraState state_;
    uint64_t activationOrder_ = 0;
    int64_t updatedFrame_ = -1;
    bool hasHistory_ = false;
};

}  // namespace engine
