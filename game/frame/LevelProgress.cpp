#include "game/frame/LevelProgress.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "game/frame/SaveData.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SkinSetting.h"
#include "game/frame/SkinUnlocks.h"

namespace game {
namespace {

// Coins are counted in int32 like the rest of the record; a reward never wraps round.
int32_t ClampCoins(int64_t coins) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(coins, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The first common barbell skin of the gift priority list the player does not own yet.
std::optional<int32_t> FirstLockedGiftSkin(const SaveData& data, const SkinSetting& skins) {
    for (int32_t index : skins.GiftCommonBarbellSkinPriority()) {
        if (!OwnsSkin(data, SkinType::Barbell, SkinRarity::Common, index)) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace

void LevelProgress::CountPickedCoin() {
    ++_pickedCoinCount;
}

int32_t LevelProgress::FinishEndGame(int32_t coinMultiplier, SaveDataManager* saves) {
    if (_pickedCoinCount == 0) {
        _pickedCoinCount = 1;
    }
    _coinMultiplierInEndGame = coinMultiplier;
    _isEndGameFinished = true;
    const int32_t reward = ClampCoins(int64_t{coinMultiplier} * _pickedCoinCount);
    Pay(reward, saves);
    return reward;
}

int32_t LevelProgress::PayPickedCoins(SaveDataManager* saves) {
    Pay(_pickedCoinCount, saves);
    return _pickedCoinCount;
}

void LevelProgress::ClearLevel(SaveDataManager* saves) {
    _isLevelCleared = true;
    if (saves) {
        saves->CommitLevelPay();
    }
}

void LevelProgress::Pay(int32_t coins, SaveDataManager* saves) const {
    if (!saves) {
        return;
    }
    saves->AddLevelPay(coins);
    if (_isLevelCleared) {
        saves->CommitLevelPay();
    }
}

int32_t LevelProgress::Bonus(int32_t cursorMultiplier) const {
    return ClampCoins(int64_t{cursorMultiplier} * _pickedCoinCount * _coinMultiplierInEndGame);
}

int32_t LevelProgress::PayBonus(int32_t cursorMultiplier, SaveDataManager* saves) {
    const int32_t bonus = Bonus(cursorMultiplier);
    Pay(bonus, saves);
    return bonus;
}

void LevelProgress::BeginGift(const SaveData& data, const SkinSetting* skins) {
    _fromSkinProgressValue = data.CurrentSkinGiftProgress;
    const int64_t step = skins ? skins->IncreaseProgressAmountWhenLevelClear() : 0;
    _toSkinProgressValue =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{_fromSkinProgressValue} + step, 0, 100));
}

void LevelProgress::AdvanceGift(SaveData& data, const SkinSetting* skins) {
    // A window shown again while it is up presents the same level's step again.
    if (_isGiftAdvanced) {
        return;
    }
    _isGiftAdvanced = true;
    const bool isPendingGiftOwned =
        OwnsSkin(data, SkinType::Barbell, data.NextBarbellSkinRarityInGiftProgress,
                 data.NextBarbellSkinIndexInGiftProgress);
    // The shop may have sold the pending gift meanwhile: the bar then works towards the next skin
    // of the list instead of awarding one the player owns.
    if (_fromSkinProgressValue == 0 || isPendingGiftOwned) {
        const std::optional<int32_t> gift = skins ? FirstLockedGiftSkin(data, *skins) : std::nullopt;
        if (gift) {
            data.NextBarbellSkinIndexInGiftProgress = *gift;
            data.NextBarbellSkinRarityInGiftProgress = SkinRarity::Common;
        }
        _existsUnlockableSkin = gift.has_value();
    } else {
        _existsUnlockableSkin = true;
    }

    if (!_existsUnlockableSkin) {
        // Every gift skin is owned: the bar stays where it was and nothing is awarded.
        _toSkinProgressValue = _fromSkinProgressValue;
        return;
    }
    if (IsSkinUnlocked()) {
        UnlockSkin(data, SkinType::Barbell, data.NextBarbellSkinRarityInGiftProgress,
                   data.NextBarbellSkinIndexInGiftProgress);
    }
    data.CurrentSkinGiftProgress = IsSkinUnlocked() ? 0 : _toSkinProgressValue;
}

}  // namespace game
