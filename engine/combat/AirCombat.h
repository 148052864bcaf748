// Air combat: which air units may join a fight at a place, the air strength each force can bring
// there, the force's theatre air superiority, and the furball a strike starts: escorts and
// interceptors are committed and each side takes attrition from the other's attack over its own
// defence.
#pragma once
#include <cstdint>

struct AirReactionStrength {
    int32_t attack = 0;   // summed "Anti air (high)" strength (kind 2)
    int32_t defence = 0;  // summed "Defense" strength (kind 4)
};

// Whether the air unit may join air combat at (x, y) (999: anywhere).
bool CanAirUnitReact(uint32_t unit, int32_t x, int32_t y, uint8_t forced);
// The force's air units that can react at (x, y), the excluded unit left out: each announced,
// their kind-2 and kind-4 strengths against the hex summed.
AirReactionStrength AirReactionStrengthAt(int32_t x, int32_t y, int force, uint32_t excluded);
// Kind-2 strength of the force's air units on the map: in full on "Air Superiority", a quarter
// on "Interdiction" or "Combat Support"; each counted unit announced.
int32_t SideAirSuperiorityStrength(int force);
// The same sum for a report to show: no unit is announced (so none turns veteran or has its
// proficiency rolled), no die is drawn and the jet mark of the sound choice is left as it was.
int32_t QuietSideAirSuperiorityStrength(int force);
// The furball of a strike by the unit at (x, y).
void AttemptPenetration(uint32_t striker, int32_t x, int32_t y);
