// The knock-off reaction that the cube, the gear, the plank and the lifting wall share: every
// stacked plate whose collider enters the obstacle's trigger volume is taken off the bar, one
// plate per contact, and falls and tumbles from where it was. The obstacle counts nothing itself,
// so a pass costs exactly the plates that reach into it. The trigger volume must be on the same
// object as this behaviour.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

class WeightPlate;

class ObstacleKnockOff : public engine::Behaviour {
public:
    // Off the bar, tagged removed, under physics, with a light haptic impact.
    void RemovePlate(WeightPlate& plate);

protected:
    ObstacleKnockOff() = default;

    // Turns `part` from its present local Euler angles by `turnDegrees` every `secondsPerTurn`, at
    // an even rate and without a pause between turns, until the returned tween is killed.
    engine::Tween SpinForever(engine::Transform& part, const engine::Vec3& turnDegrees, float secondsPerTurn);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
