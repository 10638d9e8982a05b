#include "game/kit/InterfaceKit.h"

#include <utility>

#include "game/frame/LayerNo.h"
#include "game/kit/InterfaceStyle.h"

namespace game::kit {
namespace {

engine::SceneObject& AddUiChild(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& child = parent.CreateChild(name);
    child.SetLayer(LayerNo::UI);
    return child;
}

void Apply(engine::RectTransform& rect, const Place& place) {
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetPivot(place.pivot.x < 0.0f ? place.anchor : place.pivot);
    rect.SetAnchoredPosition(place.position);
    rect.SetSizeDelta(place.size);
}

void Style(engine::TextLabel& label, std::string text, const LabelStyle& style) {
    label.SetText(std::move(text));
    label.SetFontSize(style.fontSize);
    label.SetBold(true);
    label.SetColor(style.color);
    label.SetAlignment(style.alignment);
    label.SetShrinksToFit(style.shrinksToFit);
    if (style.outline) {
        label.SetOutlineColor(style::Ink);
        label.SetOutlineWidth(style.fontSize * style::OutlineShare);
    }
    label.SetRaycastTarget(false);
}

}  // namespace

engine::RectTransform& AddFill(engine::SceneObject& parent, const std::string& name, float margin) {
    auto& rect = AddUiChild(parent, name).AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsets(engine::Vec2{margin}, engine::Vec2{-margin});
    return rect;
}

engine::RectTransform& AddElement(engine::SceneObject& parent, const std::string& name, const Place& place) {
    auto& rect = AddUiChild(parent, name).AddComponent<engine::RectTransform>();
    Apply(rect, place);
    return rect;
}

engine::Image& AddPanel(engine::SceneObject& parent, const std::string& name, const Place& place,
                        const engine::Color& color, float cornerRadius, bool blocksTouches) {
    engine::RectTransform& rect = AddElement(parent, name, place);
    auto& image = rect.GetSceneObject().AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    image.SetRaycastTarget(blocksTouches);
    return image;
}

engine::Image& AddDisc(engine::SceneObject& parent, const std::string& name, const engine::Vec2& anchor,
                       const engine::Vec2& position, float size, const engine::Color& color) {
    return AddPanel(parent, name, {.anchor = anchor, .position = position, .size = engine::Vec2{size}}, color,
                    size * 0.5f);
}

engine::TextLabel& AddLabel(engine::SceneObject& parent, const std::string& name, const Place& place,
                            std::string text, const LabelStyle& style) {
    engine::RectTransform& rect = AddElement(parent, name, place);
    auto& label = rect.GetSceneObject().AddComponent<engine::TextLabel>();
    Style(label, std::move(text), style);
    return label;
}

engine::TextLabel& AddFillLabel(engine::SceneObject& parent, const std::string& name, std::string text,
                                const LabelStyle& style) {
    engine::RectTransform& rect = AddFill(parent, name);
    auto& label = rect.GetSceneObject().AddComponent<engine::TextLabel>();
    Style(label, std::move(text), style);
    return label;
}

ButtonParts AddButton(engine::SceneObject& parent, const std::string& name, const Place& place,
                      const engine::Color& color, std::string text, float fontSize) {
    ButtonParts parts;
    engine::Image& background = AddPanel(parent, name, place, color, style::ButtonCornerRadius, true);
    parts.object = &background.GetSceneObject();
    parts.background = &background;
    parts.group = &parts.object->AddComponent<engine::CanvasGroup>();
    parts.button = &parts.object->AddComponent<engine::Button>();
    parts.button->SetTargetGraphic(&background);
    parts.label =
        &AddFillLabel(*parts.object, "Label", std::move(text), {.fontSize = fontSize, .shrinksToFit = true});
    return parts;
}

}  // namespace game::kit
