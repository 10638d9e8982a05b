#include "game/course/WeightPlates.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

// Closer than this the pile has arrived and no longer has a direction to move in.
constexpr float ArrivedDistance = 0.00001f;

}  // namespace

WeightPlates::WeightPlates(float attractSpeed, int32_t plateCount)
    : _attractSpeed(attractSpeed), plateCount(plateCount) {}

void WeightPlates::Awake() {
    SetPlateCount(plateCount);
}

void WeightPlates::SetPlateCount(int32_t count) {
    plateCount = count;
    const engine::Transform& pile = GetTransform();
    for (int i = 0; i < pile.ChildCount(); ++i) {
        pile.GetChild(i).GetSceneObject().SetActive(i < plateCount);
    }
}

void WeightPlates::Update() {
    engine::Transform* owner = _attractOwner.Get();
    if (!owner) {
        return;
    }
    engine::Transform& pile = GetTransform();
    const engine::Vec3 offset = owner->Position() - pile.Position();
    const float distance = glm::length(offset);
    if (distance <= ArrivedDistance) {
        return;
    }
    // Never past the area: a fixed step would otherwise make the pile shake about its centre.
    const float step = std::min(_attractSpeed * GetTime().deltaTime, distance);
    pile.SetPosition(pile.Position() + offset * (step / distance));
}

void WeightPlates::OnTriggerEnter(engine::Collider& other) {
    if (other.GetSceneObject().CompareTag(TagName::MAGNETIC_AREA)) {
        _attractOwner = &other.GetTransform();
    }
}

void WeightPlates::OnPicked() {
    _attractOwner.Reset();
    GetSceneObject().SetActive(false);
}

}  // namespace game
