// The build switches, set on the object in the main scene (and from the command line through the
// scene's set-up) and copied into static properties when it is created, for the whole game to read.
// They do not change while the game runs.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/frame/Biome.h"
#include "game/frame/FBCameraAngleType.h"

namespace game {

class BuildSettings : public engine::Behaviour {
public:
    // The editor fields, as the scene's set-up gives them.
    struct Fields {
        bool debug = false;
        // The ad-creative mode, for recording advertising videos, and its camera angle.
        bool adCreativeMode = false;
        FBCameraAngleType adCreativeCameraAngle = FBCameraAngleType::Front;
        bool useFixedBiome = false;
        Biome fixedBiome = Biome::RoofBuildings;
        bool decreaseMuscleWhenBlowEnemy = false;
    };

    explicit BuildSettings(const Fields& fields) : _fields(fields) {}

    static bool IsDebug() { return _current.debug; }
    static bool IsFacebookAdMode() { return _current.adCreativeMode; }
    static FBCameraAngleType FbCamAngle() { return _current.adCreativeCameraAngle; }
    static bool UseFixedBiome() { return _current.useFixedBiome; }
    static Biome FixedBiome() { return _current.fixedBiome; }
    static bool DecreaseMuscleWhenBlowEnemy() { return _current.decreaseMuscleWhenBlowEnemy; }

protected:
    void Awake() override;

private:
    Fields _fields;

    static Fields _current;
};

}  // namespace game
