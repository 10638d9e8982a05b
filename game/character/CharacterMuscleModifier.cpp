#include "game/character/CharacterMuscleModifier.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterTuning.h"
#include "game/course/Barbell.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {
namespace {

// Up to four plates the body shrinks by at most a tenth; the top keeps it within 3.2 times its size.
constexpr float BodyScaleBasePlates = 4.0f;
constexpr float BodyScaleMin = -0.1f;
constexpr float BodyScaleMax = 2.2f;
// The band sits at its own size at two plates and grows by a quarter per plate.
constexpr float BandScaleBasePlates = 2.0f;
// Five plates give 0.25 * 3 = 0.75, a band 1.75 times its size. Below two plates the lower bound
// holds it at 0.9, and from 27 plates on the upper bound holds it at 7.16.
constexpr float BandScalePerPlate = 0.25f;
constexpr float BandScaleMin = -0.1f;
constexpr float BandScaleMax = 6.16f;
// A rate such as 0.7 is a little less than 0.7 as a float; without this slack 0.7 of 30 points
// would round down to 20 instead of 21.
constexpr double RateSlack = 1e-4;

}  // namespace

CharacterMuscleModifier::CharacterMuscleModifier(Fields fields)
    : _deformableMeshes(std::move(fields.deformableMeshes)),
      _bodyMesh(std::move(fields.bodyMesh)),
      _bandModel(std::move(fields.bandModel)),
      _rageBodyMat(std::move(fields.rageBodyMat)) {}

void CharacterMuscleModifier::Awake() {
    InGameEvents::Subscribe(this);
    // The sizes the growth is measured from. Scaling from the current size instead would compound
    // with every refresh.
    _defaultCharScale = GetTransform().LocalScale();
    if (_bandModel) {
        _defaultBandScale = _bandModel->LocalScale();
    }
    if (_bodyMesh) {
        _bodyDefaultMat = _bodyMesh->GetMaterial();
    }
}

void CharacterMuscleModifier::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CharacterMuscleModifier::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::PlayerDeath:
            _isDead = true;
            break;
        case GameEventType::PlayerRevived:
            _isDead = false;
            // The dead flag must be cleared first, since RefreshMuscle does nothing while it is
            // set. Rereading the bar picks up plates that changed in the meantime.
            if (TakePlateCount()) {
                RefreshMuscle();
            }
            break;
        case GameEventType::PlateCountChanged:
            // The bar is looked up at a plate change and then kept; until one is found, pickups
            // and revivals leave the muscles as they are.
            if (!_barbell) {
                _barbell = GetSceneObject().GetComponentInChildren<Barbell>();
            }
            if (TakePlateCount()) {
                RefreshMuscle();
            }
            break;
        case GameEventType::BarbellPickedUp:
            if (TakePlateCount()) {
                RefreshMuscle();
            }
            break;
        case GameEventType::FightEnemiesPhaseStarted:
            if (_bodyMesh && _rageBodyMat) {
                _bodyMesh->SetSharedMaterial(_rageBodyMat);
            }
            break;
        case GameEventType::FightEnemiesPhaseEnded:
            if (_bodyMesh && _bodyDefaultMat) {
                _bodyMesh->SetMaterial(_bodyDefaultMat);
            }
            break;
        case GameEventType::BlowEnemy:
            if (BuildSettings::DecreaseMuscleWhenBlowEnemy()) {
                const CharacterSetting* setting = CharacterTuning();
                const int32_t most = setting ? setting->MuscleValueMax() : 0;
                // Only the muscle value drops, not the bar's plates, so the next plate count read
                // from the bar overwrites it. The value stops at 0.
                _muscleValue = std::clamp(_muscleValue - 1, 0, std::max(most, 0));
                RefreshMuscle();
            }
            break;
        default:
            break;
    }
}

bool CharacterMuscleModifier::TakePlateCount() {
    if (!_barbell) {
        return false;
    }
    _muscleValue = _barbell->GetCurrentPlateCount();
    return true;
}

