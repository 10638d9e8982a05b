// The gauge that floats over the character and shows how strong it is: a bar filled by the muscle
// value's share of the maximum, coloured and named by strength, rising as the body grows. It is a
// world-space canvas that turns to face the camera every frame, and fades away while it would draw
// over a text that stands in the course (a door's title, a wall's count).
#pragma once

#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class CharacterMuscleModifier;

class MuscleGauge : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    static constexpr float BarTweenSeconds = 0.1f;
    static constexpr float RiseTweenSeconds = 0.25f;
    // Quick enough to be gone before a door title has slid under it, slow enough not to flicker.
    static constexpr float ClearFadeSeconds = 0.12f;
    // Room kept round the gauge, in shares of the view, so that it is gone before a text touches it.
    static constexpr float ClearMargin = 0.02f;
    // Course texts farther from the camera than this stand too small and too high to meet it.
    static constexpr float ClearCheckDistance = 40.0f;

    struct Fields {
        engine::Color excellentStateColor;
        engine::Color goodStateColor;
        engine::Color averageStateColor;
        engine::Color fairStateColor;
        engine::Color badStateColor;
        // What is shown and hidden: the drawn part of the gauge.
        engine::Ref<engine::Transform> gaugeTransform;
        engine::Ref<engine::Image> barValueImage;
        engine::Ref<engine::TextLabel> musclePhaseText;
        // On the drawn part; fades it while a course text shows behind or in front of it.
        engine::Ref<engine::CanvasGroup> fade;
    };

    explicit MuscleGauge(Fields fields);

    // After the camera brain has placed the camera, so that the gauge faces this frame's view.
    int ExecutionOrder() const override { return engine::CameraBrain::UpdateOrder + 10; }

    // Fills the bar to `value` (a share of the maximum muscle value), recolours it on the way and
    // names the strength it stands for.
    void SetBarValue(float value);
    bool IsShown() const;
    // Whether the drawn gauge shares screen space with a text of the course this frame (one that
    // stood in the course when the run started).
    bool CoversCourseText() const;

    // The colour and the term key of the phase text for a fill.
    engine::Color ColorOf(float fill) const;
    static const char* PhaseTermOf(float fill);

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);
    void KeepClearOfCourseTexts();
    void GatherCourseTexts();
    CharacterMuscleModifier* MuscleModifier();

    Fields _fields;
    engine::Ref<engine::Transform> _mainCamTransform;
    engine::Ref<CharacterMuscleModifier> _muscleModifier;
    // The world-space canvases of the course, gathered when the run starts (the level is built).
    std::vector<engine::Ref<engine::Canvas>> _courseTexts;
    float _defaultLocalPosY = 0.0f;
    bool _isPastGoal = false;
    engine::Tween _barTween;
    engine::Tween _posYTween;
};

}  // namespace game
