#include "game/course/BinaryDoor.h"

#include "game/device/GameFeedback.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

BinaryDoor::BinaryDoor(Fields fields) : _fields(std::move(fields)) {}

void BinaryDoor::SetType(BinaryDoorType type, bool isMystery) {
    _doorType = type;
    SetActive(_fields.goodDoorModel, type == BinaryDoorType::Good && !isMystery);
    SetActive(_fields.badDoorModel, type == BinaryDoorType::Bad && !isMystery);
    SetActive(_fields.mysteryDoorModel, isMystery);
    if (_fields.genericItem) {
        _fields.genericItem->SetRandomItem(type);
        if (_fields.doorTitle) {
            _fields.doorTitle->SetText(_fields.genericItem->ItemName());
        }
    }
    if (_fields.trigger) {
        _fields.trigger->GetSceneObject().SetTag(type == BinaryDoorType::Good ? TagName::GOOD_PORTAL
                                                                              : TagName::BAD_PORTAL);
    }
}

void BinaryDoor::OnEnterPlayer() {
    if (_fields.genericItem) {
        _fields.genericItem->GetSceneObject().SetActive(false);
    }
    if (_fields.trigger) {
        _fields.trigger->SetEnabled(false);
    }
    _onEnter.Invoke();
    const engine::Ref<engine::ParticleEffect>& effect =
        _doorType == BinaryDoorType::Good ? _fields.goodEffect : _fields.badEffect;
    if (effect) {
        effect->Play();
    }
    GameFeedback::Play(_doorType == BinaryDoorType::Good ? FeedbackMoment::GoodDoor
                                                         : FeedbackMoment::BadDoor);
}

}  // namespace game
