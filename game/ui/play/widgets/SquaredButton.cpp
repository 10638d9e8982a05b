#include "game/ui/play/widgets/SquaredButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

SquaredButton::SquaredButton(bool useTapAnimation, engine::Button* button)
    : _useTapAnimation(useTapAnimation), _button(button) {}

void SquaredButton::SetVisible(bool isVisible) {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) {
        return;
    }
    group->SetAlpha(isVisible ? 1.0f : 0.0f);
    group->SetInteractable(isVisible);
    group->SetBlocksRaycasts(isVisible);
}

void SquaredButton::SetBadgeVisible(bool /*isVisible*/) {}

}  // namespace game
