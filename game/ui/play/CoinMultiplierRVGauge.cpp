#include "game/ui/play/CoinMultiplierRVGauge.h"

#include <cmath>
#include <utility>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {
namespace {

constexpr float PulseScale = 1.15f;
constexpr float PulseSeconds = 0.1f;
constexpr float ZoneEdgeSlack = 1e-6f;

}  // namespace

CoinMultiplierRVGauge::CoinMultiplierRVGauge(float cursorMoveAngle, engine::RectTransform* cursorRect,
                                             engine::RectTransform* cursorImage)
    : _cursorMoveAngle(cursorMoveAngle), _cursorRect(cursorRect), _cursorImage(cursorImage) {}

int32_t CoinMultiplierRVGauge::MultiplierAt(float progress) {
    // The slack keeps the zone edges where they are meant to be on both sides: in float, 0.6 lies
    // a hair further from the middle than 0.4 does.
    const float distance = std::abs(progress - 0.5f) - ZoneEdgeSlack;
    if (distance <= 0.1f) {
        return 5;
    }
    if (distance <= 0.25f) {
        return 4;
    }
    if (distance <= 0.4f) {
        return 3;
    }
    return 2;
}

void CoinMultiplierRVGauge::Awake() {
    _cursorDefaultAngle = -0.5f * _cursorMoveAngle;
    if (engine::RectTransform* cursor = _cursorRect.Get()) {
        cursor->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, _cursorDefaultAngle});
    }
}

void CoinMultiplierRVGauge::OnDestroy() {
    _gaugeTween.Kill();
}

void CoinMultiplierRVGauge::StartCursor(std::function<void(int32_t)> onValueChanged) {
    _isStopped = false;
    _onValueChanged = std::move(onValueChanged);
    if (_onValueChanged) {
        _onValueChanged(_nowMultiplier);
    }
    _gaugeTween.Kill();
    _gaugeTween =
        GetRuntime()
            .Tweens()
            .To<float>([] { return 0.0f; }, [this](const float& progress) { ApplyProgress(progress); }, 1.0f,
                       SwingSeconds)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(*this);
}

void CoinMultiplierRVGauge::StopCursor() {
    _isStopped = true;
    _gaugeTween.Pause();
    if (engine::RectTransform* image = _cursorImage.Get()) {
        GetRuntime()
            .Tweens()
            .Scale(image->GetTransform(), PulseScale, PulseSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
}

void CoinMultiplierRVGauge::ApplyProgress(float progress) {
    if (engine::RectTransform* cursor = _cursorRect.Get()) {
        cursor->GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, _cursorDefaultAngle + _cursorMoveAngle * progress});
    }
    const int32_t multiplier = MultiplierAt(progress);
    if (multiplier != _nowMultiplier) {
        _nowMultiplier = multiplier;
        if (_onValueChanged) {
            _onValueChanged(multiplier);
        }
    }
}

}  // namespace game
