// GLSL source of the canvas renderer's one program, which draws panels, raw images and text.
#pragma once

#include <string>

namespace engine::gfx::shaders {

// What a canvas vertex carries in its `aShape.w`: how the fragment gets its colour.
enum class UiKind { Panel = 0, Texture = 1, Text = 2 };

std::string UiVertex();
std::string UiFragment();

}  // namespace engine::gfx::shaders
