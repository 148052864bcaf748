// Dividing a unit into two or three sub-units that share its equipment, and recombining them.
#pragma once
#include <cstdint>

// Divides the unit (callers test CanDivideUnit first) into 2 or 3 sub-units (asked with ask,
// else 3) that take its place on top of its hex and in its formation; the parent keeps its record
// as "Divided" (24). Answers the first sub-unit, or CurrentUnit when cancelled or when the force
// has no free records for them.
uint32_t DivideUnit(uint32_t unit, bool redraw, bool ask);
// Gathers every sub-unit of the unit's parent back into the parent, which stands on the unit's
// hex as a recombined unit (CHARACTERISTICS bit 2). Answers the parent, or the unit when nothing
// was recombined.
uint32_t RecombineUnit(uint32_t unit, bool redraw);
// Recombines when possible, else divides (asking), else answers the unit.
uint32_t DivideOrRecombineUnit(uint32_t unit, bool redraw);
// The sub-unit name: "<k><suffix>/" and the parent's name cut to 12 characters (at its last
// blank when it has one), cut to fit the 20-byte NAME.
void SubUnitName(char (&name)[20], int k, const char* parentName);
