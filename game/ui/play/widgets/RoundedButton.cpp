#include "game/ui/play/widgets/RoundedButton.h"

#include <utility>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/device/GameFeedback.h"

namespace game {
namespace {

constexpr float PulseUpScale = 1.05f;
constexpr float PulseDownScale = 0.9f;
constexpr float PulseUpSeconds = 0.3f;
constexpr float PulseSettleSeconds = 0.4f;
constexpr float PulseRestSeconds = 0.5f;
constexpr float SweepSeconds = 0.7f;
constexpr float SweepRestSeconds = 1.5f;
constexpr float GreyedAlpha = 0.4f;

}  // namespace

RoundedButton::RoundedButton(Fields fields) : _fields(std::move(fields)) {}

void RoundedButton::Awake() {
    if (_fields.button) {
        _fields.button->AddClickListener([] { GameFeedback::Play(FeedbackMoment::ButtonPress); });
    }
    if (!_fields.twinkleEffect) {
        return;
    }
    if (!_fields.useTwinkleEffect) {
        _fields.twinkleEffect->SetActive(false);
        return;
    }
    _twinkleEffectRect = _fields.twinkleEffect->GetComponent<engine::RectTransform>();
    if (_twinkleEffectRect) {
        _twinkleEffectDefaultPos = _twinkleEffectRect->AnchoredPosition();
    }
}

void RoundedButton::SetInteractable(bool interactable) {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) {
        return;
    }
    group->SetAlpha(interactable ? 1.0f : GreyedAlpha);
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(interactable);
}

void RoundedButton::StartAnimation() {
    // A second start must not stack a second pulse on the first one.
    _scaleSeq.Kill();
    _twinkleSeq.Kill();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    if (_fields.useScaleAnimation) {
        engine::Transform& transform = GetTransform();
        auto step = [&](float scale, float seconds) {
            return tweens.Scale(transform, scale, seconds).SetEase(engine::Ease::InOutQuad);
        };
        _scaleSeq = tweens.CreateSequence();
        _scaleSeq.Append(step(PulseUpScale, PulseUpSeconds))
            .Append(step(PulseDownScale, PulseSettleSeconds))
            .Append(step(1.0f, PulseSettleSeconds))
            .AppendInterval(PulseRestSeconds)
            .Append(step(PulseUpScale, PulseUpSeconds));
        if (_fields.useTwinkleEffect) {
            _scaleSeq.AppendCallback([this] {
                _twinkleSeq.Kill();
                _twinkleSeq = BuildSweep();
            });
        }
        _scaleSeq.Append(step(PulseDownScale, PulseSettleSeconds))
            .Append(step(1.0f, PulseSettleSeconds))
            .AppendInterval(PulseRestSeconds)
            .SetLoops(-1, engine::LoopType::Restart);
        _scaleSeq.Play();
    } else if (_fields.useTwinkleEffect) {
        _twinkleSeq = BuildSweep();
        _twinkleSeq.AppendInterval(SweepRestSeconds).SetLoops(-1, engine::LoopType::Restart);
        _twinkleSeq.Play();
    }
}

void RoundedButton::StopAnimation() {
    _scaleSeq.Rewind();
    _twinkleSeq.Rewind();
}

engine::Sequence RoundedButton::BuildSweep() {
    engine::RectTransform* shine = _twinkleEffectRect.Get();
    engine::Button* button = _fields.button.Get();
    if (!shine || !button) {
        return {};
    }
    const engine::RectTransform* buttonRect = button->GetComponent<engine::RectTransform>();
    const float distance = buttonRect ? 2.0f * buttonRect->Size().x : 0.0f;
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::Tween move = tweens
                             .To<float>([shine] { return shine->AnchoredPosition().x; },
                                        [shine](const float& x) {
                                            shine->SetAnchoredPosition({x, shine->AnchoredPosition().y});
                                        },
                                        distance, SweepSeconds)
                             .SetRelative()
                             .SetEase(engine::Ease::Linear)
                             .SetTarget(*shine);
    engine::Ref<engine::RectTransform> shineRef(shine);
    const engine::Vec2 home = _twinkleEffectDefaultPos;
    engine::Sequence sweep = tweens.CreateSequence();
    sweep.Append(move).AppendCallback([shineRef, home] {
        if (engine::RectTransform* rect = shineRef.Get()) {
            rect->SetAnchoredPosition(home);
        }
    });
    return sweep;
}

}  // namespace game
