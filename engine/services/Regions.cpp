/*
 * Turns region names into enum values by exact, case-sensitive comparison.
 */
#include "engine/services/BuildRegion.h"
#include "engine/services/PrivacyRegion.h"

namespace engine {

std::optional<PrivacyRegion> ParsePrivacyRegion(std::string_view name) {
    if (name == "eea") {
        return PrivacyRegion::Eea;
    }
    if (name == "world") {
        return PrivacyRegion::RestOfWorld;
    }
    // An empty name or a different spelling such as "EEA" ends here, so the caller must handle the
    // missing value.
    return std::nullopt;
}

std::optional<BuildRegion> ParseBuildRegion(std::string_view name) {
    if (name == "global") {
        return BuildRegion::Global;
    }
    if (name == "china") {
        return BuildRegion::China;
    }
    return std::nullopt;
}

}  // namespace engine