void CharacterMuscleModifier::SetMuscleWithRate(float rate) {
    const CharacterSetting* setting = CharacterTuning();
    if (!setting) {
        return;
    }
    // Computed in double, because the slack is meant to absorb only the float error of the rate.
    const double points = std::floor(setting->MuscleValueMax() * static_cast<double>(rate) + RateSlack);
    // Rates come from code and lie in 0 to 1; anything else must still make a whole number.
    _muscleValue = std::isfinite(points) ? static_cast<int32_t>(std::clamp(points, -1e9, 1e9)) : 0;
    RefreshMuscle();
}

void CharacterMuscleModifier::StopTween() {
    // Old tweens must end before new ones start, or two would write the same scale or shape at
    // once.
    _scaleTween.Kill();
    _bandScaleTween.Kill();
    _muscleTween.Kill();
    _scaleTween = {};
    _bandScaleTween = {};
    _muscleTween = {};
}

void CharacterMuscleModifier::ApplyShapeKeyValue(float value) {
    for (const engine::Ref<engine::SkinnedMeshRenderer>& mesh : _deformableMeshes) {
        if (mesh) {
            mesh->SetBlendShapeWeight(0, value);
        }
    }
    // Remembered as the start of the next tween, so a refresh in the middle of one continues from
    // the shape now on screen.
    _shapeKeyValue = value;
}

void CharacterMuscleModifier::RefreshMuscle() {
    const CharacterSetting* setting = CharacterTuning();
    if (_isDead || !setting) {
        return;
    }
    const int32_t value = _muscleValue;
    // Tested from the highest threshold down, as a value that reaches phase 3 would normally pass
    // the phase 2 test too.
    if (value >= setting->RequiredPlateCountWhenPhase3()) {
        _musclePhase = game::MusclePhase::Phase3;
    } else if (value >= setting->RequiredPlateCountWhenPhase2()) {
        _musclePhase = game::MusclePhase::Phase2;
    } else {
        _musclePhase = game::MusclePhase::Phase1;
    }
    StopTween();

    engine::TweenManager& tweens = GetRuntime().Tweens();
    const float perPlate = setting->ShapeKeyValuePerPlate();
    // With 2.5 per plate and a maximum of 40, 10 plates aim at 25, and anything above 40 stays at
    // 100.
    const float shapeTarget = std::clamp(perPlate * static_cast<float>(value), 0.0f,
                                         perPlate * static_cast<float>(setting->MuscleValueMax()));
    _muscleTween = tweens
                       .To<float>([this] { return _shapeKeyValue; },
                                  [this](const float& shape) { ApplyShapeKeyValue(shape); }, shapeTarget,
                                  ShapeTweenSeconds)
                       .SetEase(engine::Ease::InOutQuad)
                       .SetTarget(*this);

    // With 0.05 per plate, 10 plates give 0.05 * 6 = 0.3, a body 1.3 times its default size; no
    // plates give -0.2, held at -0.1.
    const float growth =
        std::clamp(setting->ScaleAmountPerPlate() * (static_cast<float>(value) - BodyScaleBasePlates),
                   BodyScaleMin, BodyScaleMax);
    // The size event waits for the tween's end, when the new scale is reached.
    _scaleTween = tweens.Scale(GetTransform(), _defaultCharScale * (1.0f + growth), ScaleTweenSeconds)
                      .SetEase(engine::Ease::InOutQuad)
                      .OnComplete([] { InGameEvents::Trigger(GameEventType::PlayerSizeChanged); });

    if (_bandModel) {
        const float bandGrowth =
            std::clamp(BandScalePerPlate * (static_cast<float>(value) - BandScaleBasePlates), BandScaleMin,
                       BandScaleMax);
        _bandScaleTween =
            tweens.Scale(*_bandModel, _defaultBandScale * (1.0f + bandGrowth), ScaleTweenSeconds)
                .SetEase(engine::Ease::InOutQuad);
    }
    // Sent at once, with the phase already updated but the tweens only just created, so listeners
    // must not expect the final scale yet.
    InGameEvents::Trigger(GameEventType::CharacterMuscleChanged);
}

}  // namespace game
