// The goal line across the end of a course, a trigger volume on the goal layer. The character's
// core starts the finale when it runs into it; the line itself only makes sure it fires once.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Behaviour.h"
#include "game/character/EndGameType.h"

namespace game {

class GoalLine : public engine::Behaviour {
public:
    explicit GoalLine(game::EndGameType endGameType = game::EndGameType::FightEnemies)
        : _endGameType(endGameType) {}

    game::EndGameType EndGameType() const { return _endGameType; }

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    game::EndGameType _endGameType;
    engine::Ref<engine::BoxCollider> _collider;
};

}  // namespace game
