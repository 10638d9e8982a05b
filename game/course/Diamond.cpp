#include "game/course/Diamond.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/device/GameFeedback.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

// Closer than this the diamond has arrived and no longer has a direction to fly in.
constexpr float ArrivedDistance = 0.00001f;

// The least turn that brings the rotation's up axis to the world's up axis; the heading stays.
engine::Quat Upright(const engine::Quat& rotation) {
    const engine::Vec3 up = rotation * engine::axis::Up;
    const float cosine = std::clamp(glm::dot(up, engine::axis::Up), -1.0f, 1.0f);
    const engine::Vec3 axis = glm::cross(up, engine::axis::Up);
    const float axisLength = glm::length(axis);
    if (axisLength < 1e-6f) {
        // Upright already, or upside down: any horizontal axis turns it over.
        return cosine > 0.0f ? rotation
                             : glm::angleAxis(glm::pi<float>(), rotation * engine::axis::Forward) * rotation;
    }
    return glm::angleAxis(std::acos(cosine), axis / axisLength) * rotation;
}

}  // namespace

const Diamond* Diamond::_collecting = nullptr;

Diamond::Diamond(Fields fields) : _fields(std::move(fields)) {}

bool Diamond::IsAttracted() const {
    return _attractRoutine && GetRuntime().Routines().IsRunning(_attractRoutine);
}

void Diamond::Awake() {
    engine::Transform& transform = GetTransform();
    transform.SetRotation(Upright(transform.Rotation()));
    if (_fields.model) {
        // Relative, so that each loop carries on from the heading the last one ended at.
        _rotateTween = GetRuntime()
                           .Tweens()
                           .Rotate(_fields.model->GetTransform(), {0.0f, 360.0f, 0.0f}, TurnSeconds,
                                   engine::RotateMode::FullTurn)
                           .SetRelative()
                           .SetEase(engine::Ease::Linear)
                           .SetLoops(-1);
    }
}

void Diamond::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.GetSceneObject();
    if (object.Layer() == LayerNo::PLAYER && !_isCollected) {
        Collect();
    }
    if (object.CompareTag(TagName::MAGNETIC_AREA)) {
        SetAttractOwner(other.GetTransform());
    }
}

void Diamond::Collect() {
    // First of all: contacts of the same physics step still arrive, and must find it collected.
    _isCollected = true;
    if (_fields.collider) {
        _fields.collider->SetEnabled(false);
    }
    if (_fields.model) {
        _fields.model->SetActive(false);
    }
    if (_fields.pickEffect) {
        _fields.pickEffect->Play();
    }
    _rotateTween.Kill();
    _attractOwner.Reset();
    if (_attractRoutine) {
        StopRoutine(_attractRoutine);
        _attractRoutine = {};
    }
    // Events carry nothing: the screens read where the diamond was from the diamond itself.
    const Diamond* outer = _collecting;
    _collecting = this;
    InGameEvents::Trigger(GameEventType::DiamondCollected);
    _collecting = outer;
    InGameEvents::Trigger(GameEventType::CoinPicked);
    GameFeedback::Play(FeedbackMoment::Diamond);
}

void Diamond::SetAttractOwner(engine::Transform& target) {
    // A collected diamond is hidden for good: a flight would only move an invisible object forever.
    if (_isCollected) {
        return;
    }
    _attractOwner = &target;
    if (!IsAttracted()) {
        _attractRoutine = StartRoutine(AttractRoutine(&target));
    }
}

engine::Routine Diamond::AttractRoutine(engine::Ref<engine::Transform> target) {
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        if (!target) {
            co_return;
        }
        engine::Transform& self = GetTransform();
        const engine::Vec3 offset = target->Position() - self.Position();
        const float distance = glm::length(offset);
        if (distance <= ArrivedDistance) {
            continue;
        }
        // Never past the target: a whole frame's flight would otherwise make it shake about it.
        const float step = std::min(_fields.attractSpeed * GetTime().deltaTime, distance);
        self.SetPosition(self.Position() + offset * (step / distance));
    }
}

}  // namespace game
