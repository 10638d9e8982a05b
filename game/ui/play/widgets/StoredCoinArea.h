// The coin counter of the windows: a coin icon and the number of coins the player owns. The HUD
// may count the level's coins up on it before the result window pays them into the save data.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace game {

class StoredCoinArea : public engine::Behaviour {
public:
    StoredCoinArea(engine::RectTransform* coinImageRect, engine::TextLabel* coinText);

    // Shows StoredCoin of the save data.
    void Refresh();
    // Adds to the number shown only; a text that is not a number is left as it is.
    void Increment(int value);
    // A quick pulse of the coin icon.
    void RippleIcon();

    engine::RectTransform* CoinImageRect() const { return _coinImageRect.Get(); }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::RectTransform> _coinImageRect;
    engine::Ref<engine::TextLabel> _coinText;
};

}  // namespace game
