/*
 * Dresses a door from its type and plays out the player's entry. SetType stores the type that
 * OnEnterPlayer later uses to pick the effect, so it belongs before the entry. Each scene
 * reference is checked before use, so a door lacking one part still handles the others.
 */
#include "game/course/BinaryDoor.h"

#include "game/device/IosVibrationManager.h"
#include "game/frame/TagName.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

BinaryDoor::BinaryDoor(Fields fields)
    : _goodDoorModel(std::move(fields.goodDoorModel)),
      _goodEffect(std::move(fields.goodEffect)),
      _badDoorModel(std::move(fields.badDoorModel)),
      _badEffect(std::move(fields.badEffect)),
      _mysteryDoorModel(std::move(fields.mysteryDoorModel)),
      _trigger(std::move(fields.trigger)),
      _genericItem(std::move(fields.genericItem)),
      _doorTitle(std::move(fields.doorTitle)) {}

void BinaryDoor::SetType(BinaryDoorType type, bool isMystery) {
    _doorType = type;
    // A good mystery door gives false, false, true: the type still drives the item and the tag,
    // but not the frame.
    SetActive(_goodDoorModel, type == BinaryDoorType::Good && !isMystery);
    SetActive(_badDoorModel, type == BinaryDoorType::Bad && !isMystery);
    SetActive(_mysteryDoorModel, isMystery);
    if (_genericItem) {
        _genericItem->SetRandomItem(type);
        // Read after SetRandomItem, so the title names the item of this run; a door without an
        // item keeps its old title.
        if (_doorTitle) {
            _doorTitle->SetText(_genericItem->ItemName());
        }
    }
    if (_trigger) {
        _trigger->GetSceneObject().SetTag(type == BinaryDoorType::Good ? TagName::GOOD_PORTAL
                                                                       : TagName::BAD_PORTAL);
    }
}

void BinaryDoor::OnEnterPlayer() {
    if (_genericItem) {
        _genericItem->GetSceneObject().SetActive(false);
    }
    if (_trigger) {
        _trigger->SetEnabled(false);
    }
    // Listeners run once this door's trigger is already off, and before the effect and the haptic
    // pulse.
    _onEnter.Invoke();
    const engine::Ref<engine::ParticleEffect>& effect =
        _doorType == BinaryDoorType::Good ? _goodEffect : _badEffect;
    if (effect) {
        effect->Play();
    }
    IosVibrationManager::Impact(ImpactFeedback::Medium);
}

}  // namespace game
