// "Coin": a collectable gold coin carrying a CoinController, on the coin layer, floating 1 unit
// above its root (place the root on the ground's top) inside a trigger sphere a little wider than
// the coin, so that a runner passing close by takes it. The coin spawner throws this template.
//
// The "Coin" level piece is one such coin, with no fields; "CoinRow" lays "count" coins (required,
// 1 to 50) in a line along +Z from its position, "spacing" units apart (default 1.5).
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "game/frame/LevelPiece.h"

namespace game {

const engine::ObjectTemplate& CoinTemplate();

LevelPiece CoinPiece();
LevelPiece CoinRowPiece();

}  // namespace game
