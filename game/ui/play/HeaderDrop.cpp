#include "game/ui/play/HeaderDrop.h"

#include "game/frame/BuildSettings.h"

namespace game {

float HeaderDropFactor() {
    return BuildSettings::IsFacebookAdMode() ? 0.55f : 0.7f;
}

void RaiseHeader(engine::RectTransform& header) {
    header.SetAnchoredPosition({header.AnchoredPosition().x, header.Size().y});
}

engine::Tween DropHeader(engine::TweenManager& tweens, engine::RectTransform& header) {
    const float y = header.AnchoredPosition().y;
    engine::RectTransform* rect = &header;
    return tweens
        .To<float>([rect] { return rect->AnchoredPosition().y; },
                   [rect](const float& value) {
                       rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
                   },
                   y - y * HeaderDropFactor(), HeaderDropSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(header);
}

}  // namespace game
