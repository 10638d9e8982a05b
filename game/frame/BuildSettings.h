// The build switches, set on the object in the main scene (and from the command line through the
// scene's set-up) and copied into static properties when it is created, for the whole game to read.
// They do not change while the game runs.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/course/Biome.h"
#include "game/frame/FBCameraAngleType.h"

namespace game {

class BuildSettings : public engine::Behaviour {
public:
    // The editor fields, as the scene's set-up gives them.
    struct Fields {
        bool debug = false;
        bool facebookAdMode = false;
        FBCameraAngleType fbCamAngle = FBCameraAngleType::Front;
        bool useFixedBiome = false;
        Biome fixedBiome = Biome::RoofBuildings;
        bool decreaseMuscleWhenBlowEnemy = false;
    };

    explicit BuildSettings(const Fields& fields);

    static bool IsDebug() { return current_.debug; }
    // The ad-creative mode, for recording advertising videos.
    static bool IsFacebookAdMode() { return current_.facebookAdMode; }
    static FBCameraAngleType FbCamAngle() { return current_.fbCamAngle; }
    static bool UseFixedBiome() { return current_.useFixedBiome; }
    static Biome FixedBiome() { return current_.fixedBiome; }
    static bool DecreaseMuscleWhenBlowEnemy() { return current_.decreaseMuscleWhenBlowEnemy; }

protected:
    void Awake() override;

private:
    bool _debug;
    bool _facebookAdMode;
    FBCameraAngleType _fbCamAngle;
    bool _useFixedBiome;
    Biome _fixedBiome;
    bool _decreaseMuscleWhenBlowEnemy;

    static Fields current_;
};

}  // namespace game
