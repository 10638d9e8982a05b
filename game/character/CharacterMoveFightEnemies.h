// The fight phase between the fight gate's start and end triggers: the bare-handed character dashes
// forward at its fight speed through the crowd of enemies, steering as on the ground and never past
// the track's edges. The character core starts and ends it at the gates; a death ends it too.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "game/character/GroundDetection.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class CharacterMoveFightEnemies : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // The fight phase runs; while it does, the core keeps the other movement modes off.
    bool ShouldMoveForward = false;
    // Always set together with ShouldMoveForward.
    bool CanMoveHorizontal = false;

    // The character passed the start gate.
    void StartMove();
    // The character passed the end gate.
    void EndMove();
    // Both flags; stopping also stops the body dead.
    void SetMove(bool canMove);

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<GroundDetection> _groundDetection;
};

}  // namespace game
