// A spectator along the fight stretch. It wears one of its looks, picked at random, and stands
// frozen in its first pose, watching the fight.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class FightAreaAudience : public engine::Behaviour {
public:
    // The spectator freezes this long after it first runs.
    static constexpr float FreezeDelay = 0.5f;

    // models: one child per look.
    explicit FightAreaAudience(engine::Ref<engine::Transform> models) : _models(std::move(models)) {}

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Transform> _models;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
