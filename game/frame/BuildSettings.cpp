#include "game/frame/BuildSettings.h"

namespace game {

BuildSettings::Fields BuildSettings::_current{};

void BuildSettings::Awake() {
    _current = _fields;
}

}  // namespace game
