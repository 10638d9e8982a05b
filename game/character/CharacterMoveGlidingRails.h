// The rail mode: while it is the current mode, the character hangs by its bar from a pair of
// rails and glides along them at the rail speed, the bar kept on the rail surface, the finger
// steering it sideways, the phone buzzing lightly. The body is kinematic meanwhile, moved by this
// mode alone; leaving the rails throws it forward at the rail speed along the rails' last
// direction, back under physics.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/character/CharacterMover.h"
#include "game/character/RailDetection.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class CharacterEffectRenderer;

class CharacterMoveGlidingRails : public CharacterMover, public IEventSubscribable<GameEventType> {
public:
    static constexpr float VibrationInterval = 0.075f;
    // A rail surface steeper than this (the up part of its normal) is followed at the hit's height.
    static constexpr float MinSurfaceRise = 0.1f;

    CharacterMoveGlidingRails() : CharacterMover(MovementMode::Rails) {}

    // Light impacts, one per VibrationInterval, until stopped.
    engine::Routine PlayGlidingVibration();
    void StopGlidingVibration();

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // After every update of the frame, so that it reads the probe's rails and the core's mode of
    // this frame.
    void LateUpdate() override;

private:
    void RideOnRail();
    void JumpOffRail();
    // The height change that brings the bar, after this frame's move by `step`, onto the rail.
    float SnapOntoRail(const engine::Vec3& railPoint, const engine::Vec3& step) const;
    // Sparks where the bar scrapes each of the two rails, while gliding.
    void ShowGlidingSparks();

    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<RailDetection> _railDetection;
    engine::Ref<CharacterEffectRenderer> _effectRenderer;
    engine::Vec3 _lastRidingRailNormal{0.0f};
    bool _isDead = false;
    engine::RoutineHandle _vibrationRoutine;
};

}  // namespace game
