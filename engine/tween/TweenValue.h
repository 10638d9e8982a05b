// The kinds of value a getter/setter tween can drive.
#pragma once

#include <concepts>

#include "engine/core/Math.h"

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Color> || std::same_as<T, Quat>;

}  // namespace engine
