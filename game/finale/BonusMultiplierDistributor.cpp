/*
 * Splits a total at random by dealing it out point by point, then hands each enemy its share.
 */
#include "game/finale/BonusMultiplierDistributor.h"

#include "engine/scene/Runtime.h"
#include "game/finale/BlowableBonusEnemy.h"

namespace game {

void BonusMultiplierDistributor::Start() {
    const auto count = static_cast<int32_t>(_distributionTargets.size());
    if (count == 0 || _totalMultiplier < count) {
        return;
    }
    std::vector<int32_t> shares(_distributionTargets.size(), 1);
    engine::Random& random = GetRuntime().GetRandom();
    // A total of 10 over 4 enemies starts as 1 each, and six passes deal out the rest.
    for (int32_t extra = 0; extra < _totalMultiplier - count; ++extra) {
        ++shares[static_cast<size_t>(random.Range(0, count))];
    }
    for (size_t i = 0; i < shares.size(); ++i) {
        if (BlowableBonusEnemy* target = _distributionTargets[i].Get()) {
            target->SetMultiplier(shares[i]);
        }
    }
}

}  // namespace game
