// A spectator's look, picked at random among the looks its stand offers when the spectator wakes.
// Only the look it wears is built: a crowd of figures that are never shown would cost their meshes,
// renderers and animators all the same.
#pragma once

#include <span>

#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "game/character/HumanoidFigure.h"

namespace game {

// Builds the chosen look as the one child of `models`, named "Look" and its index among `looks`.
void WearRandomLook(engine::Runtime& runtime, engine::Transform& models, std::span<const HumanoidLook> looks);

}  // namespace game
