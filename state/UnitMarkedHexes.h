// The hex each unit last boarded airmobile lift or started a helicopter move at: where a failed
// lift or a shaken lifted unit is put back. Kept per unit so that two units in the air never land
// on each other's pickup hex; the shared MarkedHexX/Y (which saved games carry) names the last one
// set. A saved game keeps the own pickup hexes of the units in the air beside it (files/
// AirmobileLiftRecord.h); every other unit starts a loaded game with no entry.
#pragma once
#include <cstdint>

// (999, 999) when there is none.
struct UnitMarkedHex {
    int32_t x;
    int32_t y;
};
// The unit's own pickup hex; the last marked hex when it has none on the map (a unit lifted before
// the game was saved knows only what the file kept).
UnitMarkedHex MarkedHexOfUnit(uint32_t unit);
// Marks (x, y) as the unit's pickup hex and as the last marked hex.
void SetUnitMarkedHex(uint32_t unit, int32_t x, int32_t y);
// Forgets every unit's pickup hex (a new scenario or a loaded game); the last marked hex stays.
void ClearUnitMarkedHexes();
// The unit's own pickup hex, (999, 999) when it has none: no fall-back on the last marked hex.
UnitMarkedHex OwnMarkedHexOfUnit(uint32_t unit);
// Gives the unit its own pickup hex back (a loaded game); the last marked hex stays as it is.
void RestoreUnitMarkedHex(uint32_t unit, int32_t x, int32_t y);
