// Dividing a unit into two or three sub-units that share its equipment, and recombining them.
#pragma once
#include <cstdint>

// Divides the unit (callers test CanDivideUnit first) into n (2 or 3) sub-units that take its
// place on top of its hex and in its formation; the parent keeps its record as "Divided" (24).
// Answers the first sub-unit, or 4000 with nothing changed for a unit without items, another n,
// a stack they would overfill, or a force without free records for them.
uint32_t DivideUnitInto(uint32_t unit, int n);
// Gathers every sub-unit of the unit's parent back into the parent, which stands on the unit's
// hex as a recombined unit (CHARACTERISTICS bit 2). Answers the parent, or 4000 when nothing was
// recombined.
uint32_t RecombineSubUnits(uint32_t unit);
// The sub-unit name: "<k><suffix>/" and the parent's name cut to 12 characters (at its last
// blank when it has one), cut to fit the 20-byte NAME.
void SubUnitName(char (&name)[20], int k, const char* parentName);
