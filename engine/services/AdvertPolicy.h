// How the local advertising service answers show requests. Windowed play shows the advert overlay
// and lets the player watch or close it; headless runs and tests settle every advert at once.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class AdvertPolicy {
    Interactive,  // the overlay runs its countdown; closing before the end is not a completed view
    Complete,     // every advert is watched to the end
    Abort,        // every advert is closed before its end
    Unavailable,  // no advert ever loads: no rewarded video, no banner, interstitials close unseen
};

// The command-line names: "interactive", "complete", "abort", "unavailable".
std::optional<AdvertPolicy> ParseAdvertPolicy(std::string_view name);
std::string_view AdvertPolicyName(AdvertPolicy policy);

}  // namespace engine
