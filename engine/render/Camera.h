// A camera draws what it sees of the loaded scenes: a perspective view along its object's forward
// axis with a vertical field of view and near and far clip planes, cleared to the sky or a colour,
// limited to the layers of its culling mask. Live cameras draw in order of depth, lower first; a
// camera with a target texture draws into it instead of the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Runtime;
class RenderTexture;

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

class Camera final : public Clonable<Camera> {
public:
    static constexpr uint32_t EverythingMask = 0xFFFFFFFFu;
    static constexpr float MinNearClip = 0.001f;

    // Vertical, in degrees; kept within 1 .. 179.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // The near plane stays above MinNearClip and the far plane beyond the near one; values that are
    // not finite numbers are ignored.
    float NearClip() const { return nearClip_; }
    void SetNearClip(float distance);
    float FarClip() const { return farClip_; }
    void SetFarClip(float distance);

    CameraClear ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClear flags) { clearFlags_ = flags; }
    const Color& BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

    // Bit n stands for layer n.
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool Sees(int layer) const;

    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // Null draws to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // World to eye space in the OpenGL convention (the camera looks down its -Z). The world's +Z
    // forward turns into the eye's -Z, so the handedness flips: front faces wind clockwise on screen.
    Mat4 ViewMatrix() const;
    // Eye space to clip space for a view of this width-to-height ratio.
    Mat4 ProjectionMatrix(float aspect) const;
    // Viewport coordinates of a world point: x and y from (0, 0) at the lower left to (1, 1) at the
    // upper right, z the distance in front of the camera along its forward axis.
    Vec3 WorldToViewportPoint(const Vec3& world, float aspect) const;

    // The live cameras of a runtime by depth, lower first (equal depths in the order they went live).
    static std::vector<Camera*> LiveCameras(const Runtime& runtime);
    // The first live camera tagged "MainCamera", or null.
    static Camera* Main(const Runtime& runtime);

protected:
    void HandleEnable() override;
    void HandleDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    CameraClear clearFlags_ = CameraClear::Sky;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
    uint32_t cullingMask_ = EverythingMask;
    float depth_ = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine
