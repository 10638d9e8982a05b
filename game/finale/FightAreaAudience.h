// A spectator along the fight stretch. It wears one of its looks, picked at random, and stands
// frozen in its first pose, watching the fight.
#pragma once

#include <span>

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/character/HumanoidFigure.h"

namespace game {

class FightAreaAudience : public engine::Behaviour {
public:
    // The spectator freezes this long after it first runs.
    static constexpr float FreezeDelay = 0.5f;

    // models: where the look it wears is built; looks: the looks to pick from, which outlive it.
    FightAreaAudience(engine::Ref<engine::Transform> models, std::span<const HumanoidLook> looks)
        : _models(std::move(models)), _looks(looks) {}

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Transform> _models;
    std::span<const HumanoidLook> _looks;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
