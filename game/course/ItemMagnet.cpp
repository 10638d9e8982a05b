/*
 * Spins the model from Awake on and ends the pickup when a collider on the player layer enters.
 * The collider's enabled state doubles as the record of whether the magnet is still there to take.
 */
#include "game/course/ItemMagnet.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/device/IosVibrationManager.h"
#include "game/frame/LayerNo.h"

namespace game {

ItemMagnet::ItemMagnet(Fields fields)
    : _collider(std::move(fields.collider)),
      _model(std::move(fields.model)),
      _pickEffect(std::move(fields.pickEffect)) {}

void ItemMagnet::Awake() {
    if (_model) {
        _rotateTween =
            GetRuntime()
                .Tweens()
                .Rotate(*_model, {0.0f, 360.0f, 0.0f}, SecondsPerTurn, engine::RotateMode::FullTurn)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
    }
}

void ItemMagnet::OnTriggerEnter(engine::Collider& other) {
    // The character's body and its reach both sit on the player layer; the first one takes it.
    if (other.GetSceneObject().Layer() != LayerNo::PLAYER || (_collider && !_collider->Enabled())) {
        return;
    }
    if (_collider) {
        // Marks the magnet as taken: a second player collider that enters afterwards fails the
        // Enabled test above, so burst and haptic are not repeated.
        _collider->SetEnabled(false);
    }
    if (_model) {
        _model->GetSceneObject().SetActive(false);
    }
    // With a loop count of -1 the spin has no end of its own, so it is killed here, which also
    // makes IsSpinning false.
    _rotateTween.Kill();
    if (_pickEffect) {
        _pickEffect->Play();
    }
    IosVibrationManager::Impact(ImpactFeedback::Medium);
}

}  // namespace game
