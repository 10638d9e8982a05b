#include "engine/services/InterstitialPacing.h"

#include <cmath>

namespace engine {

void InterstitialPacing::Advance(double seconds) {
    if (sinceLast_ && std::isfinite(seconds) && seconds > 0.0) {
        *sinceLast_ += seconds;
    }
}

bool InterstitialPacing::MayShow() const {
    return level_ >= rules_.firstLevel && (!sinceLast_ || *sinceLast_ >= rules_.secondsBetween);
}

}  // namespace engine
