// The small builders the local services' overlays are made of: elements placed by anchors,
// painted panels that take no finger, and bold labels with an ink outline, in reference-canvas
// units (1080 x 1920). The game's own windows have their kit; the engine cannot use it.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace engine::overlay {

inline constexpr Color Ink = Color::FromBytes(32, 28, 48);

struct Place {
    Vec2 anchor{0.5f};
    Vec2 position{0.0f};
    Vec2 size{100.0f};
    Vec2 pivot{0.5f};
};

void SetLayerInTree(SceneObject& object, int layer);

RectTransform& Element(SceneObject& parent, std::string name, const Place& place);
// Stretched over the whole parent, less `margin` on every side.
RectTransform& Fill(SceneObject& parent, std::string name, float margin = 0.0f);

// Decoration: it never takes a finger.
Image& Paint(RectTransform& rect, const Color& color, float cornerRadius);
Image& Panel(SceneObject& parent, std::string name, const Place& place, const Color& color,
             float cornerRadius);

struct TextStyle {
    float fontSize = 56.0f;
    Color color = Color::White();
    bool outline = true;
    Alignment alignment = Alignment::MiddleCenter;
    bool shrinksToFit = false;
};
TextLabel& Write(RectTransform& rect, const TextStyle& style);

}  // namespace engine::overlay
