// A unit coming back onto the map from airmobile lift or another transport, the hex each lifted
// unit boarded at (where a failed lift puts it back), and the rule half of making a unit current.
#pragma once
#include <cstdint>

#include "state/UnitMarkedHexes.h"

// Puts the unit back on its own pickup hex (the last marked hex when it has none recorded), moving
// the map's highlight there when asked and a human plays its force.
void ReturnUnitToMarkedHex(uint32_t unit, bool moveHighlight);

// Disembarks the unit (STATUS 8) with its share of points carried over; an airmobile unit lands,
// fights for a hex held by the other force, and goes back to its pickup hex when it may not stay.
// settle gives its load back to the transport capacity first.
void RefreshUnitOnMap(uint32_t unit, bool settle);

// Makes the unit current: the former current unit settles (a guerrilla takes its hex, a unit on
// airmobile lift comes down), the unit goes to the top of its stack, and with full its pending
// move becomes the one-step route and the view follows it.
void SelectUnit(uint32_t unit, bool full);
