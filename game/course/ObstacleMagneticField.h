// A magnetic patch of floor. Its object carries the trigger volume tagged "MagneticField" that the
// character looks for under its feet; while it stands there the character hands this field its
// farthest plate every few hundredths of a second (CharacterMagnetism), and the field pulls the plate
// off the bar down onto itself, where it stays.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace game {

class ObstacleMagneticField : public engine::Behaviour {
public:
    static constexpr float AttractSeconds = 0.1f;
    // Where a pulled plate comes to rest, from the field's position.
    static constexpr engine::Vec3 RestOffset{0.2f, 0.2f, 0.2f};

    // Takes the plate off its bar onto the field; nothing when there is no plate (an empty bar).
    void Attract(engine::SceneObject* plate);
};

}  // namespace game
