#include "game/ui/play/MoveNavigationVerticalFlick.h"

#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {

MoveNavigationVerticalFlick::MoveNavigationVerticalFlick(engine::CanvasGroup* canvasGroup,
                                                         engine::RectTransform* fingerRect)
    : _canvasGroup(canvasGroup), _fingerRect(fingerRect) {}

void MoveNavigationVerticalFlick::Awake() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
    }
}

engine::Routine MoveNavigationVerticalFlick::Show() {
    if (_isShown) {
        co_return;
    }
    _isShown = true;
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1.0f);
    }
    if (_fingerRect) {
        engine::TweenManager& tweens = GetRuntime().Tweens();
        engine::RectTransform* finger = _fingerRect.Get();
        _flick = tweens.CreateSequence();
        _flick
            .Append(tweens
                        .To<float>([finger] { return finger->AnchoredPosition().y; },
                                   [finger](const float& y) {
                                       finger->SetAnchoredPosition({finger->AnchoredPosition().x, y});
                                   },
                                   FlickDepth, FlickSeconds)
                        .SetEase(engine::Ease::InSine)
                        .SetTarget(*finger))
            .Append(tweens.LocalRotate(finger->GetTransform(), {0.0f, 0.0f, TipDegrees}, TipSeconds)
                        .SetEase(engine::Ease::Linear))
            .AppendInterval(RestSeconds)
            .SetLoops(-1, engine::LoopType::Restart);
        _flick.SetTarget(GetSceneObject());
    }
    co_await engine::WaitForSeconds{ShownSeconds};
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
    }
}

}  // namespace game
