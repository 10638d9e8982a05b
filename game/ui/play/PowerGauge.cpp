#include "game/ui/play/PowerGauge.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void PowerGauge::Awake() {
    if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) {
        // Invisible and out of the way of the steering finger.
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

void PowerGauge::Show(const std::function<void(float power)>& onStop) {
    if (onStop) {
        onStop(0.0f);
    }
}

}  // namespace game
