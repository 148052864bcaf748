// Formation and unit stepping, the unit-stepping ring and the first unit of a formation.
#include "state/UnitSelection.h"

#include <vector>

#include "core/ProgramState.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

// Searches formations and the unit lists they hold for something a stepping command can select.
// The searches only read, and answer with a sentinel or the present selection when nothing fits.
// BuildUnitCycleRing alone writes: it gathers its units first and sets their NextInCycle links
// afterwards.
uint32_t FirstFormationWithUnits(bool onMap) {
    for (uint32_t f = 0; f < NoFormation; ++f)
        if (FormationHasUnits(CurrentForce, f, onMap)) return f;
    return NoFormation;
}

uint32_t StepFormationWithUnits(int force, int step, bool onMap) {
    const int64_t current = SelectedFormation;
    const int64_t last = FormationsPerForce - 1;
    auto has = [&](int64_t f) { return FormationHasUnits(force, static_cast<uint32_t>(f), onMap); };
    if (step >= 0) {
        for (int64_t f = current + 1; f <= last; ++f)
            if (has(f)) return static_cast<uint32_t>(f);
        // The wrap ends on the selected formation itself, so a lone match is found again. A
        // selection past the last index leaves the pass above empty and this one covers the whole
        // force.
        for (int64_t f = 0; f <= current && f <= last; ++f)
            if (has(f)) return static_cast<uint32_t>(f);
    } else {
        for (int64_t f = (current > last ? last + 1 : current) - 1; f >= 0; --f)
            if (has(f)) return static_cast<uint32_t>(f);
        for (int64_t f = last; f >= current; --f)
            if (has(f)) return static_cast<uint32_t>(f);
    }
    return SelectedFormation;
}

void BuildUnitCycleRing() {
    if (CurrentForce != 0 && CurrentForce != 1) return;
    constexpr uint32_t DoneMark = 0x80000000u;
    std::vector<uint32_t> ring;
    std::vector<bool> taken(NoUnit, false);
    for (uint32_t f = 0; f < NoFormation; ++f)
        for (uint32_t entry : Formation(CurrentForce, f)->units) {
            if (!UnitHasEquipment(entry, true) || taken[entry]) continue;
            // The top bit is a mark of its own inside the link: masked off for this test, kept
            // when the link is written.
            if ((UnitTable[entry].NextInCycle & ~DoneMark) != NoUnit) continue;  // in a ring already
            taken[entry] = true;
            ring.push_back(entry);
        }
    for (size_t i = 0; i < ring.size(); ++i) {
        uint32_t& link = UnitTable[ring[i]].NextInCycle;
        // The modulo closes the ring: three units link 0 to 1, 1 to 2 and 2 to 0, and a single
        // unit links to itself.
        link = (link & DoneMark) | ring[(i + 1) % ring.size()];
    }
}

uint32_t FirstValidUnitOfFormation(int force, uint32_t formation, bool onMap) {
    if (const FormationRecord* f = Formation(force, formation))
        for (uint32_t entry : f->units)
            if (UnitHasEquipment(entry, onMap)) return entry;
    return NoUnit;
}
