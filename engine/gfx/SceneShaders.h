// GLSL sources of the scene renderer's three programs: lit meshes, unlit effects and the sky.
#pragma once

#include <string>

namespace engine::gfx::shaders {

std::string LitVertex();
std::string LitFragment();
std::string UnlitVertex();
std::string UnlitFragment();
std::string SkyVertex();
std::string SkyFragment();

}  // namespace engine::gfx::shaders
