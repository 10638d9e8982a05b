// Trims the view distance to the device: on first activation every virtual camera on this object
// and below it, inactive ones included, gets the far clip of the rank in force, and the scene's
// linear fog is fitted inside that distance so that nothing pops out of view at the far plane.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/device/DeviceRank.h"

namespace game {

class AutoQualityCamera : public engine::Behaviour {
public:
    struct ViewDistance {
        float farClip;
        float fogStart;
        float fogEnd;
    };

    // Fog always starts before it ends and is whole by the far clip, for every rank.
    static ViewDistance ViewDistanceFor(DeviceRank rank);

protected:
    void Start() override;
};

}  // namespace game
