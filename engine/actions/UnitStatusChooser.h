// The choosers a click on a unit's deployment box opens: the posture or air mission of a unit on
// the map, and the entry of a reinforcement (the turn or event it arrives on, and its entry hex).
// Each asks through the message and number boxes and writes the unit's record.
#pragma once
#include <cstdint>

// The "Unit Status" chooser of a unit on the map. Air units choose a mission among those they
// can fly (the kept mission bits are cleared as it opens; anything but a mission is "Rest"); a
// ground unit in STATUS 3..9 chooses a reserve posture, Mobile or digging in ("Dig In" only with
// movement left and not for helicopters). "Cancel" changes nothing.
void ChooseUnitStatus(uint32_t unit);
// A reinforcement's entry: "Turn Entry" or "Event Entry", then its number typed from 1 (stored
// from 0, within 1..999). Nothing for an invalid unit or one without equipment.
void AskUnitEntry(uint32_t unit);
// A reinforcement's entry hex, typed as x within 0..MapMaxX and y within 0..MapMaxY; whether
// either changed. Nothing (false) for an invalid unit or one without equipment.
bool AskUnitEntryLocation(uint32_t unit);
