// The market a build is made for. The build for the Chinese market goes without the
// cross-promotion display.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class BuildRegion { Global, China };

// The command-line names: "global", "china".
std::optional<BuildRegion> ParseBuildRegion(std::string_view name);

}  // namespace engine
