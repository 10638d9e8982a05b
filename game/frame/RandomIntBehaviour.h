// A state behaviour that picks one of several animation variants each time its state is entered, by
// setting an integer parameter of the state machine to a random value.
#pragma once

#include <string>

#include "engine/render/StateMachineBehaviour.h"

namespace game {

class RandomIntBehaviour : public engine::StateMachineBehaviour {
public:
    // animCount: the number of variants; paramName: the integer parameter that selects one.
    RandomIntBehaviour(int animCount, std::string paramName)
        : _animCount(animCount), _paramName(std::move(paramName)) {}

    // Sets the parameter to a uniform value in 0 .. animCount - 1 (0 when there are no variants),
    // drawn from the runtime's one random source.
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layerIndex) override;

private:
    int _animCount;
    std::string _paramName;
};

}  // namespace game
