// A decorative platform that turns about its Y axis, one full turn every 10 s, from its first
// frame until the level goes away.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class RotationGround final : public engine::Behaviour {
public:
    static constexpr float SecondsPerTurn = 10.0f;

    // rotateTarget: the part that turns.
    explicit RotationGround(engine::Transform& rotateTarget) : _rotateTarget(&rotateTarget) {}

protected:
    void Start() override;

private:
    engine::Ref<engine::Transform> _rotateTarget;
};

}  // namespace game
