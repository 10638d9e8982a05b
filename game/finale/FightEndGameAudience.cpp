#include "game/finale/FightEndGameAudience.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/device/GameFeedback.h"
#include "game/finale/AudienceLook.h"
#include "game/frame/BehaviourExtensions.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

void FightEndGameAudience::Awake() {
    InGameEvents::Subscribe(this);
    if (_models) {
        WearRandomLook(GetRuntime(), *_models, _looks);
    }
    // Looked up once the look is built, so that it is the animator of its body.
    _animator = GetSceneObject().GetComponentInChildren<engine::Animator>();
}

void FightEndGameAudience::Start() {
    BehaviourExtensions::ExecWithDelay(*this, FreezeDelay, [this] {
        if (_animator) {
            _animator->SetEnabled(false);
        }
    });
}

void FightEndGameAudience::OnDestroy() {
    InGameEvents::Dispose(this);
}

void FightEndGameAudience::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::FightEnemiesGamePassedFinishLine) {
        SetAnimation(FightEndGameAudienceAnimation::Cheering);
        // Every fan asks; the door lets one cheer through for the whole stand.
        GameFeedback::Play(FeedbackMoment::CrowdCheer);
    }
}

void FightEndGameAudience::SetAnimation(FightEndGameAudienceAnimation animation) {
    if (!_animator) {
        return;
    }
    // The freeze works by disabling the animator, so it must run again before the trigger can lead
    // to a cheer.
    if (!_animator->Enabled()) {
        _animator->SetEnabled(true);
    }
    if (animation == FightEndGameAudienceAnimation::Cheering) {
        _animator->SetTrigger(CheeringTrigger);
    }
}

}  // namespace game
