// The fight phase between the fight gate's start and end triggers: the bare-handed character dashes
// forward at its fight speed through the crowd of enemies, steering as on the ground and never past
// the track's edges. The character's finale starts and ends it at the gates; a death ends it too.
// While it runs it holds the character's mode, and the core switches no other mode on.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "game/character/CharacterMover.h"
#include "game/character/GroundDetection.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class CharacterCore;

class CharacterMoveFightEnemies : public CharacterMover, public IEventSubscribable<GameEventType> {
public:
    CharacterMoveFightEnemies() : CharacterMover(MovementMode::Fight) {}

    // The character passed the start gate.
    void StartMove();
    // The character passed the end gate.
    void EndMove();
    // Leaves the fight mode, if it runs, and stops the body dead.
    void StopMove();

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Ref<CharacterCore> _core;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<GroundDetection> _groundDetection;
};

}  // namespace game
