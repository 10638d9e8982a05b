// Where a world-space interface element shows on screen, so that floating labels can keep clear of
// each other.
#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The box around the element's corners in the camera's viewport (0 to 1 across the view); nullopt
// when a corner lies behind the camera.
std::optional<engine::Rect> ViewportBounds(const engine::RectTransform& element, const engine::Camera& camera,
                                           float aspect);

// Whether the two boxes share more than an edge.
bool Overlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace game
