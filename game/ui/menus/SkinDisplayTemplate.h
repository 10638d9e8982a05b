// "SkinDisplay": the skin preview stage of "Main", tagged "SkinDisplay" so that the skin windows
// find it. Far below the course on the render-texture layer: the stage camera ("RenderCamera",
// off until a window switches it on) and the stage light ("StageLight") reach only that layer,
// and the main camera and the sun leave it out. "CharModels" holds still figures of every
// character skin, "BarbellRoot" a bar of every barbell skin with a few plates at each end.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& SkinDisplayTemplate();

}  // namespace game
