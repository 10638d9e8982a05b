#include "game/finale/FightPhaseArea.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/TagName.h"

namespace game {

FightPhaseArea::FightPhaseArea(Fields fields)
    : _startTrigger(std::move(fields.startTrigger)),
      _endTrigger(std::move(fields.endTrigger)),
      _barbellLandingPos(std::move(fields.barbellLandingPos)),
      _gateSparkEffects(std::move(fields.gateSparkEffects)) {}

void FightPhaseArea::Awake() {
    InGameEvents::Subscribe(this);
}

void FightPhaseArea::OnDestroy() {
    InGameEvents::Dispose(this);
}

void FightPhaseArea::OnTriggerEvent(GameEventType eventType) {
    if (eventType != GameEventType::BarbellPickedUp) {
        return;
    }
    // Caught before the fall was over: the character's hand holds it now.
    _barbellFallingSeq.Kill();
    if (_barbell) {
        _barbell->SetTrailVisible(false);
    }
}

void FightPhaseArea::OnStartPhase() {
    if (_startTrigger) {
        _startTrigger->SetEnabled(false);
    }
    for (const engine::Ref<engine::ParticleEffect>& sparks : _gateSparkEffects) {
        if (sparks) {
            sparks->Stop();
        }
    }
}

void FightPhaseArea::MoveBarbell(game::Barbell& barbell) {
    _barbell = &barbell;
    engine::Transform& bar = barbell.GetTransform();
    engine::Transform* landing = _barbellLandingPos ? _barbellLandingPos.Get() : &GetTransform();
    bar.SetParent(landing, true);
    // The landing point stands still, so the hover point in its frame is fixed in the world too.
    GetRuntime()
        .Tweens()
        .Jump(bar, landing->TransformPoint(HoverOffset), ThrowJumpPower, 1, ThrowSeconds)
        .SetEase(engine::Ease::Linear);
    barbell.SetTrailVisible(true);
}

void FightPhaseArea::OnEndPhase(engine::Transform& player) {
    if (_endTrigger) {
        _endTrigger->SetEnabled(false);
    }
    // A character that never threw its barbell here has nothing to get back.
    if (!_barbell) {
        return;
    }
    engine::Transform& bar = _barbell->GetTransform();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // Still on its way up, it turns back from wherever it is.
    tweens.KillTweensOf(&bar);
    _barbell->GetSceneObject().SetTag(TagName::PLACED_BARBELL);
    bar.SetParent(&player, true);
    engine::Ref<game::Barbell> barbell = _barbell;
    _barbellFallingSeq =
        tweens.CreateSequence()
            .Append(tweens.LocalMove(bar, engine::Vec3{0.0f}, ReturnSeconds).SetEase(engine::Ease::Linear))
            .Join(tweens.Rotate(bar, engine::Vec3{0.0f}, ReturnSeconds, engine::RotateMode::FullTurn)
                      .SetEase(engine::Ease::Linear))
            .AppendCallback([barbell] {
                if (barbell) {
                    barbell->SetTrailVisible(false);
                }
            })
            .SetDelay(ReturnDelay);
}

}  // namespace game
