// "Diamond": a cyan cut gem carrying a Diamond, on the coin layer, floating 1 unit above its root
// (place the root on the ground's top) inside a trigger sphere, with a sparkle beside the model for
// the moment it is collected. The template flies to what attracts it at 20 units per second; the
// finale pops this template out of blown enemies.
//
// The "Diamond" level piece is one such diamond; its field "attractSpeed" (units per second,
// default 20) sets how fast a magnetised character draws it in.
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "game/frame/LevelPiece.h"

namespace game {

const engine::ObjectTemplate& DiamondTemplate();

LevelPiece DiamondPiece();

}  // namespace game
