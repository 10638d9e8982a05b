// The sorting layers of 2D renderers by name.
#pragma once

namespace game {

struct SortingLayerName {
    static constexpr const char* DEFAULT = "Default";
};

}  // namespace game
