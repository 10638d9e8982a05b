#include "game/ui/play/MuscleGauge.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/character/CharacterTuning.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/TagName.h"
#include "game/kit/Term.h"
#include "game/ui/play/ViewportBounds.h"

namespace game {

MuscleGauge::MuscleGauge(Fields fields) : _fields(std::move(fields)) {}

void MuscleGauge::Awake() {
    InGameEvents::Subscribe(this);
    if (_fields.barValueImage) {
        _fields.barValueImage->SetFillAmount(1.0f);
    }
    if (const engine::Camera* camera = engine::Camera::Main(GetRuntime())) {
        _mainCamTransform = &camera->GetTransform();
    }
    _muscleModifier = MuscleModifier();
    _defaultLocalPosY = GetTransform().LocalPosition().y;
    SetShown(false);
}

void MuscleGauge::OnDestroy() {
    InGameEvents::Dispose(this);
}

void MuscleGauge::LateUpdate() {
    if (!_mainCamTransform) {
        if (const engine::Camera* camera = engine::Camera::Main(GetRuntime())) {
            _mainCamTransform = &camera->GetTransform();
        }
    }
    if (_mainCamTransform) {
        GetTransform().SetRotation(_mainCamTransform->Rotation());
    }
    KeepClearOfCourseTexts();
}

void MuscleGauge::KeepClearOfCourseTexts() {
    engine::CanvasGroup* fade = _fields.fade.Get();
    if (!fade || !IsShown()) {
        return;
    }
    const float target = CoversCourseText() ? 0.0f : 1.0f;
    const float step = GetRuntime().GetTime().deltaTime / ClearFadeSeconds;
    const float alpha = fade->Alpha();
    fade->SetAlpha(target < alpha ? std::max(target, alpha - step) : std::min(target, alpha + step));
}

bool MuscleGauge::CoversCourseText() const {
    const engine::Camera* camera = engine::Camera::Main(GetRuntime());
    const engine::RectTransform* gauge =
        _fields.gaugeTransform
            ? _fields.gaugeTransform->GetSceneObject().GetComponent<engine::RectTransform>()
            : nullptr;
    if (!camera || !gauge || !IsShown()) {
        return false;
    }
    const engine::Vec2 screen = engine::Canvas::ScreenSize();
    const float aspect = screen.x / screen.y;
    // The phase text is wider than the gauge's canvas.
    const engine::RectTransform* phase =
        _fields.musclePhaseText ? _fields.musclePhaseText->GetComponent<engine::RectTransform>() : nullptr;
    std::vector<engine::Rect> drawn;
    for (const engine::RectTransform* part : {gauge, phase}) {
        if (part) {
            if (const std::optional<engine::Rect> bounds = ViewportBounds(*part, *camera, aspect)) {
                drawn.push_back({.min = bounds->min - engine::Vec2{ClearMargin},
                                 .size = bounds->size + engine::Vec2{2.0f * ClearMargin}});
            }
        }
    }
    for (const engine::Canvas* canvas : engine::Canvas::LiveCanvases(GetRuntime())) {
        if (canvas->RenderMode() != engine::CanvasRenderMode::WorldSpace || !canvas->IsRootCanvas() ||
            &canvas->GetTransform() == _fields.gaugeTransform.Get()) {
            continue;
        }
        const auto* rect = canvas->GetComponent<engine::RectTransform>();
        const std::optional<engine::Rect> text = rect ? ViewportBounds(*rect, *camera, aspect) : std::nullopt;
        if (text &&
            std::ranges::any_of(drawn, [&](const engine::Rect& part) { return Overlap(part, *text); })) {
            return true;
        }
    }
    return false;
}

void MuscleGauge::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::LevelStart:
        case GameEventType::PlayerRevived:
        case GameEventType::FightEnemiesPhaseEnded:
            // Past the goal the strength is settled, and the end run's roof panels and bonus
            // enemies carry the texts that count there.
            SetShown(!_isPastGoal);
            break;
        case GameEventType::PlayerReachGoal:
            _isPastGoal = true;
            SetShown(false);
            break;
        case GameEventType::PlayerDeath:
        case GameEventType::FightEnemiesGameReachMaxReward:
            SetShown(false);
            break;
        case GameEventType::FightEnemiesPhaseStarted:
            // When blows cost muscle the player needs to see what is left.
            if (!BuildSettings::DecreaseMuscleWhenBlowEnemy()) {
                SetShown(false);
            }
            break;
        case GameEventType::CharacterMuscleChanged: {
            const CharacterMuscleModifier* muscles = MuscleModifier();
            const CharacterSetting* setting = CharacterTuning();
            if (muscles && setting && setting->MuscleValueMax() > 0) {
                SetBarValue(static_cast<float>(muscles->MuscleValue()) /
                            static_cast<float>(setting->MuscleValueMax()));
            }
            break;
        }
        default:
            break;
    }
}

