// The replacement priority and the reconstitution choice of a unit, as the replacement priorities
// report shows and steps them. The replacement rules that act on them are engine/turn's.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

// "Normal", "High", "Very High", "None", "Very Low", "Low" for REPLACEMENTPRIORITY 0..5; "?" for
// any other value (one read from an imported file) and for an invalid unit.
const char* ReplacementPriorityName(uint32_t unit);
// The next priority in the order above, after "Low" (5) "Normal" again; any value of 5 or more
// gives 0.
void CycleReplacementPriority(uint32_t unit);

// Whether a destroyed unit may be rebuilt: "Yes", at a fixed point (its formation's first
// objective point), or "No". CHARACTERISTICS bit 31 means "No" and wins over bit 29 (fixed).
enum class Reconstitution : int32_t { Yes = 0, Fixed = 1, No = 2 };
Reconstitution UnitReconstitution(uint32_t unit);
// A click steps "Yes" -> fixed -> "No" -> "Yes".
void CycleReconstitution(uint32_t unit);
// Where a fixed unit comes back, as the hover line names it: the location of the first point of
// its formation's first objective track; "?" for a unit that no formation lists.
FixedText<64> ReconstitutionPointText(uint32_t unit);
// The reconstitution column's label: "Yes", "No", or "Fixed:x,y" of that point ("Fixed:?" for a
// unit that no formation lists).
FixedText<64> ReconstitutionLabel(uint32_t unit);
