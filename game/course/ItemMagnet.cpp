#include "game/course/ItemMagnet.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/device/GameFeedback.h"
#include "game/frame/LayerNo.h"

namespace game {

ItemMagnet::ItemMagnet(Fields fields) : _fields(std::move(fields)) {}

void ItemMagnet::Awake() {
    if (_fields.model) {
        _rotateTween =
            GetRuntime()
                .Tweens()
                .Rotate(*_fields.model, {0.0f, 360.0f, 0.0f}, SecondsPerTurn, engine::RotateMode::FullTurn)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
    }
}

void ItemMagnet::OnTriggerEnter(engine::Collider& other) {
    // The character's body and its reach both sit on the player layer; the first one takes it.
    if (other.GetSceneObject().Layer() != LayerNo::PLAYER ||
        (_fields.collider && !_fields.collider->Enabled())) {
        return;
    }
    if (_fields.collider) {
        _fields.collider->SetEnabled(false);
    }
    if (_fields.model) {
        _fields.model->GetSceneObject().SetActive(false);
    }
    _rotateTween.Kill();
    if (_fields.pickEffect) {
        _fields.pickEffect->Play();
    }
    GameFeedback::Play(FeedbackMoment::ItemMagnet);
}

}  // namespace game
