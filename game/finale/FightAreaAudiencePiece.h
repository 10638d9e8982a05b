// "FightAreaAudience": a bench of spectators beside the fight stretch, its root on the ground at
// the first seat, the bench running along +z. Each spectator wears one of three casual looks,
// picked at random, and stands frozen in its first pose, watching the track.
//
// Fields: "count" (spectators, default 6), "spacing" (metres between them, default 1.6), "facing"
// (the spectators' turn about the vertical in degrees, default -90: facing -x, for a bench right
// of the track; 90 for one on the left).
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece FightAreaAudiencePiece();

}  // namespace game
