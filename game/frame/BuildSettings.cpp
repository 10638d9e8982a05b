#include "game/frame/BuildSettings.h"

namespace game {

BuildSettings::Fields BuildSettings::_current{};

BuildSettings::BuildSettings(const Fields& fields)
    : _debug(fields.debug),
      _facebookAdMode(fields.facebookAdMode),
      _fbCamAngle(fields.fbCamAngle),
      _useFixedBiome(fields.useFixedBiome),
      _fixedBiome(fields.fixedBiome),
      _decreaseMuscleWhenBlowEnemy(fields.decreaseMuscleWhenBlowEnemy) {}

void BuildSettings::Awake() {
    _current = {_debug,         _facebookAdMode, _fbCamAngle,
                _useFixedBiome, _fixedBiome,     _decreaseMuscleWhenBlowEnemy};
}

}  // namespace game
