// GLSL source of the canvas renderer's one program, which draws panels, raw images and text.
#pragma once

#include <string>

namespace engine::gfx::shaders {

// What a canvas vertex carries in its `aShape.w`: how the fragment gets its colour. Texture reads
// straight alpha (raw images), Text and Picture premultiplied; Text is held to its atlas box and not
// cut, Picture (sprites) is cut by the shape and the fill as panels are.
enum class UiKind { Panel = 0, Texture = 1, Text = 2, Picture = 3 };

std::string UiVertex();
std::string UiFragment();

}  // namespace engine::gfx::shaders
