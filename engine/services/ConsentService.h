// The privacy-consent service: the one-time consent banner, whether consent rules apply to the
// player, and the consent settings where an answer can be changed.
#pragma once

#include <functional>
#include <optional>

namespace engine {

class ConsentService {
public:
    virtual ~ConsentService() = default;

    // Shows the banner when consent rules apply and the player has never answered; else nothing.
    virtual void ShowConsentBanner() = 0;
    // Answered on the main thread in a later frame.
    virtual void IsConsentApplicable(std::function<void(bool applies)> onAnswer) = 0;
    virtual void OpenConsentSettings() = 0;

    // For the consent overlay: what is on screen and the player's answer, which closes both.
    virtual bool IsConsentBannerShown() const = 0;
    virtual bool IsConsentSettingsOpen() const = 0;
    virtual void AnswerConsent(bool accepted) = 0;
    virtual void CloseConsentSettings() = 0;
    // Nothing until the player has answered, on this run or an earlier one.
    virtual std::optional<bool> ConsentGiven() const = 0;
};

}  // namespace engine
