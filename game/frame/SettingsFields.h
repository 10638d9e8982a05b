// Field kinds that several settings assets share and that the content reader does not know by
// itself: names of other assets, and colours.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/ContentReader.h"

namespace game {

// A required, non-empty string that names something else (an object template, a sprite).
std::string ReadName(engine::ContentReader& reader, std::string_view key);
// An optional name: absent reads as empty; present must not be empty.
std::string ReadOptionalName(engine::ContentReader& reader, std::string_view key);

// A required colour written as "#RRGGBB" (opaque) or "#RRGGBBAA", hexadecimal in either case.
// Strings keep hand-edited files short and match what colour pickers copy.
engine::Color ReadColor(engine::ContentReader& reader, std::string_view key);

}  // namespace game
