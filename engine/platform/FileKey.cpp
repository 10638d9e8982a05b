#include "engine/platform/FileKey.h"

#include <algorithm>

namespace engine {

bool IsValidFileKey(std::string_view key) {
    // Leaves room in a 255-byte file name for the suffixes of temporary and set-aside copies.
    constexpr std::size_t kMaxLength = 100;
    return !key.empty() && key.size() <= kMaxLength && std::ranges::all_of(key, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

}  // namespace engine
