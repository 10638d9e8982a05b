// The follow component of a virtual camera that frames its target: the camera stands `CameraDistance`
// behind the target along its own view axis, so the target stays in the middle of the picture at a
// fixed range whatever way the camera is turned. Moves of the target are caught up with after a
// damping time per axis of the camera's frame (x sideways, y up, z along the view), which lets the
// view lag behind sideways swerves while keeping up with the run.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class FramingFollow final : public Clonable<FramingFollow> {
public:
    // Never negative; values that are not finite numbers are ignored.
    float CameraDistance() const { return cameraDistance_; }
    void SetCameraDistance(float distance);
    // Seconds to cover 99 % of a sudden move of the target; 0 keeps up at once. Never negative.
    const Vec3& Damping() const { return damping_; }
    void SetDamping(const Vec3& seconds);
    // From the target's position to the point that is framed, in world units.
    const Vec3& TrackedObjectOffset() const { return trackedObjectOffset_; }
    void SetTrackedObjectOffset(const Vec3& offset) { trackedObjectOffset_ = offset; }

    // The position that frames `target` for a camera turned by `rotation`.
    Vec3 DesiredPosition(const Vec3& target, const Quat& rotation) const;
    // Where a camera now at `current` goes in a frame of `deltaTime`; without `damp` it goes
    // straight to the desired position (a camera that has just gone live has no history to damp).
    Vec3 Place(const Vec3& current, const Vec3& target, const Quat& rotation, float deltaTime,
               bool damp) const;

private:
    float cameraDistance_ = 10.0f;
    Vec3 damping_{1.0f, 0.5f, 1.0f};
    Vec3 trackedObjectOffset_{0.0f};
};

}  // namespace engine
