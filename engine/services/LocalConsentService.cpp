/*
 * Holds the player's consent answer in memory, backed by a save store record. The constructor
 * restores an earlier answer, and AnswerConsent replaces both copies. An empty accepted_ means no
 * answer yet, which together with the region decides whether the banner may open.
 */
#include "engine/services/LocalConsentService.h"

#include "engine/core/Log.h"

namespace engine {

LocalConsentService::LocalConsentService(CallbackQueue& callbacks, PrivacyRegion region,
                                         std::filesystem::path folder)
    : callbacks_(callbacks), region_(region), store_(std::move(folder)) {
    std::optional<nlohmann::json> record = store_.Load(RecordKey);
    if (!record) {
        return;
    }
    const auto accepted = record->is_object() ? record->find("accepted") : record->end();
    // A record that is no object, lacks the field or holds a non-boolean such as "yes" falls
    // through, leaving accepted_ empty.
    if (record->is_object() && accepted != record->end() && accepted->is_boolean()) {
        accepted_ = accepted->get<bool>();
        return;
    }
    // Kept aside with a warning that names the file and the field; the player is asked again.
    store_.SetAside(RecordKey, "$.accepted: expected true or false");
}

void LocalConsentService::ShowConsentBanner() {
    // This tests for an answer, not its value: a stored refusal also keeps the banner closed.
    if (Applies() && !accepted_) {
        bannerShown_ = true;
    }
}

void LocalConsentService::IsConsentApplicable(std::function<void(bool applies)> onAnswer) {
    callbacks_.Post([onAnswer = std::move(onAnswer), applies = Applies()] {
        if (onAnswer) {
            onAnswer(applies);
        }
    });
}

void LocalConsentService::AnswerConsent(bool accepted) {
    accepted_ = accepted;
    bannerShown_ = false;
    settingsOpen_ = false;
    if (StoreResult result = store_.Save(RecordKey, {{"accepted", accepted}}); !result) {
        Log::Warning("consent answer kept for this run only: {}", result.error);
    }
}

}  // namespace engine
