#include "game/finale/FightAreaAudience.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/BehaviourExtensions.h"

namespace game {

void FightAreaAudience::Awake() {
    if (_models && _models->ChildCount() > 0) {
        const int chosen = GetRuntime().GetRandom().Range(0, _models->ChildCount());
        for (int look = 0; look < _models->ChildCount(); ++look) {
            _models->GetChild(look).GetSceneObject().SetActive(look == chosen);
        }
    }
    // Looked up after the look is chosen, so that it is the animator of the body that shows.
    _animator = GetSceneObject().GetComponentInChildren<engine::Animator>();
}

void FightAreaAudience::Start() {
    BehaviourExtensions::ExecWithDelay(*this, FreezeDelay, [this] {
        if (_animator) {
            _animator->SetEnabled(false);
        }
    });
}

}  // namespace game
