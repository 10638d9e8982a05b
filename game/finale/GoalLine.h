// The goal line across the end of a course, a trigger volume on the goal layer. The character's
// finale (CharacterFinale) starts when it runs into it; the line itself only makes sure it fires once.
#pragma once

#include "game/course/OneShotTrigger.h"
#include "game/frame/EndGameType.h"

namespace game {

class GoalLine : public OneShotTrigger {
public:
    explicit GoalLine(game::EndGameType endGameType = game::EndGameType::FightEnemies)
        : _endGameType(endGameType) {}

    game::EndGameType EndGameType() const { return _endGameType; }

private:
    game::EndGameType _endGameType;
};

}  // namespace game
