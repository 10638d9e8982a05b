// The cross-promotion display: a small tile on the home screen that advertises other games.
#pragma once

namespace engine {

class CrossPromotionService {
public:
    virtual ~CrossPromotionService() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace engine
