#include "game/ui/play/MoveNavigationVerticalFlickBuilder.h"

#include "engine/ui/CanvasGroup.h"

namespace game {
namespace {

using engine::Vec2;

constexpr engine::Color TouchColor{1.0f, 1.0f, 1.0f, 0.45f};

}  // namespace

MoveNavigationVerticalFlick& AddVerticalFlickHint(engine::SceneObject& parent, const kit::Place& place) {
    engine::SceneObject& hint = kit::AddElement(parent, "FlickHint", place).GetSceneObject();
    auto& group = hint.AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);

    const float side = place.size.x < place.size.y ? place.size.x : place.size.y;
    kit::AddDisc(hint, "Touch", {0.5f, 0.5f}, {0.0f, -side * 0.3f}, side * 0.4f, TouchColor);
    // The finger pivots at its tip, so the flick tips it over the touch mark.
    engine::RectTransform& finger = kit::AddElement(
        hint, "Finger", {.position = {0.0f, -side * 0.3f}, .size = Vec2{side}, .pivot = {0.5f, 0.9f}});
    kit::AddFillLabel(finger.GetSceneObject(), "Hand", "\u261D", {.fontSize = side});
    return hint.AddComponent<MoveNavigationVerticalFlick>(&group, &finger);
}

}  // namespace game
