/*
 * Moves the JSON in, so the assert checks the member, not the moved-from parameter.
 */
#include "game/frame/DebugSettingsRecord.h"

#include <cassert>

namespace game {

DebugSettingsRecord::DebugSettingsRecord(nlohmann::json fields) : fields_(std::move(fields)) {
    assert(fields_.is_object() && "a preset holds its fields by name");
}

}  // namespace game
