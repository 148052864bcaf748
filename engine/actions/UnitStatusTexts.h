// The words the reports, the map's unit box and the editors show for a unit: its status name, the
// help texts of its status box, its location, its one-line strength and its capabilities, each
// returned by value.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

// The status name; empty for an undefined unit or STATUS 30 and above.
FixedText<256> UnitStatusText(uint32_t unit);
// What a click on the status box does; empty above 3999, without equipment or STATUS outside
// 1..28.
const char* UnitStatusActionText(uint32_t unit);
// A sentence about the status; the same empty cases.
FixedText<256> UnitStatusDescription(uint32_t unit);
// Where the unit stands or enters; empty above 3999 or without equipment.
FixedText<256> UnitLocationText(uint32_t unit);
// "Strength s,Move mm" (air units "Strength s,Range r"); empty above 3999 or without equipment.
FixedText<256> UnitStrengthLine(uint32_t unit);
// "Capabilities - attack:a, defend:d, movement:left/allowance."
FixedText<256> UnitCapabilitiesText(uint32_t unit);

// The air missions a unit may fly, as the status texts and choosers ask them.
bool UnitFliesInterdiction(uint32_t unit);
bool UnitFliesAirSuperiority(uint32_t unit);
bool UnitFliesAnyMission(uint32_t unit);
