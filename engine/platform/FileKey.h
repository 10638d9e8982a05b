// Keys that name files in a store folder (save records, settings assets). Only plain names pass,
// so that a key from outside can never reach beyond its folder.
#pragma once

#include <string_view>

namespace engine {

// Non-empty, at most 100 characters of [A-Za-z0-9_-]: no separators, no "..", no dots at all.
bool IsValidFileKey(std::string_view key);

}  // namespace engine
