#include "engine/services/LocalConsentService.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFolder.h"

namespace fuzz {

// The stored consent answer, read from its file as the service reads it at start; a record it
// cannot use is set aside, never refused with an error.
void FeedConsentRecord(std::string_view input) {
    WriteScratchFile(std::string(engine::LocalConsentService::RecordKey) + ".json", input);
    engine::CallbackQueue callbacks;
    const engine::LocalConsentService consent(callbacks, engine::PrivacyRegion::Eea, ScratchFolder());
    (void)consent.ConsentGiven();
}

}  // namespace fuzz
