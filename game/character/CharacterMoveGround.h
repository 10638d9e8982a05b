// The character's ordinary run: while it is the current mode, it drives the character forward
// along the ground every physics step and moves it sideways as the finger drags, never past the
// edges of the track at x = -3 and x = 3.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "game/character/CharacterMover.h"
#include "game/character/GroundDetection.h"
#include "game/character/SteeringDrag.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class CharacterMoveGround : public CharacterMover, public IEventSubscribable<GameEventType> {
public:
    // The track's half width: steering on the ground stops here.
    static constexpr float TrackHalfWidth = game::TrackHalfWidth;

    CharacterMoveGround() : CharacterMover(MovementMode::Ground) {}

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Ref<GroundDetection> _groundDetection;
    engine::Ref<engine::RigidBody> _rb;
    bool _isDead = false;
};

}  // namespace game
