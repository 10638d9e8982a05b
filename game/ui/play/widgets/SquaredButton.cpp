#include "game/ui/play/widgets/SquaredButton.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/device/GameFeedback.h"

namespace game {

SquaredButton::SquaredButton(bool useTapAnimation, engine::Button* button)
    : _useTapAnimation(useTapAnimation), _button(button) {}

void SquaredButton::Awake() {
    if (!_button) {
        return;
    }
    _button->AddClickListener([self = engine::Ref<SquaredButton>(this)] {
        GameFeedback::Play(FeedbackMoment::ButtonPress);
        if (self && self->_useTapAnimation) {
            self->PlayTap();
        }
    });
}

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

void SquaredButton::PlayTap() {
    // A quick second tap starts the squash again from rest instead of shrinking the shrunk button.
    _tapTween.Kill();
    GetTransform().SetLocalScale(engine::Vec3{1.0f});
    _tapTween = GetRuntime()
                    .Tweens()
                    .Scale(GetTransform(), TapScale, TapSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace game
