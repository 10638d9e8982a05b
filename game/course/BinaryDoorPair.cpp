/*
 * Draws one side at random in Start and gives the two doors opposite types, passing both the same
 * mystery flag. OnEnterDoor later disables both triggers, skipping a missing door or trigger.
 */
#include "game/course/BinaryDoorPair.h"

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

namespace game {

BinaryDoorPair::BinaryDoorPair(bool isMystery, engine::Ref<BinaryDoor> leftDoor,
                               engine::Ref<BinaryDoor> rightDoor)
    : _isMystery(isMystery), _leftDoor(std::move(leftDoor)), _rightDoor(std::move(rightDoor)) {}

void BinaryDoorPair::Start() {
    // One draw settles both doors: a 1 makes left bad and right good, otherwise the reverse, so
    // they can't match.
    const bool leftIsBad = GetRuntime().GetRandom().Range(0, 2) == 1;
    const BinaryDoorType left = leftIsBad ? BinaryDoorType::Bad : BinaryDoorType::Good;
    const BinaryDoorType right = leftIsBad ? BinaryDoorType::Good : BinaryDoorType::Bad;
    if (_leftDoor) {
        _leftDoor->SetType(left, _isMystery);
    }
    if (_rightDoor) {
        _rightDoor->SetType(right, _isMystery);
    }
}

void BinaryDoorPair::OnEnterDoor() {
    for (const engine::Ref<BinaryDoor>& door : {_leftDoor, _rightDoor}) {
        if (door && door->Trigger()) {
            door->Trigger()->SetEnabled(false);
        }
    }
}

}  // namespace game
