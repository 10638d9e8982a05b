#include "fuzz/FuzzTarget.h"

#include <algorithm>

namespace fuzz {

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets{
        {"save_record", &FeedSaveRecord},       {"preset_record", &FeedPresetRecord},
        {"consent_record", &FeedConsentRecord}, {"level_file", &FeedLevelFile},
        {"settings_asset", &FeedSettingsAsset}, {"terms_table", &FeedTermsTable},
    };
    return targets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    const std::vector<FuzzTarget>& targets = FuzzTargets();
    const auto found = std::ranges::find(targets, name, &FuzzTarget::name);
    return found == targets.end() ? nullptr : &*found;
}

}  // namespace fuzz
