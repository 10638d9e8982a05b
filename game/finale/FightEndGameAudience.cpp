#include "game/finale/FightEndGameAudience.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/device/GameFeedback.h"
#include "game/frame/BehaviourExtensions.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"

namespace game {

void FightEndGameAudience::Awake() {
    InGameEvents::Subscribe(this);
    if (_models && _models->ChildCount() > 0) {
        const int chosen = GetRuntime().GetRandom().Range(0, _models->ChildCount());
        for (int look = 0; look < _models->ChildCount(); ++look) {
            _models->GetChild(look).GetSceneObject().SetActive(look == chosen);
        }
    }
    // Looked up after the look is chosen, so that it is the animator of the body that shows.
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
    if (!_animator->Enabled()) {
        _animator->SetEnabled(true);
    }
    if (animation == FightEndGameAudienceAnimation::Cheering) {
        _animator->SetTrigger(CheeringTrigger);
    }
}

}  // namespace game
