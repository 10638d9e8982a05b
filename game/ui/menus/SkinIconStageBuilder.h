// Builds the SkinIconStage for every skin of the catalogue and registers each skin's render texture
// under its shop picture's name (SkinInfo::SquareImage), so that shop cells show the skin itself.
// Only for a runtime whose cameras are drawn: without a renderer the stage would wait forever.
//
// The stage is a root of the keep-alive scene, far below the world and on the layer
// SKIN_ICON_STAGE, with a light of its own on that layer: its cameras see that layer alone, and
// the main camera leaves it out, so neither picture sees the other's objects or light, nor the
// skin preview's (RENDER_TEXTURE_TARGET). Each skin stands apart from the others, well beyond its
// camera's far plane.
#pragma once

#include "engine/scene/Runtime.h"
#include "game/frame/SkinSetting.h"

namespace game {

// The side of each icon in pixels.
inline constexpr int SkinIconSide = 128;

void BuildSkinIconStage(engine::Runtime& runtime, const SkinSetting& catalogue);

}  // namespace game
