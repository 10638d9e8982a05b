#include "game/character/CharacterCourseContacts.h"

#include "engine/core/Log.h"
#include "game/character/CharacterCore.h"
#include "game/course/Barbell.h"
#include "game/course/BinaryDoor.h"
#include "game/course/DestructibleWall.h"
#include "game/course/WeightPlates.h"
#include "game/device/GameFeedback.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"
#include "game/frame/TransformExtensions.h"

namespace game {

void CharacterCourseContacts::Awake() {
    _core = GetComponent<CharacterCore>();
    if (!_core) {
        return;
    }
    _core->RouteLayerContact(LayerNo::WEIGHT_PLATE, [this](engine::Collider& other) {
        OnEnterWeightPlates(other.GetSceneObject());
    });
    _core->RouteTagContact(TagName::GOOD_PORTAL,
                           [this](engine::Collider& other) { OnEnterBinaryChoiceDoor(true, other); });
    _core->RouteTagContact(TagName::BAD_PORTAL,
                           [this](engine::Collider& other) { OnEnterBinaryChoiceDoor(false, other); });
    _core->RouteTagContact(TagName::DESTRUCTIBLE_WALL, [this](engine::Collider& other) {
        if (DestructibleWall* wall = other.GetSceneObject().GetComponentInParent<DestructibleWall>()) {
            OnCollidedDestructibleWall(*wall);
        }
    });
}

void CharacterCourseContacts::OnEnterWeightPlates(engine::SceneObject& pickup) {
    Barbell* barbell = _core->Barbell();
    if (!pickup.CompareTag(TagName::PLACED_WEIGHT_PLATE) || !barbell) {
        return;
    }
    const int32_t picked = TransformExtensions::GetActiveChildCount(pickup.GetTransform());
    barbell->Stack(picked);
    ShowStackPoint(picked);
    if (WeightPlates* plates = pickup.GetComponent<WeightPlates>()) {
        plates->OnPicked();
    }
}

void CharacterCourseContacts::ShowStackPoint(int32_t point) {
    _lastStackPoint = point;
    InGameEvents::Trigger(GameEventType::StackPointEarned);
}

void CharacterCourseContacts::OnEnterBinaryChoiceDoor(bool isGoodDoor, engine::Collider& trigger) {
    BinaryDoor* door = trigger.GetSceneObject().GetComponentInParent<BinaryDoor>();
    if (!door) {
        // Only the door closes its trigger; without one every contact would pay again.
        engine::Log::Warning("CharacterCourseContacts: the choice-door trigger \"{}\" has no door",
                             trigger.GetSceneObject().Name());
        return;
    }
    door->OnEnterPlayer();
    if (isGoodDoor) {
        if (Barbell* barbell = _core->Barbell()) {
            barbell->Stack(ChoiceDoorPlateCount);
        }
        ShowStackPoint(ChoiceDoorPlateCount);
    } else {
        for (int32_t i = 0; i < ChoiceDoorPlateCount; ++i) {
            _core->DropFarthestPlate();
        }
    }
    InGameEvents::Trigger(isGoodDoor ? GameEventType::EnteredGoodDoor : GameEventType::EnteredBadDoor);
}

void CharacterCourseContacts::OnCollidedDestructibleWall(DestructibleWall& wall) {
    wall.OnCollided();
    InGameEvents::Trigger(GameEventType::CollidedDestructibleWall);
    const int32_t required = wall.RequiredPlateCount();
    const Barbell* barbell = _core->Barbell();
    const int32_t carried = barbell ? barbell->GetCurrentPlateCount() : 0;
    if (carried < required) {
        GameFeedback::Play(FeedbackMoment::WallHolds);
        _core->Death(engine::Vec3{0.0f});
    } else {
        InGameEvents::Trigger(GameEventType::DestructWall);
        GameFeedback::Play(FeedbackMoment::WallSmashed);
        for (int32_t i = 0; i < required; ++i) {
            _core->DropFarthestPlate();
        }
    }
    wall.DestroyWall();
}

}  // namespace game
