// An arrow marker that shows the new player where to go: it bobs 0.5 units up from where it was
// placed and back down, 0.7 s each way, for as long as it lives.
#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class OnBoardingArrow final : public engine::Behaviour {
public:
    static constexpr float BobHeight = 0.5f;
    static constexpr float BobSeconds = 0.7f;

protected:
    void Awake() override;
};

}  // namespace game
