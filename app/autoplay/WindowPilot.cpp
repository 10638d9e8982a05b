#include "app/autoplay/WindowPilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "game/frame/GameSetting.h"
#include "game/frame/LevelManager.h"
#include "game/frame/SaveDataManager.h"
#include "game/ui/menus/SkinShopWindowHandler.h"

namespace app {
namespace {

constexpr std::array<std::string_view, 2> ResultWindows{"ResultWindow", "TemplateResultWindow"};
constexpr std::array<std::string_view, 2> FailedWindows{"FailedWindow", "TemplateFailedWindow"};
constexpr std::string_view NextLevelButton = "NextLevelButton";
constexpr std::string_view RewardedButton = "RewardedButton";
constexpr std::string_view ReviveButton = "ReviveButton";
constexpr std::string_view RetryButton = "RetryButton";
constexpr std::string_view HomeWindow = "HomeWindow";
constexpr std::string_view ShopWindow = "SkinShopWindow";
constexpr std::string_view ShopButton = "SkinShopButton";
constexpr std::string_view UnlockButton = "UnlockButton";
constexpr std::string_view CloseButton = "CloseButton";
constexpr std::string_view SettingWindow = "SettingWindow";
constexpr std::string_view SettingButton = "SettingButton";
constexpr std::string_view VibrationSwitch = "VibrationSwitch";
constexpr std::string_view SoundSwitch = "SoundSwitch";
constexpr std::string_view RewardWindow = "SkinRewardWindow";
constexpr std::string_view UseButton = "UseButton";
constexpr std::string_view NotUseButton = "NotUseButton";

// A tap: down, this many frames resting, up.
constexpr int TapHoldFrames = 2;
// A player reads a button before pressing it.
constexpr double ReadSeconds = 0.25;
// A button tapped this long ago and still offered is tapped again: the first tap was lost.
constexpr double RetapSeconds = 1.5;
// The gauge swings end to end and back in 1.2 s: watching a little longer shows both ends.
constexpr double SweepWatchSeconds = 1.3;
// A cursor that has not met the wanted zone by then never will: the finger lifts where it is.
constexpr double GaugeGiveUpSeconds = 8.0;
// A cursor turning through less than this is not swinging.
constexpr float SmallestSweepDegrees = 1.0f;
// The video offer had this long after the window opened (its plain reward shows after 2.5 s).
constexpr double VideoPatienceSeconds = 4.0;
// The revive offer had this long after the window opened.
constexpr double RevivePatienceSeconds = 2.0;
// A shop visit gives up on a step that cannot be done in this long (past the pause between taps).
constexpr double ShopStepPatienceSeconds = 4.0;
// A settings visit gives up on a step that cannot be done in this long.
constexpr double SettingsStepPatienceSeconds = 4.0;
// The unlock roll lands within this long.
constexpr double UnlockRollSeconds = 2.0;
// After the revive was pressed, retry only once the retry button has stood unhidden by any
// advert this long: a revive that went through closes the window sooner.
constexpr double RetryAfterReviveSeconds = 1.5;

}  // namespace

int GaugeMultiplier(float share) {
    const float fromMiddle = std::abs(share - 0.5f);
    return fromMiddle <= 0.1f ? 5 : fromMiddle <= 0.25f ? 4 : fromMiddle <= 0.4f ? 3 : 2;
}

void WindowPilot::BeginPlay(const PlayChoice& choice) {
    choice_ = choice;
    hold_.reset();
    gauge_ = {};
    revivePressed_ = false;
    videoChosen_ = false;
    openWindow_.clear();
    lastTapAt_ = -1.0e9;
    steadySince_.clear();
    deviation_.clear();
    shopStep_ = ShopStep::Done;
    shopStepSince_.reset();
    settingsStep_ = choice.switchesOn ? SettingsStep::Open : SettingsStep::Done;
    settingsStepSince_.reset();
    if (choice.shop) {
        const game::SaveDataManager* saves = game::SaveDataManager::Instance();
        const game::GameSetting* settings = game::GameSetting::Instance();
        const game::SkinSetting* catalogue = settings ? settings->Skin() : nullptr;
        if (saves && catalogue &&
            game::SkinShopWindowHandler::CanBuyBarbellSkin(saves->Data(), *catalogue, *choice.shop)) {
            shopStep_ = ShopStep::Open;
        } else {
            Note("shop:cannot_buy");
        }
    }
}

void WindowPilot::BeginShopStep(ShopStep step, double now) {
    shopStep_ = step;
    shopStepSince_ = now;
}

std::optional<FingerStep> WindowPilot::VisitShop(double now) {
    if (game::LevelManager::LevelStarted()) {
        Note("shop:run_started");
        shopStep_ = ShopStep::Done;
        return std::nullopt;
    }
    if (!shopStepSince_) {
        shopStepSince_ = now;
    }
    const bool patienceOver = now - *shopStepSince_ >= ShopStepPatienceSeconds;
    switch (shopStep_) {
        case ShopStep::Open:
            if (view_.IsOpen(ShopWindow)) {
                BeginShopStep(ShopStep::PickTab, now);
            } else if (patienceOver) {
                Note("shop:no_shop_button");
                shopStep_ = ShopStep::Done;
                return std::nullopt;
            } else if (std::optional<FingerStep> press =
                           TryPress(now, std::string(HomeWindow), std::string(ShopButton), Release::Tap)) {
                return press;
            }
            return FingerStep{};
        case ShopStep::PickTab: {
            // The shop opens on the Common tab.
            if (*choice_.shop == game::SkinRarity::Common) {
                BeginShopStep(ShopStep::Unlock, now);
                return FingerStep{};
            }
            const std::string tab = *choice_.shop == game::SkinRarity::Rare ? "RareTab" : "EpicTab";
            if (std::optional<FingerStep> press = TryPress(now, std::string(ShopWindow), tab, Release::Tap)) {
                BeginShopStep(ShopStep::Unlock, now);
                return press;
            }
            if (patienceOver) {
                Note("shop:no_tab");
                BeginShopStep(ShopStep::Close, now);
            }
            return FingerStep{};
        }
        case ShopStep::Unlock:
            if (std::optional<FingerStep> press =
                    TryPress(now, std::string(ShopWindow), std::string(UnlockButton), Release::Tap)) {
                BeginShopStep(ShopStep::AwaitRoll, now);
                return press;
            }
            if (patienceOver) {
                Note("shop:no_unlock");
                BeginShopStep(ShopStep::Close, now);
            }
            return FingerStep{};
        case ShopStep::AwaitRoll:
            if (now - *shopStepSince_ >= UnlockRollSeconds) {
                BeginShopStep(ShopStep::Close, now);
            }
            return FingerStep{};
        case ShopStep::Close:
            if (view_.IsOpen(HomeWindow)) {
                shopStep_ = ShopStep::Done;
                return std::nullopt;
            }
            if (patienceOver) {
                Note("shop:no_close");
                shopStep_ = ShopStep::Done;
                return std::nullopt;
            }
            return TryPress(now, std::string(ShopWindow), std::string(CloseButton), Release::Tap)
                .value_or(FingerStep{});
        case ShopStep::Done:
            break;
    }
    return std::nullopt;
}

void WindowPilot::BeginSettingsStep(SettingsStep step, double now) {
    settingsStep_ = step;
    settingsStepSince_ = now;
}

std::optional<FingerStep> WindowPilot::VisitSettings(double now) {
    if (game::LevelManager::LevelStarted()) {
        Note("settings:run_started");
        settingsStep_ = SettingsStep::Done;
        return std::nullopt;
    }
    if (!settingsStepSince_) {
        settingsStepSince_ = now;
    }
    const bool patienceOver = now - *settingsStepSince_ >= SettingsStepPatienceSeconds;
    switch (settingsStep_) {
        case SettingsStep::Open:
            if (view_.IsOpen(SettingWindow)) {
                BeginSettingsStep(SettingsStep::Switch, now);
            } else if (patienceOver) {
                Note("settings:no_setting_button");
                settingsStep_ = SettingsStep::Done;
                return std::nullopt;
            } else if (std::optional<FingerStep> press =
                           TryPress(now, std::string(HomeWindow), std::string(SettingButton), Release::Tap)) {
                return press;
            }
            return FingerStep{};
        case SettingsStep::Switch: {
            // The switch to tap is read from the save data after every tap, so a tap that was lost
            // is made again and one that went through is not undone.
            const game::SaveDataManager* saves = game::SaveDataManager::Instance();
            const bool wanted = *choice_.switchesOn;
            std::string_view next;
            if (saves && saves->Data().HapticEnabled != wanted) {
                next = VibrationSwitch;
            } else if (saves && saves->Data().SoundsEnabled != wanted) {
                next = SoundSwitch;
            } else {
                BeginSettingsStep(SettingsStep::Close, now);
                return FingerStep{};
            }
            if (std::optional<FingerStep> press =
                    TryPress(now, std::string(SettingWindow), std::string(next), Release::Tap)) {
                settingsStepSince_ = now;
                return press;
            }
            if (patienceOver) {
                Note("settings:no_switch");
                BeginSettingsStep(SettingsStep::Close, now);
            }
            return FingerStep{};
        }
        case SettingsStep::Close:
            if (!view_.IsOpen(SettingWindow)) {
                settingsStep_ = SettingsStep::Done;
                return std::nullopt;
            }
            if (patienceOver) {
                Note("settings:no_close");
                settingsStep_ = SettingsStep::Done;
                return std::nullopt;
            }
            return TryPress(now, std::string(SettingWindow), std::string(CloseButton), Release::Tap)
                .value_or(FingerStep{});
        case SettingsStep::Done:
            break;
    }
    return std::nullopt;
}

void WindowPilot::Note(std::string deviation) {
    if (deviation_.empty()) {
        deviation_ = std::move(deviation);
    }
}

std::optional<FingerStep> WindowPilot::Decide(double now) {
    if (hold_) {
        return KeepHolding(now);
    }
    if (settingsStep_ != SettingsStep::Done) {
        if (std::optional<FingerStep> step = VisitSettings(now)) {
            return step;
        }
    }
    if (shopStep_ != ShopStep::Done) {
        if (std::optional<FingerStep> step = VisitShop(now)) {
            return step;
        }
    }
    const auto open = [&](const auto& windows) -> std::string {
        for (const std::string_view window : windows) {
            if (view_.IsOpen(window)) {
                return std::string(window);
            }
        }
        return {};
    };
    std::string window = open(ResultWindows);
    const bool result = !window.empty();
    if (!result) {
        window = open(FailedWindows);
    }
    const bool reward = window.empty() && view_.IsOpen(RewardWindow);
    if (reward) {
        window = std::string(RewardWindow);
    }
    if (window.empty()) {
        openWindow_.clear();
        return std::nullopt;
    }
    if (window != openWindow_) {
        openWindow_ = window;
        openedAt_ = now;
        steadySince_.clear();
    }
    if (reward) {
        return OnReward(now, window);
    }
    return result ? OnResult(now, window) : OnFailed(now, window);
}

std::optional<FingerStep> WindowPilot::OnReward(double now, const std::string& window) {
    const std::string_view answer = choice_.reward == PlayChoice::Reward::Wear ? UseButton : NotUseButton;
    return TryPress(now, window, std::string(answer), Release::Tap).value_or(FingerStep{});
}

std::optional<FingerStep> WindowPilot::OnResult(double now, const std::string& window) {
    if (videoChosen_) {
        // The video, its payout and the next level come by themselves.
        return FingerStep{};
    }
    if (choice_.kind == PlayChoice::Kind::Video && window == ResultWindows[0]) {
        if (std::optional<FingerStep> press =
                TryPress(now, window, std::string(RewardedButton), Release::OnGauge)) {
            videoChosen_ = true;
            return press;
        }
        if (now - openedAt_ < VideoPatienceSeconds) {
            return FingerStep{};
        }
        Note("plain:no_video");
    }
    return TryPress(now, window, std::string(NextLevelButton), Release::Tap).value_or(FingerStep{});
}

std::optional<FingerStep> WindowPilot::OnFailed(double now, const std::string& window) {
    if (choice_.kind == PlayChoice::Kind::Revive && !revivePressed_ && window == FailedWindows[0]) {
        if (std::optional<FingerStep> press =
                TryPress(now, window, std::string(ReviveButton), Release::Tap)) {
            revivePressed_ = true;
            return press;
        }
        if (now - openedAt_ < RevivePatienceSeconds) {
            return FingerStep{};
        }
        Note("retry:no_revive");
    }
    const double wait = revivePressed_ ? RetryAfterReviveSeconds : ReadSeconds;
    return TryPress(now, window, std::string(RetryButton), Release::Tap, wait).value_or(FingerStep{});
}

std::optional<FingerStep> WindowPilot::TryPress(double now, const std::string& window,
                                                const std::string& button, Release release,
                                                double steadySeconds) {
    const std::optional<ButtonSight> sight = view_.Button(window, button);
    if (!sight || !sight->pressable) {
        steadySince_.erase(button);
        return std::nullopt;
    }
    const double since = steadySince_.try_emplace(button, now).first->second;
    if (now - since < steadySeconds || now - lastTapAt_ < RetapSeconds) {
        return std::nullopt;
    }
    hold_ = Hold{window, sight->centre, 0, release};
    gauge_ = GaugeWatch{};
    gauge_.since = now;
    return FingerStep{FingerStep::Kind::Press, sight->centre};
}

std::optional<FingerStep> WindowPilot::KeepHolding(double now) {
    Hold& hold = *hold_;
    ++hold.frames;
    bool lift = hold.release == Release::Tap && hold.frames > TapHoldFrames;
    if (hold.release == Release::OnGauge) {
        const std::optional<float> angle = view_.CursorAngle(hold.window);
        if (angle) {
            if (!gauge_.last) {
                gauge_.lowest = gauge_.highest = *angle;
            }
            gauge_.lowest = std::min(gauge_.lowest, *angle);
            gauge_.highest = std::max(gauge_.highest, *angle);
            // The finger's lift stops the cursor where it stands now or, if the window hears it a
            // frame later, where it stands next: both must be in the zone.
            const std::optional<float> share = GaugeShare(*angle);
            const std::optional<float> next =
                gauge_.last ? GaugeShare(2.0f * *angle - *gauge_.last) : std::nullopt;
            const bool swingKnown = now - gauge_.since >= SweepWatchSeconds;
            if (swingKnown && share && next && GaugeMultiplier(*share) == choice_.multiplier &&
                GaugeMultiplier(*next) == choice_.multiplier) {
                lift = true;
            } else if (now - gauge_.since >= GaugeGiveUpSeconds) {
                Note("video:missed_zone");
                lift = true;
            }
            gauge_.last = angle;
        } else if (now - gauge_.since >= GaugeGiveUpSeconds) {
            Note("video:no_gauge");
            lift = true;
        }
    }
    if (!lift) {
        return FingerStep{};
    }
    const FingerStep up{FingerStep::Kind::Release, hold.at};
    hold_.reset();
    lastTapAt_ = now;
    return up;
}

std::optional<float> WindowPilot::GaugeShare(float angle) const {
    const float sweep = gauge_.highest - gauge_.lowest;
    if (sweep < SmallestSweepDegrees) {
        return std::nullopt;
    }
    return std::clamp((angle - gauge_.lowest) / sweep, 0.0f, 1.0f);
}

}  // namespace app
