#include "game/ui/play/ResultWindowHandler.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/Localization.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/AdsEventType.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "game/ui/menus/FindWindowManager.h"

namespace game {
namespace {

SaveData* Save() {
    SaveDataManager* saves = SaveDataManager::Instance();
    return saves ? &saves->Data() : nullptr;
}

bool IsRewardedVideoAvailable() {
    engine::Services* services = engine::Services::Current();
    return services && services->Adverts().IsRewardedVideoAvailable();
}

// Coins are counted in int32 like the rest of the record; a reward never wraps the purse round.
int32_t ClampCoins(int64_t coins) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(coins, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void AddStoredCoins(int64_t coins) {
    if (SaveData* data = Save()) {
        data->AddCoins(coins);
    }
}

std::vector<int32_t>& UnlockedBarbellSkins(SaveData& data, SkinRarity rarity) {
    switch (rarity) {
        case SkinRarity::Rare:
            return data.UnlockedRareBarbellSkins;
        case SkinRarity::Epic:
            return data.UnlockedEpicBarbellSkins;
        default:
            return data.UnlockedCommonBarbellSkins;
    }
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The first common barbell skin of the gift priority list the player does not own yet.
std::optional<int32_t> FirstLockedGiftSkin(const SaveData& data) {
    const GameSetting* settings = GameSetting::Instance();
    const SkinSetting* skins = settings ? settings->Skin() : nullptr;
    if (!skins) {
        return std::nullopt;
    }
    for (int32_t index : skins->GiftCommonBarbellSkinPriority()) {
        if (!Contains(data.UnlockedCommonBarbellSkins, index)) {
            return index;
        }
    }
    return std::nullopt;
}

void SetText(const engine::Ref<engine::TextLabel>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

void SetVisible(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

}  // namespace

ResultWindowHandler::ResultWindowHandler(Parts parts)
    : _storedCoinArea(parts.storedCoinArea),
      _clearLevelText(parts.clearLevelText),
      _nextLevelButton(parts.nextLevelButton),
      _normalCoinValueText(parts.normalCoinValueText),
      _rewardedButton(parts.rewardedButton),
      _rewardedCoinValueText(parts.rewardedCoinValueText),
      _giftProgressRoot(parts.giftProgressRoot),
      _giftProgressText(parts.giftProgressText),
      _giftProgressImage(parts.giftProgressImage),
      _totalPickedCoinText(parts.totalPickedCoinText),
      _endGameCoinMultiplierText(parts.endGameCoinMultiplierText),
      _totalCoinValueText(parts.totalCoinValueText),
      _rvGauge(parts.rvGauge) {
    for (ConfettiRain* confetti : parts.confettiEffects) {
        _confettiEffects.emplace_back(confetti);
    }
}

void ResultWindowHandler::Awake() {
    InGameEvents::Subscribe(this);

    const SaveData* data = Save();
    const GameSetting* settings = GameSetting::Instance();
    const SkinSetting* skins = settings ? settings->Skin() : nullptr;
    _fromSkinProgressValue = data ? data->CurrentSkinGiftProgress : 0;
    const int64_t step = skins ? skins->IncreaseProgressAmountWhenLevelClear() : 0;
    _toSkinProgressValue =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{_fromSkinProgressValue} + step, 0, 100));
    SetGiftProgress(_fromSkinProgressValue);

    SetVisible(_nextLevelButton, false);
    if (_rewardedButton) {
        _rewardedButton->SetInteractable(IsRewardedVideoAvailable());
        if (engine::Button* button = _rewardedButton->GetButton()) {
            button->AddClickListener([this] { OnClickMultiplierRVButton(); });
        }
    }
    if (_nextLevelButton) {
        if (auto* button = _nextLevelButton->GetComponent<engine::Button>()) {
            button->AddClickListener([this] { OnClickNormalCoinButton(); });
        }
    }
}

void ResultWindowHandler::Start() {
    const SaveData* data = Save();
    const int64_t level = int64_t{data ? data->ClearCount : 0} + 1;
    SetText(_clearLevelText,
            engine::Localization::Current().GetTranslation("Generic/Level") + " " + std::to_string(level));
}

void ResultWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void ResultWindowHandler::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::CoinPicked) {
        ++_pickedCoinCount;
    } else if (eventType == GameEventType::LevelClear) {
        // The game flow stores the clear in this same dispatch: the pay goes with it.
        _isLevelCleared = true;
        if (SaveDataManager* saves = SaveDataManager::Instance()) {
            saves->CommitLevelPay();
        }
    }
}

void ResultWindowHandler::OnTriggerEvent(AdsEventType eventType) {
    if (eventType != AdsEventType::RewardedAdAvailable && eventType != AdsEventType::RewardedAdUnavailable) {
        return;
    }
    if (_rewardedButton && !_isRewardChosen) {
        _rewardedButton->SetInteractable(IsRewardedVideoAvailable());
    }
}

void ResultWindowHandler::OnFinishedEndGame(int32_t coinMultiplier) {
    if (_pickedCoinCount == 0) {
        _pickedCoinCount = 1;
    }
    _coinMultiplierInEndGame = coinMultiplier;
    _isEndGameFinished = true;
    const int32_t reward = ClampCoins(int64_t{coinMultiplier} * _pickedCoinCount);
    // The coins show at once; the record takes them with the clear (see SaveDataManager).
    if (SaveDataManager* saves = SaveDataManager::Instance()) {
        saves->AddLevelPay(reward);
        if (_isLevelCleared) {
            saves->CommitLevelPay();
        }
    }
    if (_storedCoinArea) {
        _storedCoinArea->Refresh();
    }
    SetText(_totalPickedCoinText, std::to_string(_pickedCoinCount));
    SetText(_endGameCoinMultiplierText, fmt::format("x{}", coinMultiplier));
    SetText(_totalCoinValueText, std::to_string(reward));
    SetText(_normalCoinValueText, fmt::format("+{}", reward));
}

int32_t ResultWindowHandler::Bonus(int32_t cursorMultiplier) const {
    return ClampCoins(int64_t{cursorMultiplier} * _pickedCoinCount * _coinMultiplierInEndGame);
}

void ResultWindowHandler::SetGiftProgress(int32_t percent) {
    SetText(_giftProgressText, std::to_string(percent) + "%");
    if (_giftProgressImage) {
        _giftProgressImage->SetFillAmount(static_cast<float>(percent) / 100.0f);
    }
}

void ResultWindowHandler::WindowWillAppear() {
    if (SaveData* data = Save()) {
        if (_fromSkinProgressValue == 0) {
            if (const std::optional<int32_t> gift = FirstLockedGiftSkin(*data)) {
                data->NextBarbellSkinIndexInGiftProgress = *gift;
                data->NextBarbellSkinRarityInGiftProgress = SkinRarity::Common;
                _existsUnlockableSkin = true;
            }
        } else {
            // The shop may have sold the pending gift meanwhile: the bar then works towards the
            // next skin of the list instead of awarding one the player owns.
            const auto& owned = UnlockedBarbellSkins(*data, data->NextBarbellSkinRarityInGiftProgress);
            if (!Contains(owned, data->NextBarbellSkinIndexInGiftProgress)) {
                _existsUnlockableSkin = true;
            } else if (const std::optional<int32_t> gift = FirstLockedGiftSkin(*data)) {
                data->NextBarbellSkinIndexInGiftProgress = *gift;
                data->NextBarbellSkinRarityInGiftProgress = SkinRarity::Common;
                _existsUnlockableSkin = true;
            }
        }

        if (_existsUnlockableSkin) {
            if (IsSkinUnlocked()) {
                auto& owned = UnlockedBarbellSkins(*data, data->NextBarbellSkinRarityInGiftProgress);
                if (!Contains(owned, data->NextBarbellSkinIndexInGiftProgress)) {
                    owned.push_back(data->NextBarbellSkinIndexInGiftProgress);
                }
            }
            data->CurrentSkinGiftProgress = IsSkinUnlocked() ? 0 : _toSkinProgressValue;
        } else {
            // Every gift skin is owned: the bar stays where it was and nothing is awarded.
            _toSkinProgressValue = _fromSkinProgressValue;
            SetVisible(_giftProgressRoot, false);
        }
    }

    if (_rvGauge) {
        engine::Ref<engine::TextLabel> label = _rewardedCoinValueText;
        _rvGauge->StartCursor(
            [this, label](int32_t multiplier) { SetText(label, fmt::format("+{}", Bonus(multiplier))); });
    }
}

void ResultWindowHandler::WindowDidAppear() {
    StartRoutine(ConfettiLoop());

    if (_existsUnlockableSkin) {
        const int32_t from = _fromSkinProgressValue;
        const int32_t to = _toSkinProgressValue;
        RunDelayed(ProgressDelay, [this, from, to] {
            GetRuntime()
                .Tweens()
                .To<int>([from] { return from; }, [this](const int& percent) { SetGiftProgress(percent); },
                         to, ProgressSeconds)
                .SetEase(engine::Ease::OutCubic)
                .SetTarget(*this)
                .OnComplete([this, to] {
                    if (to == 100) {
                        SetText(_giftProgressText,
                                engine::Localization::Current().GetTranslation("Generic/Unlocked") + "!");
                    }
                });
        });
    }

    RunDelayed(NextLevelButtonDelay, [this] {
        if (_rvGauge && !_rvGauge->IsStopped() && !_isRewardChosen) {
            SetVisible(_nextLevelButton, true);
        }
    });
}

engine::Routine ResultWindowHandler::ConfettiLoop() {
    while (true) {
        for (const auto& confetti : _confettiEffects) {
            if (confetti) {
                confetti->Play();
            }
        }
        co_await engine::WaitForSeconds{ConfettiInterval};
    }
}

void ResultWindowHandler::OnClickMultiplierRVButton() {
    if (_isRewardChosen || !IsRewardedVideoAvailable()) {
        return;
    }
    _isRewardChosen = true;
    SetVisible(_nextLevelButton, false);
    if (_rewardedButton) {
        _rewardedButton->SetInteractable(false);
    }
    if (_rvGauge) {
        _rvGauge->StopCursor();
    }
    engine::Ref<ResultWindowHandler> self(this);
    RunDelayed(RewardedVideoDelay, [self] {
        engine::Services* services = engine::Services::Current();
        if (!services) {
            return;
        }
        services->Adverts().ShowRewardedVideo([self](bool watched) {
            if (ResultWindowHandler* window = self.Get()) {
                window->OnWatchedRV(watched);
            }
        });
    });
}

void ResultWindowHandler::OnWatchedRV(bool isComplete) {
    if (!isComplete) {
        TakePlainReward();
        return;
    }
    AddStoredCoins(Bonus(_rvGauge ? _rvGauge->NowMultiplier() : 2));
    if (_storedCoinArea) {
        _storedCoinArea->Refresh();
    }
    if (GoesToSkinReward()) {
        TransitionToSkinReward();
        return;
    }
    RunDelayed(ReloadDelay, [] { GameManager::ReloadMainScene(); });
}

void ResultWindowHandler::OnClickNormalCoinButton() {
    if (_isRewardChosen) {
        return;
    }
    _isRewardChosen = true;
    TakePlainReward();
}

void ResultWindowHandler::TakePlainReward() {
    if (GoesToSkinReward()) {
        TransitionToSkinReward();
        return;
    }
    engine::Services* services = engine::Services::Current();
    if (!services) {
        GameManager::ReloadMainScene();
        return;
    }
    // The reload does not depend on this window still being there: the service calls back once.
    services->Adverts().ShowInterstitial([] { GameManager::ReloadMainScene(); });
}

bool ResultWindowHandler::GoesToSkinReward() const {
    if (!IsSkinUnlocked()) {
        return false;
    }
    const WindowManager* manager = FindWindowManager(GetSceneObject());
    return manager && manager->HoldsWindow(WindowType::SkinReward);
}

void ResultWindowHandler::TransitionToSkinReward() {
    if (WindowManager* manager = FindWindowManager(GetSceneObject())) {
        manager->SetWindowVisible(WindowType::SkinReward, true, 0.0f, 0.0f);
        manager->SetWindowVisible(WindowType::Result, false, 0.0f, 0.0f);
    }
    StopAllRoutines();
}

}  // namespace game
