#include "game/ui/play/ResultWindowHandler.h"

#include <fmt/format.h>
#include <string>
#include <utility>

#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenManager.h"
#include "game/device/GameFeedback.h"
#include "game/finale/CharacterFinale.h"
#include "game/frame/AdsEventType.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LeaderboardStanding.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/TagName.h"
#include "game/kit/Term.h"
#include "game/ui/menus/FindWindowManager.h"
#include "game/ui/play/SkinRewardWindowHandler.h"

namespace game {
namespace {

SaveData* Save() {
    SaveDataManager* saves = SaveDataManager::Instance();
    return saves ? &saves->Data() : nullptr;
}

const SkinSetting* Skins() {
    const GameSetting* settings = GameSetting::Instance();
    return settings ? settings->Skin() : nullptr;
}

bool IsRewardedVideoAvailable() {
    engine::Services* services = engine::Services::Current();
    return services && services->Adverts().IsRewardedVideoAvailable();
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

ResultWindowHandler::ResultWindowHandler(Fields fields) : _fields(std::move(fields)) {}

void ResultWindowHandler::Awake() {
    InGameEvents::Subscribe(this);

    const SaveData* data = Save();
    _progress.BeginGift(data ? *data : SaveData{}, Skins());
    SetGiftProgress(_progress.FromSkinProgressValue());

    SetVisible(_fields.nextLevelButton, false);
    if (_fields.rewardedButton) {
        _fields.rewardedButton->SetInteractable(IsRewardedVideoAvailable());
        if (engine::Button* button = _fields.rewardedButton->GetButton()) {
            button->AddClickListener([this] { OnClickMultiplierRVButton(); });
        }
    }
    if (_fields.nextLevelButton) {
        if (auto* button = _fields.nextLevelButton->GetComponent<engine::Button>()) {
            button->AddClickListener([this] { OnClickNormalCoinButton(); });
        }
    }
}

void ResultWindowHandler::Start() {
    const SaveData* data = Save();
    const int64_t level = int64_t{data ? data->ClearCount : 0} + 1;
    SetText(_fields.clearLevelText, kit::Term("Generic/Level") + " " + std::to_string(level));
}

void ResultWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void ResultWindowHandler::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::CoinPicked) {
        _progress.CountPickedCoin();
    } else if (eventType == GameEventType::EndGameMultiplierDecided) {
        // The ad-creative windows pay nothing.
        const engine::SceneObject* player = GetRuntime().FindWithTag(TagName::PLAYER);
        const CharacterFinale* finale = player ? player->GetComponent<CharacterFinale>() : nullptr;
        if (finale && !BuildSettings::IsFacebookAdMode()) {
            OnFinishedEndGame(finale->EndGameCoinMultiplier());
        }
    } else if (eventType == GameEventType::LevelClear) {
        // The game flow stores the clear in this same dispatch: the pay goes with it.
        _progress.ClearLevel(SaveDataManager::Instance());
        RecordLeaderboardClear();
    }
}

void ResultWindowHandler::RecordLeaderboardClear() {
    if (SaveData* data = Save()) {
        const int32_t score =
            LeaderboardStanding::LevelScore(_progress.CoinMultiplierInEndGame(), _progress.PickedCoinCount());
        // The board only shows the rank: its draws must not move the run's own.
        LeaderboardStanding::RecordClear(*data, score, GetRuntime().GetEffectsRandom());
    }
}

void ResultWindowHandler::OnTriggerEvent(AdsEventType eventType) {
    if (eventType != AdsEventType::RewardedAdAvailable && eventType != AdsEventType::RewardedAdUnavailable) {
        return;
    }
    if (_fields.rewardedButton && !_isRewardChosen) {
        _fields.rewardedButton->SetInteractable(IsRewardedVideoAvailable());
    }
}

void ResultWindowHandler::OnFinishedEndGame(int32_t coinMultiplier) {
    // The coins show at once; the record takes them with the clear (see SaveDataManager).
    const int32_t reward = _progress.FinishEndGame(coinMultiplier, SaveDataManager::Instance());
    if (_fields.storedCoinArea) {
        _fields.storedCoinArea->Refresh();
    }
    SetText(_fields.totalPickedCoinText, std::to_string(_progress.PickedCoinCount()));
    SetText(_fields.endGameCoinMultiplierText, fmt::format("x{}", coinMultiplier));
    SetText(_fields.totalCoinValueText, std::to_string(reward));
    SetText(_fields.normalCoinValueText, fmt::format("+{}", reward));
}

void ResultWindowHandler::SetGiftProgress(int32_t percent) {
    SetText(_fields.giftProgressText, std::to_string(percent) + "%");
    if (_fields.giftProgressImage) {
        _fields.giftProgressImage->SetFillAmount(static_cast<float>(percent) / 100.0f);
    }
}

void ResultWindowHandler::WindowWillAppear() {
    if (SaveData* data = Save()) {
        _progress.AdvanceGift(*data, Skins());
        if (!_progress.ExistsUnlockableSkin()) {
            SetVisible(_fields.giftProgressRoot, false);
        }
    }

    if (_fields.rvGauge) {
        engine::Ref<engine::TextLabel> label = _fields.rewardedCoinValueText;
        _fields.rvGauge->StartCursor([this, label](int32_t multiplier) {
            SetText(label, fmt::format("+{}", _progress.Bonus(multiplier)));
        });
    }
}

void ResultWindowHandler::WindowDidAppear() {
    StartRoutine(ConfettiLoop());

    if (_progress.ExistsUnlockableSkin()) {
        const int32_t from = _progress.FromSkinProgressValue();
        const int32_t to = _progress.ToSkinProgressValue();
        RunDelayed(ProgressDelay, [this, from, to] {
            GetRuntime()
                .Tweens()
                .To<int>([from] { return from; },
                         [this, shown = from](const int& percent) mutable {
                             // The bar counts up with a tick per step it shows.
                             if (percent != shown) {
                                 shown = percent;
                                 GameFeedback::Play(FeedbackMoment::ResultCount);
                             }
                             SetGiftProgress(percent);
                         },
                         to, ProgressSeconds)
                .SetEase(engine::Ease::OutCubic)
                .SetTarget(*this)
                .OnComplete([this, to] {
                    if (to == 100) {
                        SetText(_fields.giftProgressText, kit::Term("Generic/Unlocked") + "!");
                        GameFeedback::Play(FeedbackMoment::GiftUnlocked);
                    }
                });
        });
    }

    RunDelayed(NextLevelButtonDelay, [this] {
        if (_fields.rvGauge && !_fields.rvGauge->IsStopped() && !_isRewardChosen) {
            SetVisible(_fields.nextLevelButton, true);
        }
    });
}

engine::Routine ResultWindowHandler::ConfettiLoop() {
    while (true) {
        for (const auto& confetti : _fields.confettiEffects) {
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
    SetVisible(_fields.nextLevelButton, false);
    if (_fields.rewardedButton) {
        _fields.rewardedButton->SetInteractable(false);
    }
    if (_fields.rvGauge) {
        _fields.rvGauge->StopCursor();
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
    const int32_t bonus = _progress.PayBonus(_fields.rvGauge ? _fields.rvGauge->NowMultiplier() : 2,
                                             SaveDataManager::Instance());
    // The video's top-up counts towards the leaderboard's total score too; the rank moved at the clear.
    if (SaveData* data = Save()) {
        data->AddTotalScore(bonus);
    }
    if (_fields.storedCoinArea) {
        _fields.storedCoinArea->Refresh();
    }
    if (GoesToSkinReward()) {
        TransitionToSkinReward(true);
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
        TransitionToSkinReward(true);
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

void ResultWindowHandler::TransitionToSkinReward(bool shouldShowFSAd) {
    SkinRewardWindowHandler::ShouldShowFSAd = shouldShowFSAd;
    if (WindowManager* manager = FindWindowManager(GetSceneObject())) {
        manager->SetWindowVisible(WindowType::SkinReward, true, 0.0f, 0.0f);
        manager->SetWindowVisible(WindowType::Result, false, 0.0f, 0.0f);
    }
    StopAllRoutines();
}

}  // namespace game
