// Small builders for the interface trees of the windows: an element placed by anchors, a rounded
// panel, a bold outlined label and a button with its label. Every element goes on the UI layer;
// decorations are no raycast targets, so that only buttons and panels that should stop a finger do.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace game::kit {

// Where an element sits in its parent: both anchors at `anchor` (a fraction of the parent rect),
// its pivot there too unless given, `position` from the anchor and a fixed `size`.
struct Place {
    engine::Vec2 anchor{0.5f};
    engine::Vec2 position{0.0f};
    engine::Vec2 size{100.0f};
    engine::Vec2 pivot{-1.0f};  // negative: the same as the anchor
};

// Stretched over the whole parent rect, less `margin` on every side.
engine::RectTransform& AddFill(engine::SceneObject& parent, const std::string& name, float margin = 0.0f);
engine::RectTransform& AddElement(engine::SceneObject& parent, const std::string& name, const Place& place);

// A rounded panel; it stops fingers only when `blocksTouches` is set.
engine::Image& AddPanel(engine::SceneObject& parent, const std::string& name, const Place& place,
                        const engine::Color& color, float cornerRadius, bool blocksTouches = false);
// A circle of diameter `size` (coins, badges, icons).
engine::Image& AddDisc(engine::SceneObject& parent, const std::string& name, const engine::Vec2& anchor,
                       const engine::Vec2& position, float size, const engine::Color& color);

struct LabelStyle {
    float fontSize = 56.0f;
    engine::Color color = engine::Color::White();
    engine::Alignment alignment = engine::Alignment::MiddleCenter;
    bool outline = true;
    // One line, drawn smaller where a translation would run past the rect.
    bool shrinksToFit = false;
};
engine::TextLabel& AddLabel(engine::SceneObject& parent, const std::string& name, const Place& place,
                            std::string text, const LabelStyle& style = {});
// A label stretched over its parent.
engine::TextLabel& AddFillLabel(engine::SceneObject& parent, const std::string& name, std::string text,
                                const LabelStyle& style = {});

struct ButtonParts {
    engine::SceneObject* object = nullptr;
    engine::Button* button = nullptr;
    engine::Image* background = nullptr;
    engine::TextLabel* label = nullptr;
    engine::CanvasGroup* group = nullptr;
};
// A rounded button with a canvas group on its object and a label over it; the background is the
// button's target graphic and its only raycast target.
ButtonParts AddButton(engine::SceneObject& parent, const std::string& name, const Place& place,
                      const engine::Color& color, std::string text, float fontSize = 64.0f);

}  // namespace game::kit
