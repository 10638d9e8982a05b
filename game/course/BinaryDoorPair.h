// A choice gate across the course: two doors side by side, one good and one bad, drawn at random
// when the level starts. It can be taken once: entering either door closes both.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/course/BinaryDoor.h"

namespace game {

class BinaryDoorPair : public engine::Behaviour {
public:
    // isMystery: both doors show the same frame, so only the items tell them apart.
    BinaryDoorPair(bool isMystery, engine::Ref<BinaryDoor> leftDoor, engine::Ref<BinaryDoor> rightDoor);

    bool IsMystery() const { return _isMystery; }
    BinaryDoor* LeftDoor() const { return _leftDoor.Get(); }
    BinaryDoor* RightDoor() const { return _rightDoor.Get(); }

    // Closes both doors.
    void OnEnterDoor();

protected:
    void Start() override;

private:
    bool _isMystery;
    engine::Ref<BinaryDoor> _leftDoor;
    engine::Ref<BinaryDoor> _rightDoor;
};

}  // namespace game
