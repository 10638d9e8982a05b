#include "game/kit/WorldText.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

// Canvas units per metre: fine enough for the text to be drawn sharp from the camera.
constexpr float UnitsPerMetre = 100.0f;

}  // namespace

engine::TextLabel& AddWorldText(engine::SceneObject& parent, const std::string& name,
                                const engine::Vec3& localPosition, std::string text,
                                const WorldTextStyle& style) {
    engine::SceneObject& canvasObject = parent.CreateChild(name);
    canvasObject.SetLayer(LayerNo::UI);
    engine::Transform& place = canvasObject.GetTransform();
    place.SetLocalPosition(localPosition);
    place.SetLocalScale(engine::Vec3{1.0f / UnitsPerMetre});
    canvasObject.AddComponent<engine::RectTransform>().SetSizeDelta(style.size * UnitsPerMetre);
    canvasObject.AddComponent<engine::Canvas>().SetRenderMode(engine::CanvasRenderMode::WorldSpace);

    engine::SceneObject& labelObject = canvasObject.CreateChild("Text");
    labelObject.SetLayer(LayerNo::UI);
    auto& rect = labelObject.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& label = labelObject.AddComponent<engine::TextLabel>();
    label.SetText(std::move(text));
    label.SetFontSize(style.lineHeight * UnitsPerMetre);
    label.SetBold(true);
    label.SetColor(style.color);
    label.SetOutlineColor(style.outline);
    label.SetOutlineWidth(style.lineHeight * UnitsPerMetre * 0.08f);
    // A world-space canvas takes no pointer events anyway; this keeps the label out of every hit test.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace game
