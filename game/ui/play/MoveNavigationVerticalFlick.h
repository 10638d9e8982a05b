// The flick hint: a finger that flicks down and tips over, shown once for a few seconds when a
// level's script asks for it. It starts invisible.
#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

class MoveNavigationVerticalFlick : public engine::Behaviour {
public:
    static constexpr float FlickDepth = -20.0f;
    static constexpr float FlickSeconds = 0.4f;
    static constexpr float TipDegrees = -45.0f;
    static constexpr float TipSeconds = 0.3f;
    static constexpr float RestSeconds = 0.3f;
    static constexpr float ShownSeconds = 3.0f;

    MoveNavigationVerticalFlick(engine::CanvasGroup* canvasGroup, engine::RectTransform* fingerRect);

    // Shows the hint for ShownSeconds, the first time only. Run it with StartRoutine.
    engine::Routine Show();

    bool IsShown() const { return _isShown; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _fingerRect;
    bool _isShown = false;
    engine::Sequence _flick;
};

}  // namespace game
