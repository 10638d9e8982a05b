/*
 * Keeps camera settings in range, builds the view and projection matrices, and tracks which
 * cameras are live. Enabling a camera adds it to one static list and disabling removes it; the
 * queries filter that list by runtime, and the main camera is picked from the sorted result.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

void Camera::SetFieldOfView(float degrees) {
    if (std::isfinite(degrees)) {
        fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
    }
}

void Camera::SetNearClip(float distance) {
    if (std::isfinite(distance)) {
        nearClip_ = std::max(distance, MinNearClip);
        // Raising the near plane pushes the far plane along: a near distance of 2000 with the far
        // plane at 1000 moves the far plane to 2002.
        farClip_ = std::max(farClip_, nearClip_ * 1.001f);
    }
}

void Camera::SetFarClip(float distance) {
    if (std::isfinite(distance)) {
        farClip_ = std::max(distance, nearClip_ * 1.001f);
    }
}

bool Camera::Sees(int layer) const {
    // The range test must come first, since shifting by a negative count or by 32 or more is
    // undefined.
    return layer >= 0 && layer < 32 && (cullingMask_ & (1u << layer)) != 0;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const Mat4 pose = glm::translate(Mat4{1.0f}, transform.Position()) * glm::mat4_cast(transform.Rotation());
    // The inverse takes the world into the camera's own axes, where forward is +Z; the flip is
    // applied after it, so a point 5 units ahead ends up at z = -5.
    return glm::scale(Mat4{1.0f}, Vec3{1.0f, 1.0f, -1.0f}) * glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) {
        aspect = 1.0f;
    }
    return glm::perspective(glm::radians(fieldOfView_), aspect, nearClip_, farClip_);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world, float aspect) const {
    const Vec4 eye = ViewMatrix() * Vec4{world, 1.0f};
    const Vec4 clip = ProjectionMatrix(aspect) * eye;
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

std::vector<Camera*> Camera::LiveCameras(const Runtime& runtime) {
    auto& registry = Registry();
    // Dead references go first, because the loop below dereferences every entry.
    std::erase_if(registry, [](const Ref<Camera>& camera) { return !camera; });
    std::vector<Camera*> live;
    for (const Ref<Camera>& camera : registry) {
        if (&camera->GetRuntime() == &runtime) {
            live.push_back(camera.Get());
        }
    }
    // A stable sort keeps cameras of equal depth in registration order.
    std::stable_sort(live.begin(), live.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return live;
}

Camera* Camera::Main(const Runtime& runtime) {
    for (Camera* camera : LiveCameras(runtime)) {
        if (camera->GetSceneObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::HandleEnable() {
    Registry().emplace_back(this);
}

void Camera::HandleDisable() {
    std::erase_if(Registry(), [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

}  // namespace engine
