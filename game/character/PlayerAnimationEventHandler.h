// Receives the events that the character's animation states send, on the object that carries the
// character's animator. The landing event of the clips needs no reaction: the character core plays
// the landing itself.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace game {

class CharacterCore;

class PlayerAnimationEventHandler : public engine::Behaviour {
public:
    void OnLanded() {}

    CharacterCore* Character() const { return _character.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<CharacterCore> _character;
};

}  // namespace game
