// The kind of device a touch source stands for: a phone with a touch screen, or a desktop where the
// mouse stands in for the finger. The numbers are the engine's platform codes, which game code may
// store or log.
#pragma once

#include <cstdint>

namespace engine {

enum class PlatformKind : int32_t {
    Desktop = 0,
    IOS = 8,
    Android = 11,
};

constexpr bool IsTouchScreen(PlatformKind kind) {
    return kind == PlatformKind::IOS || kind == PlatformKind::Android;
}

}  // namespace engine
