// The probe at the character's feet: every frame it sweeps a small sphere down along its own up
// axis and tells what the character stands on, ground, a balance beam or a bonus panel, with the
// surface normal and contact point that the movement modes follow.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/LayerMaskNo.h"

namespace game {

class GroundDetection : public engine::Behaviour {
public:
    // Probes before the other behaviours update, so that the character's mode switch and the
    // movement modes read what lies under the feet in this frame, not in the last one.
    static constexpr int ProbeExecutionOrder = -100;

    struct Fields {
        engine::LayerMask groundLayer = LayerMaskNo::GROUND;
        engine::LayerMask balanceBeamLayer = LayerMaskNo::BALANCE_BEAM;
        engine::LayerMask bonusPanelLayer = LayerMaskNo::BONUS_PANEL;
        // Radius of the probing sphere.
        float rayRadius = 0.3f;
        // How far the sphere is swept. With the defaults the probe reaches 5 cm below the detector:
        // the ground mode holds the body's height while it sees ground, so a probe that reached
        // further would leave a dropped character hovering above its landing.
        float rayDistance = 0.25f;
        // How far above the detector, along its up axis, the sweep starts.
        float rayStartPosOffset = 0.5f;
    };

    GroundDetection();
    explicit GroundDetection(const Fields& fields);

    int ExecutionOrder() const override { return ProbeExecutionOrder; }

    bool OnGround() const { return _onGround; }
    void SetOnGround(bool onGround) { _onGround = onGround; }
    // Of the last ground hit; zero after a miss.
    const engine::Vec3& GroundNormal() const { return _groundNormal; }
    void SetGroundNormal(const engine::Vec3& normal) { _groundNormal = normal; }
    const engine::Vec3& GroundPos() const { return _groundPos; }
    void SetGroundPos(const engine::Vec3& position) { _groundPos = position; }
    bool OnBalanceBeam() const { return _onBalanceBeam; }
    void SetOnBalanceBeam(bool onBalanceBeam) { _onBalanceBeam = onBalanceBeam; }
    // Of the last balance-beam hit; zero after a miss.
    const engine::Vec3& BalanceBeamNormal() const { return _balanceBeamNormal; }
    void SetBalanceBeamNormal(const engine::Vec3& normal) { _balanceBeamNormal = normal; }
    bool OnBonusPanel() const { return _onBonusPanel; }
    void SetOnBonusPanel(bool onBonusPanel) { _onBonusPanel = onBonusPanel; }
    // The bonus-panel object last hit; none after a miss.
    engine::SceneObject* RidingBonusPanel() const { return _ridingBonusPanel.Get(); }
    void SetRidingBonusPanel(engine::SceneObject* panel) { _ridingBonusPanel = panel; }

protected:
    void Update() override;

private:
    engine::LayerMask _groundLayer;
    engine::LayerMask _balanceBeamLayer;
    engine::LayerMask _bonusPanelLayer;
    float _rayRadius;
    float _rayDistance;
    float _rayStartPosOffset;
    bool _onGround = false;
    engine::Vec3 _groundNormal{0.0f};
    engine::Vec3 _groundPos{0.0f};
    bool _onBalanceBeam = false;
    engine::Vec3 _balanceBeamNormal{0.0f};
    bool _onBonusPanel = false;
    engine::Ref<engine::SceneObject> _ridingBonusPanel;
};

}  // namespace game
