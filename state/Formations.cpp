// Force and formation records and the lookups the unit rules need.
#include "state/Formations.h"

#include <cstdio>

#include "core/TextHelpers.h"
#include "state/UnitTable.h"

FormationRecord FormationTable[2 * FormationsPerForce];
ForceRecord ForceRecords[2];
int32_t ObjectiveTrackInUse[2];

FormationRecord* Formation(int force, uint32_t formation) {
    if ((force != 0 && force != 1) || formation >= NoFormation) return nullptr;
    return &FormationTable[force * FormationsPerForce + formation];
}

uint32_t FormationOfUnit(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return NoFormation;
    int force = UnitForce(unit);
    for (uint32_t f = 0; f < NoFormation; ++f)
        for (uint32_t entry : FormationTable[force * FormationsPerForce + f].units)
            if (entry == unit) return f;
    return NoFormation;
}

int ForceUnitCount(int force) {
    if (force != 0 && force != 1) return 0;
    int n = 0;
    for (uint32_t u = force * UnitsPerForce; u < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++u)
        if (IsUnitDefined(u)) ++n;
    return n;
}

int FormationOccupiedSlotCount(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return 0;
    int n = 0;
    for (uint32_t entry : f->units)
        if (entry != NoUnit) ++n;
    return n;
}

namespace {
// A name field from a file may lack its terminator: read at most its width.
void CopyName(char* out, size_t outBytes, const char* field, size_t fieldBytes) {
    size_t n = 0;
    while (n < fieldBytes && field[n]) ++n;
    if (n >= outBytes) n = outBytes - 1;
    for (size_t i = 0; i < n; ++i) out[i] = field[i];
    out[n] = 0;
}
}  // namespace

const char* FullUnitName(uint32_t unit) {
    static char buffer[256];
    if (!IsUnitIndexValid(unit)) {
        std::snprintf(buffer, sizeof buffer, "Invalid Unit");
        return buffer;
    }
    int force = UnitForce(unit);
    char forceName[53], formationName[21], unitName[21];
    CopyName(forceName, sizeof forceName, ForceRecords[force].name, sizeof ForceRecords[force].name);
    CopyName(unitName, sizeof unitName, UnitTable[unit].NAME, sizeof UnitTable[unit].NAME);
    uint32_t formation = FormationOfUnit(unit);
    // DisplayName answers from one static buffer: copy each result before the next call.
    char shownUnit[64];
    std::snprintf(shownUnit, sizeof shownUnit, "%s", DisplayName(unitName));
    if (formation < NoFormation) {
        const FormationRecord* f = Formation(force, formation);
        CopyName(formationName, sizeof formationName, f->name, sizeof f->name);
        char shownFormation[64];
        std::snprintf(shownFormation, sizeof shownFormation, "%s", DisplayName(formationName));
        std::snprintf(buffer, sizeof buffer, "%s %s, %s", forceName, shownFormation, shownUnit);
    } else {
        std::snprintf(buffer, sizeof buffer, "%s, %s", forceName, shownUnit);
    }
    return buffer;
}
