// "CoinChest": a wooden treasure chest with gold bands, facing -Z (the runner's way in), with a
// CoinChest, a coin spawner inside it and a trigger volume 12 units wide that reaches "openDistance"
// units ahead of it (default 12). When the runner enters that volume the lid opens and "spawnCount"
// coins (default 10, 1 to 50) burst out to land around the chest, with "fragmentCount" fragments
// for show (default 8, 0 to 30). The chest is not solid, so the runner may pass through it; its
// coins land up to 3 units to either side, so a chest near the middle of the track keeps them on it.
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece CoinChestPiece();

}  // namespace game
