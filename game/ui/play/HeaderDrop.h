// The header of the ad-creative windows: it waits its own height above its place and drops part
// of the way down, overshooting a little, when the window opens.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace game {

inline constexpr float HeaderDropSeconds = 0.4f;

// The share of its start height the header drops: 0.55 in the ad-creative mode, 0.7 otherwise.
float HeaderDropFactor();

// Puts the header at an anchored Y of its own height.
void RaiseHeader(engine::RectTransform& header);

// Drops the header from its anchored Y, y, to y - y * HeaderDropFactor().
engine::Tween DropHeader(engine::TweenManager& tweens, engine::RectTransform& header);

}  // namespace game
