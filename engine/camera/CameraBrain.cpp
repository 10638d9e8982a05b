/*
 * Reduces the active virtual cameras to one view per frame. LateUpdate refreshes their states
 * before Choose compares them, starts or ends a blend, and passes the result to Show. Show records
 * the view before adding the shake, so a later blend never starts from a shaken position.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Frame steps summed in float fall a hair short of the blend's length on the frame they reach it.
constexpr double BlendEndEpsilon = 1e-6;

// Returns null for an empty list.
VirtualCamera* Choose(const std::vector<VirtualCamera*>& cameras) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : cameras) {
        if (!best || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->ActivationOrder() > best->ActivationOrder())) {
            best = camera;
        }
    }
    return best;
}

}  // namespace

float CameraBrain::BlendWeight() const {
    return blend_ ? blend_->blend.Weight(blend_->elapsed) : 1.0f;
}

void CameraBrain::LateUpdate() {
    const Time& time = GetTime();
    const std::vector<VirtualCamera*> cameras = VirtualCamera::ActiveCameras(GetRuntime());
    for (VirtualCamera* camera : cameras) {
        camera->UpdateState(time.deltaTime);
    }
    VirtualCamera* chosen = Choose(cameras);
    if (chosen != live_.Get()) {
        const CameraBlend blend = nextBlend_.value_or(defaultBlend_);
        // Spent by this change even when it is a cut or leaves no camera live.
        nextBlend_.reset();
        blend_.reset();
        // Before the first Show, output_ holds only default values, so there is no view to blend
        // from.
        if (chosen && hasOutput_ && !blend.IsCut()) {
            blend_ = ActiveBlend{output_, blend, 0.0};
        }
        live_ = chosen;
    }
    if (!chosen) {
        return;
    }
    CameraState state = chosen->State();
    if (blend_) {
        // The frame in which the change happened counts towards the blend.
        blend_->elapsed += time.deltaTime;
        // With a length of 0.5, an elapsed time of 0.4999995 already ends the blend, sparing one
        // more frame of it.
        if (blend_->elapsed + BlendEndEpsilon >= blend_->blend.duration) {
            blend_.reset();
        } else {
            state = Blend(blend_->from, state, blend_->blend.Weight(blend_->elapsed));
        }
    }
    Show(state);
}

void CameraBrain::Show(const CameraState& state) {
    output_ = state;
    hasOutput_ = true;
    const Vec3 shake = ImpulseSource::ShakeAt(GetRuntime(), GetTime().time);
    GetTransform().SetPositionAndRotation(state.position + shake, state.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        // Near first: the far plane always ends up beyond it.
        camera->SetNearClip(state.lens.nearClip);
        camera->SetFarClip(state.lens.farClip);
        camera->SetFieldOfView(state.lens.fieldOfView);
    }
}

}  // namespace engine
