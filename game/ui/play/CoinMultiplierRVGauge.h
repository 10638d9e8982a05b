// The swinging cursor of the result window: it sweeps back and forth over a gauge whose middle pays
// the most, and the zone it points at is the multiplier a rewarded video would pay.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CoinMultiplierRVGauge : public engine::Behaviour {
public:
    // One swing from one end to the other.
    static constexpr float SwingSeconds = 0.6f;

    // `cursorMoveAngle`: the whole sweep in degrees, centred on the gauge's middle. The cursor
    // rect turns about its pivot; the cursor image pulses when the cursor stops.
    CoinMultiplierRVGauge(float cursorMoveAngle, engine::RectTransform* cursorRect,
                          engine::RectTransform* cursorImage);

    // The multiplier of the zone at sweep progress `progress` (0 one end, 1 the other): 5 in the
    // middle fifth, then 4, 3 and 2 towards the ends.
    static int32_t MultiplierAt(float progress);

    // Swings the cursor until stopped; `onValueChanged` hears the multiplier now and at every change.
    void StartCursor(std::function<void(int32_t)> onValueChanged);
    // Holds the cursor where it is; the multiplier keeps the value it has there.
    void StopCursor();

    bool IsStopped() const { return _isStopped; }
    int32_t NowMultiplier() const { return _nowMultiplier; }
    float CursorMoveAngle() const { return _cursorMoveAngle; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyProgress(float progress);

    float _cursorMoveAngle;
    engine::Ref<engine::RectTransform> _cursorRect;
    engine::Ref<engine::RectTransform> _cursorImage;
    bool _isStopped = true;
    int32_t _nowMultiplier = 2;
    float _cursorDefaultAngle = 0.0f;
    std::function<void(int32_t)> _onValueChanged;
    engine::Tween _gaugeTween;
};

}  // namespace game
