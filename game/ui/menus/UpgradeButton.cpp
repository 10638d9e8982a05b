#include "game/ui/menus/UpgradeButton.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "game/device/GameFeedback.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"

namespace game {

UpgradeButton::UpgradeButton(Fields fields) : _fields(std::move(fields)) {}

void UpgradeButton::Awake() {
    InGameEvents::Subscribe(this);
    const GameSetting* settings = GameSetting::Instance();
    if (const IncrementalsSetting* incrementals = settings ? settings->Incrementals() : nullptr) {
        _upgradeInfo = &incrementals->GetInfo(_fields.upgradeType);
    }
    if (_fields.typeImage && _upgradeInfo) {
        _fields.typeImage->SetSprite(_upgradeInfo->IconSprite());
    }
    if (_fields.button) {
        _fields.button->AddClickListener([this] { OnClickUpgradeButton(); });
    }
    RefreshState();
}

void UpgradeButton::OnDestroy() {
    InGameEvents::Dispose(this);
}

int32_t UpgradeButton::GetCurrentLevel() const {
    const SaveDataManager* saves = SaveDataManager::Instance();
    if (!saves) {
        return 1;
    }
    switch (_fields.upgradeType) {
        case UpgradeType::DefaultWeight:
            return saves->Data().CurrentLevelOfDefaultWeight;
        case UpgradeType::HorizontalMoveSpeed:
            return saves->Data().CurrentLevelOfHorizontalMoveSpeed;
    }
    return 1;
}

bool UpgradeButton::IsMaxLevel() const {
    // A saved level past the list counts as the maximum, so it can never index beyond the prices.
    return !_upgradeInfo || _upgradeInfo->IsMaxLevel(GetCurrentLevel());
}

void UpgradeButton::RefreshState() {
    const int32_t level = GetCurrentLevel();
    // Set in two steps: GCC 12 takes a conditional that yields an empty optional for a read of an
    // uninitialised value (-Wmaybe-uninitialized).
    std::optional<int32_t> cost;
    if (_upgradeInfo) {
        cost = _upgradeInfo->GetNextCost(level);
    }
    const SaveDataManager* saves = SaveDataManager::Instance();
    const bool affordable = cost && saves && saves->Data().StoredCoin >= *cost;

    if (_fields.currentLevelText) {
        _fields.currentLevelText->SetText(fmt::format("Lv {}", level));
    }
    if (_fields.costText) {
        _fields.costText->SetText(cost ? fmt::format("{}", *cost) : std::string("MAX"));
    }
    if (_fields.costCoin) {
        _fields.costCoin->SetActive(cost.has_value());
    }
    if (_fields.button) {
        _fields.button->SetInteractable(affordable);
    }
    if (_fields.buttonImage) {
        _fields.buttonImage->SetColor(affordable ? _fields.enableColor : _fields.disableColor);
    }
}

void UpgradeButton::OnClickUpgradeButton() {
    SaveDataManager* saves = SaveDataManager::Instance();
    const std::optional<int32_t> cost =
        _upgradeInfo ? _upgradeInfo->GetNextCost(GetCurrentLevel()) : std::nullopt;
    // The button is only clickable while affordable; a direct call must not run the coins negative.
    if (!saves || !cost || saves->Data().StoredCoin < *cost) {
        return;
    }
    SaveData& data = saves->Data();
    data.StoredCoin -= *cost;
    switch (_fields.upgradeType) {
        case UpgradeType::DefaultWeight:
            ++data.CurrentLevelOfDefaultWeight;
            InGameEvents::Trigger(GameEventType::DefaultWeightUpgraded);
            break;
        case UpgradeType::HorizontalMoveSpeed:
            ++data.CurrentLevelOfHorizontalMoveSpeed;
            InGameEvents::Trigger(GameEventType::HorizontalMoveSpeedUpgraded);
            break;
    }
    GameFeedback::Play(FeedbackMoment::UpgradeBought);
    RefreshState();
}

void UpgradeButton::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::DefaultWeightUpgraded ||
        eventType == GameEventType::HorizontalMoveSpeedUpgraded) {
        RefreshState();
    }
}

}  // namespace game
