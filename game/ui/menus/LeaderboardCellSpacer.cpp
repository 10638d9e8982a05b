#include "game/ui/menus/LeaderboardCellSpacer.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {

void LeaderboardCellSpacer::Animate(engine::VerticalLayoutGroup& layoutGroup) {
    engine::RectTransform* rect = _fields.rectTransform.Get();
    if (!rect) {
        return;
    }
    engine::Ref<engine::RectTransform> target(rect);
    engine::Ref<engine::VerticalLayoutGroup> layout(&layoutGroup);
    GetRuntime()
        .Tweens()
        .To<float>([target] { return target ? target->Size().y : 0.0f; },
                   [target, layout](const float& height) {
                       if (target) {
                           target->SetHeight(height);
                       }
                       if (layout) {
                           layout->Apply();
                       }
                   },
                   _fields.animatedHeight, GrowSeconds)
        .SetTarget(*this);
}

}  // namespace game
