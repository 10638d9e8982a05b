// Switches a material of the standard lit shader between its four blend set-ups, as the shader's own
// mode menu would: the "_Mode" float, the blend factors, depth writes, keywords, tag and queue.
#pragma once

#include <cstdint>

#include "engine/render/Material.h"

namespace game {

class MaterialExtensions {
public:
    enum class RenderMode : int32_t { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    MaterialExtensions() = delete;

    // A value outside the four modes only sets "_Mode".
    static void ChangeRenderMode(engine::Material& material, RenderMode mode);
};

}  // namespace game
