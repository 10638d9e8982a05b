// A movement mode's behaviour on the character's root. It moves the body only while its mode is the
// character's current one: the character core switches the modes in one place and tells each mover
// whether it moves. A mover that holds its mode itself (the fight and the end run) asks the core to
// switch through the core's own call.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/character/MovementMode.h"

namespace game {

class CharacterMover : public engine::Behaviour {
public:
    MovementMode Mode() const { return _mode; }
    // The character's current mode is this mover's.
    bool IsMoving() const { return _isMoving; }

protected:
    explicit CharacterMover(MovementMode mode) : _mode(mode) {}

private:
    friend class CharacterCore;

    MovementMode _mode;
    bool _isMoving = false;
};

}  // namespace game