CharacterMuscleModifier* MuscleGauge::MuscleModifier() {
    // Each skin has its own body; the one shown is the one whose muscles change.
    if (_muscleModifier && _muscleModifier->GetSceneObject().ActiveInHierarchy()) {
        return _muscleModifier.Get();
    }
    if (const engine::SceneObject* player = GetRuntime().FindWithTag(TagName::PLAYER)) {
        _muscleModifier = player->GetComponentInChildren<CharacterMuscleModifier>();
    }
    return _muscleModifier.Get();
}

void MuscleGauge::SetShown(bool shown) {
    if (_fields.fade) {
        _fields.fade->SetAlpha(1.0f);
    }
    if (_fields.gaugeTransform) {
        _fields.gaugeTransform->GetSceneObject().SetActive(shown);
    }
}

bool MuscleGauge::IsShown() const {
    return _fields.gaugeTransform && _fields.gaugeTransform->GetSceneObject().ActiveInHierarchy();
}

engine::Color MuscleGauge::ColorOf(float fill) const {
    if (fill >= 1.0f) {
        return _fields.excellentStateColor;
    }
    if (fill >= 0.75f) {
        return _fields.goodStateColor;
    }
    if (fill >= 0.5f) {
        return _fields.averageStateColor;
    }
    if (fill >= 0.2f) {
        return _fields.fairStateColor;
    }
    return _fields.badStateColor;
}

const char* MuscleGauge::PhaseTermOf(float fill) {
    if (fill >= 1.0f) {
        return "InGame/BeastMode";
    }
    if (fill >= 0.75f) {
        return "InGame/Buff";
    }
    if (fill >= 0.5f) {
        return "InGame/Strong";
    }
    if (fill >= 0.2f) {
        return "InGame/Normal";
    }
    return "InGame/Weak";
}

void MuscleGauge::SetBarValue(float value) {
    _barTween.Kill();
    _posYTween.Kill();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    if (engine::Image* bar = _fields.barValueImage.Get()) {
        _barTween = tweens
                        .To<float>([bar] { return bar->FillAmount(); },
                                   [this, bar](const float& fill) {
                                       bar->SetFillAmount(fill);
                                       bar->SetColor(ColorOf(fill));
                                   },
                                   value, BarTweenSeconds)
                        .SetEase(engine::Ease::OutQuart)
                        .SetTarget(*bar);
    }
    const CharacterMuscleModifier* muscles = MuscleModifier();
    const CharacterSetting* setting = CharacterTuning();
    if (muscles && setting) {
        const float rise = setting->ScaleAmountPerPlate() * static_cast<float>(muscles->MuscleValue()) * 2.0f;
        _posYTween = tweens.LocalMoveY(GetTransform(), _defaultLocalPosY + rise, RiseTweenSeconds);
    }
    if (_fields.musclePhaseText) {
        _fields.musclePhaseText->SetText(kit::Term(PhaseTermOf(value)));
    }
}

}  // namespace game
