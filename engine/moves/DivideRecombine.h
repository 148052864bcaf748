// Dividing a unit and recombining its sub-units as the orders do it: the question of how many
// sub-units, and the redraw of the hex they stand on.
#pragma once
#include <cstdint>

// Divides the unit (callers test CanDivideUnit first) into 2 or 3 sub-units (asked with ask,
// else 3) that take its place on top of its hex and in its formation; the parent keeps its record
// as "Divided" (24). Answers the first sub-unit, or CurrentUnit when cancelled or when the force
// has no free records for them. With redraw the hex is drawn again after a division on the map.
uint32_t DivideUnit(uint32_t unit, bool redraw, bool ask);
// Gathers every sub-unit of the unit's parent back into the parent, which stands on the unit's
// hex as a recombined unit (CHARACTERISTICS bit 2). Answers the parent, or the unit when nothing
// was recombined. With redraw that hex is drawn again after a recombination on the map.
uint32_t RecombineUnit(uint32_t unit, bool redraw);
// Recombines when possible, else divides (asking), else answers the unit.
uint32_t DivideOrRecombineUnit(uint32_t unit, bool redraw);
