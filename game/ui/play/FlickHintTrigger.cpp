#include "game/ui/play/FlickHintTrigger.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/LayerNo.h"
#include "game/ui/play/MoveNavigationVerticalFlick.h"

namespace game {

void FlickHintTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetSceneObject().Layer() != LayerNo::PLAYER) {
        return;
    }
    // The routine runs on the hint, so that it outlives this volume.
    if (MoveNavigationVerticalFlick* flick = GetRuntime().FindObjectOfType<MoveNavigationVerticalFlick>()) {
        flick->StartRoutine(flick->Show());
    }
}

}  // namespace game
