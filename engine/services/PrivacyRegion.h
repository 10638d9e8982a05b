// Where the player is, as far as privacy law goes: in the European Economic Area (and the UK)
// the player must be asked for consent before personal data is used; elsewhere not.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class PrivacyRegion { Eea, RestOfWorld };

// The command-line names: "eea", "world".
std::optional<PrivacyRegion> ParsePrivacyRegion(std::string_view name);

}  // namespace engine
