#include "game/ui/play/MuscleGauge.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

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
    if (!camera || !IsShown()) {
        return false;
    }
    const engine::Vec2 screen = engine::Canvas::ScreenSize();
    const float aspect = screen.x / screen.y;
    const engine::Vec3 eye = camera->GetTransform().Position();
    const engine::Vec3 forward = camera->GetTransform().Forward();
    // Where the gauge shows, worked out only once a text is near enough to matter: the canvas and
    // the phase text, which is wider.
    std::optional<std::array<std::optional<engine::Rect>, 2>> drawn;
    const auto gaugeBounds = [&] {
        std::array<std::optional<engine::Rect>, 2> bounds;
        const engine::RectTransform* parts[] = {
            _fields.gaugeTransform
                ? _fields.gaugeTransform->GetSceneObject().GetComponent<engine::RectTransform>()
                : nullptr,
            _fields.musclePhaseText ? _fields.musclePhaseText->GetComponent<engine::RectTransform>()
                                    : nullptr};
        for (size_t index = 0; index < bounds.size(); ++index) {
            if (!parts[index]) {
                continue;
            }
            if (const std::optional<engine::Rect> seen = ViewportBounds(*parts[index], *camera, aspect)) {
                bounds[index] = engine::Rect{.min = seen->min - engine::Vec2{ClearMargin},
                                             .size = seen->size + engine::Vec2{2.0f * ClearMargin}};
            }
        }
        return bounds;
    };
    for (const engine::Ref<engine::Canvas>& canvas : _courseTexts) {
        if (!canvas || !canvas->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        const float ahead = glm::dot(canvas->GetTransform().Position() - eye, forward);
        const auto* rect = canvas->GetComponent<engine::RectTransform>();
        if (ahead <= 0.0f || ahead > ClearCheckDistance || !rect) {
            continue;
        }
        const std::optional<engine::Rect> text = ViewportBounds(*rect, *camera, aspect);
        if (!text) {
            continue;
        }
        if (!drawn) {
            drawn = gaugeBounds();
        }
        for (const std::optional<engine::Rect>& part : *drawn) {
            if (part && Overlap(*part, *text)) {
                return true;
            }
        }
    }
    return false;
}

void MuscleGauge::GatherCourseTexts() {
    _courseTexts.clear();
    for (engine::Canvas* canvas : engine::Canvas::LiveCanvases(GetRuntime())) {
        if (canvas->RenderMode() == engine::CanvasRenderMode::WorldSpace && canvas->IsRootCanvas() &&
            &canvas->GetTransform() != _fields.gaugeTransform.Get()) {
            _courseTexts.emplace_back(canvas);
        }
    }
}

void MuscleGauge::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::LevelStart:
            GatherCourseTexts();
            SetShown(true);
            break;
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
