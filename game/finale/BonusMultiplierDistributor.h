// Deals one end run's total coin multiplier out among its bonus enemies when it first runs: every
// enemy gets at least 1 and the shares add up to the total, the rest falling on enemies at random.
// A total smaller than the number of enemies deals nothing, and the enemies keep multiplier 0.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace game {

class BlowableBonusEnemy;

class BonusMultiplierDistributor : public engine::Behaviour {
public:
    BonusMultiplierDistributor(int32_t totalMultiplier, std::vector<engine::Ref<BlowableBonusEnemy>> targets)
        : _totalMultiplier(totalMultiplier), _distributionTargets(std::move(targets)) {}

    int32_t TotalMultiplier() const { return _totalMultiplier; }

protected:
    void Start() override;

private:
    int32_t _totalMultiplier;
    std::vector<engine::Ref<BlowableBonusEnemy>> _distributionTargets;
};

}  // namespace game
