// Text that stands in the course: counts on walls, multipliers on panels, titles over doors. A
// world-space canvas on a child of `parent` holds one bold, outlined label that faces the runner
// coming down the track.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

namespace game {

struct WorldTextStyle {
    // The label's box in metres; the text is centred in it.
    engine::Vec2 size{2.0f, 1.0f};
    // The height of a line of text in metres.
    float lineHeight = 0.6f;
    engine::Color color = engine::Color::White();
    engine::Color outline = engine::Color::Black();
};

// The label sits at `localPosition` in `parent`; its canvas is the new child called `name`.
engine::TextLabel& AddWorldText(engine::SceneObject& parent, const std::string& name,
                                const engine::Vec3& localPosition, std::string text,
                                const WorldTextStyle& style = {});

}  // namespace game
