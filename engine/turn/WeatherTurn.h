// The weather of each new turn written into the map: every playable hex's ground band,
// precipitation, wet ground, snow and mud from the zone weather just rolled. The mud that moving
// units churn during the turn is the move step's (TrySetHexGroundFlag, engine/moves/MoveStep.h).
#pragma once
#include <cstdint>

// Rewrites HexFlags bits 5, 6 (muddy, snowy) and GroundBits bits 1..7 of every playable hex of
// the map, column by column; hexes out of play keep theirs.
void AdvanceWeather();
// The new turn's weather step: the zones rolled, the hexes advanced, and the weather-restart
// request (storms, the Set Environment panel) spent.
void RunWeatherStep();
