/*
 * Labels the panel and, if it is movable, starts a routine that waits a random time and then
 * slides the models back and forth without end. The stored tween links that slide to Blink, which
 * kills it where it stands before flashing the panel's material.
 */
#include "game/finale/BonusPanel.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/render/Material.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

namespace game {
namespace {

constexpr float LongestWaitBeforeSliding = 3.0f;
constexpr float FlashSeconds = 0.25f;
// Back and forth three times: three white flashes ending at the panel's own colour.
constexpr int FlashLoops = 6;

}  // namespace

BonusPanel::BonusPanel(Fields fields)
    : _coinMultiplier(fields.coinMultiplier),
      _movable(fields.movable),
      _multiplierText(std::move(fields.multiplierText)),
      _panelMesh(std::move(fields.panelMesh)),
      _models(std::move(fields.models)),
      _rightMovePos(std::move(fields.rightMovePos)) {}

float BonusPanel::SlideSeconds() const {
    // A multiplier of 10 gives 2 seconds; from 27 upwards the lower limit of 0.3 holds.
    return std::max(ShortestSlideSeconds, 3.0f - 0.1f * static_cast<float>(_coinMultiplier));
}

void BonusPanel::Awake() {
    if (_multiplierText) {
        _multiplierText->SetText(fmt::format("x{0}", _coinMultiplier));
    }
    if (_movable) {
        StartRoutine(StartMove());
    }
}

engine::Routine BonusPanel::StartMove() {
    // The random wait keeps several panels from sliding in step.
    co_await engine::WaitForSeconds{GetRuntime().GetRandom().Range(0.0f, LongestWaitBeforeSliding)};
    if (!_models || !_rightMovePos) {
        co_return;
    }
    // Each loop is one way across, so SlideSeconds is half of a full round trip.
    _moveTween = GetRuntime()
                     .Tweens()
                     .MoveX(*_models, _rightMovePos->Position().x, SlideSeconds())
                     .SetEase(engine::Ease::InOutQuad)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

void BonusPanel::Blink() {
    _moveTween.Kill();
    if (!_panelMesh) {
        return;
    }
    GetRuntime()
        .Tweens()
        .MaterialColor(_panelMesh->GetMaterial(), engine::Color::White(), FlashSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(FlashLoops, engine::LoopType::Yoyo)
        .SetTarget(GetSceneObject());
}

}  // namespace game
