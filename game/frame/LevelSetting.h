// One entry of a level list: the name of the level's scene.
#pragma once

#include <string>

namespace game {

struct LevelSetting {
    std::string Name;
};

}  // namespace game
