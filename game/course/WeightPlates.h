// A pile of weight plates lying on the course, to be picked up. Its object carries the tag
// "PlacedWeightPlate", lies on the weight-plate layer and has a trigger volume; its children are the
// plates, of which the first `plateCount` are shown. What a pickup gives is the number of its
// active children when the character runs into it. A magnetised character's attraction volume
// ("MagneticArea") that touches the pile draws it along until it is picked.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class WeightPlates : public engine::Behaviour {
public:
    // attractSpeed: units per second at which the pile flies towards the attracting area.
    WeightPlates(float attractSpeed, int32_t plateCount);

    int32_t PlateCount() const { return plateCount; }
    // Shows the children below the count and hides the others.
    void SetPlateCount(int32_t count);
    float AttractSpeed() const { return _attractSpeed; }
    // The magnetic area drawing the pile; null when none is (or it is gone).
    engine::Transform* AttractOwner() const { return _attractOwner.Get(); }

    // The character took the plates: the pile stops following and disappears.
    void OnPicked();

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    float _attractSpeed;
    int32_t plateCount;
    engine::Ref<engine::Transform> _attractOwner;
};

}  // namespace game
