// One coin-priced upgrade on the home screen: its level, the price of the next step, and a button
// that buys it while the player has the coins. Every upgrade bought makes all of them refresh, as
// one purchase may leave too few coins for the other.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/IEventSubscribable.h"
#include "game/frame/UpgradeInfo.h"
#include "game/frame/UpgradeType.h"

namespace game {

class UpgradeButton : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    struct Fields {
        game::UpgradeType upgradeType = game::UpgradeType::DefaultWeight;
        engine::Ref<engine::TextLabel> currentLevelText;
        engine::Ref<engine::TextLabel> costText;
        // Takes the upgrade's icon.
        engine::Ref<engine::Image> typeImage;
        engine::Ref<engine::Button> button;
        // The background that shows whether the upgrade can be bought.
        engine::Ref<engine::Image> buttonImage;
        engine::Color enableColor = engine::Color::White();
        engine::Color disableColor = engine::Color::White();
        // The coin beside the price; hidden once there is no price.
        engine::Ref<engine::SceneObject> costCoin;
    };

    explicit UpgradeButton(Fields fields);

    void RefreshState();
    int32_t GetCurrentLevel() const;
    bool IsMaxLevel() const;
    // Pays for the next step and raises the level; ignored when the step cannot be bought.
    void OnClickUpgradeButton();

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Null when the settings registry has no upgrade settings.
    const UpgradeInfo* Info() const { return _upgradeInfo; }

    Fields _fields;
    const UpgradeInfo* _upgradeInfo = nullptr;
};

}  // namespace game
