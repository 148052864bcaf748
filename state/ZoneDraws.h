// The count of the weather zone draws (defined beside WeatherZoneOfRow): in the game every zone
// question draws, and a draw decides the zone only for a row within three rows of a zone edge.
#pragma once
#include <cstdint>

// The zone draws made so far, and those of them that could have given another zone. A caller that
// asks the same questions again may stand in its first answer, drawing as many times again, only
// where none of the draws could decide anything.
extern uint64_t WeatherZoneDraws;
extern uint64_t WeatherZoneDecidingDraws;
// Draws as many times as that many game-mode zone questions would, answering nothing.
void DrawWeatherZones(uint32_t draws);
