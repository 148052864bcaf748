// Replacement priority names and cycle, and the reconstitution choice.
#include "engine/actions/UnitReplacementRules.h"

#include <cstdio>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/Formations.h"
#include "state/LocationText.h"
#include "state/UnitTable.h"

namespace {

// Names and steps a unit's replacement priority and reconstitution choice, both held in its
// UnitTable record. The priority is a plain number, while the choice is derived from two
// CHARACTERISTICS bits. UnitReconstitution reads those bits and CycleReconstitution changes them,
// so both must give them the same precedence. ReturnPoint supplies the place for the texts of a
// fixed return.
constexpr uint32_t HighestPriority = 5;

// The names of priorities 0..5.
constexpr int PriorityNameIds[] = {TextId::Normal, TextId::High,    TextId::VeryHigh,
                                   TextId::None,   TextId::VeryLow, TextId::Low};

// The point a fixed unit returns to; nullptr for a unit that no formation lists.
const ObjectivePoint* ReturnPoint(uint32_t unit) {
    const FormationRecord* f = Formation(UnitForce(unit), FormationOfUnit(unit));
    // The result points into the formation's own record and is not a copy.
    return f ? &f->tracks[0].points[0] : nullptr;
}

}  // namespace

const char* ReplacementPriorityName(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return "?";
    const uint32_t p = UnitTable[unit].REPLACEMENTPRIORITY;
    return p <= HighestPriority ? Text(PriorityNameIds[p]) : "?";
}

void CycleReplacementPriority(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    uint32_t& p = UnitTable[unit].REPLACEMENTPRIORITY;
    // The step follows the stored numbers, not the rank of the names: Very High (2) is followed by
    // None (3).
    p = p >= HighestPriority ? 0 : p + 1;
}

Reconstitution UnitReconstitution(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return Reconstitution::No;
    const uint32_t c = UnitTable[unit].CHARACTERISTICS;
    // Tested first because both bits can be set at once, and the unit then counts as No.
    if (c & CharNeverReconstitute) return Reconstitution::No;
    return (c & CharReturnAtObjective) ? Reconstitution::Fixed : Reconstitution::Yes;
}

void CycleReconstitution(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    uint32_t& c = UnitTable[unit].CHARACTERISTICS;
    // From no bits set, the first click sets the fixed bit, the second adds the never bit beside
    // it, and the third clears both. Clearing only the never bit would fall back to fixed instead
    // of Yes.
    if (c & CharNeverReconstitute)
        c &= ~(CharNeverReconstitute | CharReturnAtObjective);
    else if (c & CharReturnAtObjective)
        c |= CharNeverReconstitute;
    else
        c |= CharReturnAtObjective;
}

FixedText<64> ReconstitutionPointText(uint32_t unit) {
    const ObjectivePoint* p = IsUnitIndexValid(unit) ? ReturnPoint(unit) : nullptr;
    return p ? FormatLocation(p->x, p->y) : FixedText<64>::Of("?");
}

FixedText<64> ReconstitutionLabel(uint32_t unit) {
    FixedText<64> out;
    switch (UnitReconstitution(unit)) {
    case Reconstitution::No: return FixedText<64>::Of(Text(TextId::No));
    case Reconstitution::Yes: return FixedText<64>::Of(Text(TextId::Yes));
    case Reconstitution::Fixed: break;
    }
    // Only a valid unit gets here, since UnitReconstitution answers No for an invalid one.
    const ObjectivePoint* p = ReturnPoint(unit);
    if (p)
        FormatClipped(out.text, sizeof out.text, "%s:%d,%d", Text(TextId::ReconstituteFixedPoint), p->x, p->y);
    else
        FormatClipped(out.text, sizeof out.text, "%s:?", Text(TextId::ReconstituteFixedPoint));
    return out;
}
