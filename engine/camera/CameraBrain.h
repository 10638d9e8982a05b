// The brain sits on the real Camera and shows what the virtual cameras ask for. Every frame, in
// the late updates after the behaviours, routines and tweens have moved the targets, it updates
// the active virtual cameras, picks the live one (the highest priority; on a tie the one activated
// last), and puts the real camera at its pose and lens, adding the shake of the impulse sources.
//
// When the live camera changes, the brain cuts or blends from what it showed last (even a blend
// half done) to the new camera, by the blend given for that change with SetNextBlend, else by its
// default blend. With no active virtual camera the real camera stays where it is.
#pragma once

#include <optional>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class VirtualCamera;

class CameraBrain final : public Behaviour {
public:
    // After the other behaviours' late updates; behaviours that follow a virtual camera's pose in
    // the same frame run after this.
    static constexpr int UpdateOrder = 1000;
    int ExecutionOrder() const override { return UpdateOrder; }

    const CameraBlend& DefaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(const CameraBlend& blend) { defaultBlend_ = blend; }
    // Used once, for the next change of live camera, instead of the default.
    void SetNextBlend(const CameraBlend& blend) { nextBlend_ = blend; }

    // Null before the first late update and while no virtual camera is active.
    VirtualCamera* LiveCamera() const { return live_.Get(); }
    bool IsBlending() const { return blend_.has_value(); }
    // The share of the live camera in the view, 1 outside blends.
    float BlendWeight() const;
    // What the real camera shows, before the shake.
    const CameraState& Output() const { return output_; }

protected:
    void LateUpdate() override;

private:
    struct ActiveBlend {
        CameraState from;
        CameraBlend blend;
        double elapsed = 0.0;
    };

    void Show(const CameraState& state);

    CameraBlend defaultBlend_;
    std::optional<CameraBlend> nextBlend_;
    Ref<VirtualCamera> live_;
    std::optional<ActiveBlend> blend_;
    CameraState output_;
    bool hasOutput_ = false;
};

}  // namespace engine
