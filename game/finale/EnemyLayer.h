// The enemies of the finale stand in crowds on the ground, under roof panels and among flags, yet
// only the character's touch concerns them. Keeping their layer to the player's spares the physics
// every enemy-against-scenery pair, step after step.
#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace game {

void KeepEnemiesToThePlayer(engine::PhysicsWorld& physics);

}  // namespace game
