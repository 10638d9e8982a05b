// The cross-promotion tile without a promotion network: its visibility, for the home screen to draw.
#pragma once

#include "engine/services/CrossPromotionService.h"

namespace engine {

class LocalCrossPromotion : public CrossPromotionService {
public:
    void Show() override { shown_ = true; }
    void Hide() override { shown_ = false; }
    bool IsShown() const override { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace engine
