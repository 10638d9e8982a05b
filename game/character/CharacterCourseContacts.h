// What the character does at the course objects that change its bar, beside the core on the
// character's root: it stacks the plates of a pickup, passes a choice door (five plates more or
// less) and breaks through a destructible wall by spending its plates, or dies against it. It
// routes these contacts through the core's table and tells the screens of plates it stacked.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace game {

class CharacterCore;
class DestructibleWall;

class CharacterCourseContacts : public engine::Behaviour {
public:
    // What a choice door adds to the bar, or takes off it.
    static constexpr int32_t ChoiceDoorPlateCount = 5;

    // The plates of the last pickup or good door, as stacked; 0 before the first.
    int32_t LastStackPoint() const { return _lastStackPoint; }

protected:
    // The routes go in only beside a core, which alone calls them.
    void Awake() override;

private:
    // The character ran into the wall: it breaks through by spending the wall's plates, or dies
    // against it when it carries fewer; the wall breaks either way.
    void OnCollidedDestructibleWall(DestructibleWall& wall);
    void OnEnterWeightPlates(engine::SceneObject& pickup);
    // The character ran through a choice door: the door closes, the bar gains or loses plates.
    void OnEnterBinaryChoiceDoor(bool isGoodDoor, engine::Collider& trigger);
    // Tells the screens of plates just stacked on the bar.
    void ShowStackPoint(int32_t point);

    engine::Ref<CharacterCore> _core;
    int32_t _lastStackPoint = 0;
};

}  // namespace game
