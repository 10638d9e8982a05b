/*
 * Converts between advert policies and their names by scanning one shared table, so both
 * directions agree as long as each policy has a row there.
 */
#include "engine/services/AdvertPolicy.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The row count is part of the type, so adding a policy means raising the 4 as well.
constexpr std::array<std::pair<AdvertPolicy, std::string_view>, 4> Names{{
    {AdvertPolicy::Interactive, "interactive"},
    {AdvertPolicy::Complete, "complete"},
    {AdvertPolicy::Abort, "abort"},
    {AdvertPolicy::Unavailable, "unavailable"},
}};

}  // namespace

std::optional<AdvertPolicy> ParseAdvertPolicy(std::string_view name) {
    for (const auto& [policy, policyName] : Names) {
        if (policyName == name) {
            return policy;
        }
    }
    return std::nullopt;
}

std::string_view AdvertPolicyName(AdvertPolicy policy) {
    for (const auto& [candidate, name] : Names) {
        if (candidate == policy) {
            return name;
        }
    }
    return "unknown";
}

}  // namespace engine
