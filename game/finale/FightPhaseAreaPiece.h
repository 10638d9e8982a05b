// "FightPhaseArea": the fight gate area of a level's fight phase, its root on the track's top at
// the start gate, the fight stretch running along +z. Before the gate, "throwDistance" back, a
// trigger volume tagged "BarbellThrowTrigger" across the track makes the character throw its
// barbell; the start gate (a sparking arch) holds the trigger tagged "FightPhaseStartTrigger", the
// end gate "length" ahead the one tagged "FightPhaseEndTrigger"; the barbell's landing point is
// placed so that the thrown barbell hovers 4.5 over the stretch, 1 before the end gate, under its
// arch. An arena mat marks the stretch between; the ground under it is the level's own.
//
// Fields: "length" (metres between the gates, default 30), "throwDistance" (metres from the throw
// trigger to the start gate, default 10; at the ground speed of 9 the barbell leaves the hand 7.2
// metres after the trigger).
#pragma once

#include "game/frame/LevelPiece.h"

namespace game {

LevelPiece FightPhaseAreaPiece();

}  // namespace game
