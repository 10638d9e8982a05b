// One door of a choice pair. For a run it is good (adds plates) or bad (takes them): its frame shows
// which, unless the pair is a mystery pair whose frames look alike; its item and the item's name
// show either way. The door's trigger volume carries the type as its tag ("GoodPortal" or
// "BadPortal"), which is how the character tells what it ran into. Entering the door hides the item,
// closes the door, plays its effect and pulses the haptics.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/TextLabel.h"
#include "game/course/GenericItem.h"
#include "game/frame/BinaryDoorType.h"

namespace game {

class BinaryDoor : public engine::Behaviour {
public:
    struct Fields {
        // The frame of a good door of a normal pair, and what plays as the player takes it.
        engine::Ref<engine::SceneObject> goodDoorModel;
        engine::Ref<engine::ParticleEffect> goodEffect;
        engine::Ref<engine::SceneObject> badDoorModel;
        engine::Ref<engine::ParticleEffect> badEffect;
        // The frame both doors of a mystery pair show.
        engine::Ref<engine::SceneObject> mysteryDoorModel;
        engine::Ref<engine::Collider> trigger;
        engine::Ref<GenericItem> genericItem;
        // The item's name, above the door.
        engine::Ref<engine::TextLabel> doorTitle;
    };

    explicit BinaryDoor(Fields fields);

    BinaryDoorType DoorType() const { return _doorType; }
    void SetDoorType(BinaryDoorType type) { _doorType = type; }
    engine::Collider* Trigger() const { return _fields.trigger.Get(); }
    // Invoked when the player enters the door; the pair listens here to close both its doors.
    engine::ListenerList<>& OnEnter() { return _onEnter; }

    // Makes the door good or bad for this run: frame, item, title and the trigger's tag.
    void SetType(BinaryDoorType type, bool isMystery);
    void OnEnterPlayer();

private:
    Fields _fields;
    engine::ListenerList<> _onEnter;
    BinaryDoorType _doorType = BinaryDoorType::Good;
};

}  // namespace game
