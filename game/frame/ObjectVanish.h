// Fades an object out: every material instance of its renderers turns see-through and its alpha
// runs down to 0; optionally the object is destroyed when the fade is over.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace game {

class ObjectVanish : public engine::Behaviour {
public:
    // After `delay` seconds, fades over `duration` seconds (linear), then destroys this object if
    // `destroy`. The renderers are those live on this object and its descendants when the delay ends.
    void Vanish(float duration, float delay, bool destroy);

private:
    engine::Routine VanishRoutine(float duration, float delay, bool destroy);
};

}  // namespace game
