// The camera set-up of the main scene for both build modes: the real camera with its brain, the
// production cameras (playing, bonus, result), the ad-creative cameras (front and angled playing
// cameras, bonus, result), a movable area for each mode's playing camera, and the rig with its
// shake source that chooses among them and the quality behaviour that trims their view distance.
#pragma once

#include "engine/scene/Scene.h"

namespace game {

class CameraRigController;

CameraRigController& BuildCameraRig(engine::Scene& scene);

}  // namespace game
