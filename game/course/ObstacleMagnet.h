// A magnet block: the plates that reach into its trigger volume are pulled off the bar and stick to
// its magnet point, parented to the block, for good. They stay kinematic, so they move with the
// block if it moves. The trigger volume must be on the same object as this behaviour.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

class ObstacleMagnet final : public engine::Behaviour {
public:
    // Seconds a caught plate takes to reach the magnet point.
    static constexpr float PullSeconds = 0.25f;

    // magnet: where caught plates end up.
    explicit ObstacleMagnet(engine::Transform& magnet) : _magnet(&magnet) {}

    // Takes the plate off its bar and pulls it to the magnet point, tumbling on the way.
    void Attract(engine::SceneObject& plate);

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Transform> _magnet;
};

}  // namespace game
