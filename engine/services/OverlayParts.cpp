#include "engine/services/OverlayParts.h"

#include <utility>

#include "engine/scene/Transform.h"

namespace engine::overlay {

void SetLayerInTree(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (Transform* child : object.GetTransform().Children()) {
        SetLayerInTree(child->GetSceneObject(), layer);
    }
}

RectTransform& Element(SceneObject& parent, std::string name, const Place& place) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetPivot(place.pivot);
    rect.SetAnchoredPosition(place.position);
    rect.SetSizeDelta(place.size);
    return rect;
}

RectTransform& Fill(SceneObject& parent, std::string name, float margin) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsets(Vec2{margin}, Vec2{-margin});
    return rect;
}

Image& Paint(RectTransform& rect, const Color& color, float cornerRadius) {
    auto& image = rect.GetSceneObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    image.SetRaycastTarget(false);
    return image;
}

Image& Panel(SceneObject& parent, std::string name, const Place& place, const Color& color,
             float cornerRadius) {
    return Paint(Element(parent, std::move(name), place), color, cornerRadius);
}

TextLabel& Write(RectTransform& rect, const TextStyle& style) {
    auto& label = rect.GetSceneObject().AddComponent<TextLabel>();
    label.SetFontSize(style.fontSize);
    label.SetBold(true);
    label.SetColor(style.color);
    label.SetAlignment(style.alignment);
    label.SetShrinksToFit(style.shrinksToFit);
    if (style.outline) {
        label.SetOutlineColor(Ink);
        label.SetOutlineWidth(style.fontSize * 0.08f);
    }
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace engine::overlay
