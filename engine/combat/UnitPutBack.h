// A unit whose air lift failed goes back on the hex where it boarded, and the map's highlight
// follows it there for a human player.
#pragma once
#include <cstdint>

#include "state/UnitMarkedHexes.h"

// Puts the unit back on hex when that hex is on the map; with moveHighlight, and when a human plays
// the unit's force or outside the game, the map's highlight moves there.
void PutUnitBackOnHex(uint32_t unit, UnitMarkedHex hex, bool moveHighlight);
// PutUnitBackOnHex on the unit's own pickup hex (where its air lift started; the last marked hex
// when it has none of its own).
void RefreshTargetMarkerHex(uint32_t unit, bool moveHighlight);
