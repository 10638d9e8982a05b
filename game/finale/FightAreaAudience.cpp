#include "game/finale/FightAreaAudience.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/finale/AudienceLook.h"
#include "game/frame/BehaviourExtensions.h"

namespace game {

void FightAreaAudience::Awake() {
    if (_models) {
        WearRandomLook(GetRuntime(), *_models, _looks);
    }
    // Looked up once the look is built, so that it is the animator of its body.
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
