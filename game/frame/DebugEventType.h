// Debug-menu events of the event bus: syncing tuning values and the preset operations.
#pragma once

#include <cstdint>

namespace game {

enum class DebugEventType : int32_t {
    NeedsSyncSettings = 0,
    PresetCreated = 1,
    PresetOverwrote = 2,
    PresetChanged = 3,
    PresetDeleted = 4,
    NeedsDefaultValues = 5,
};

}  // namespace game
