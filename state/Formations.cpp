// Force and formation records: reset values, lookups, sorting and display names.
#include "state/Formations.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "state/EventTable.h"
#include "state/ForceEditor.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitEquipment.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

// Stores the force and formation records and answers the lookups, counts, names and supply
// questions built on them. Formation() turns a force and a number into a record or null, and most
// functions rely on that null to reject bad input; 400 and 4000 stand for no formation and no
// unit. Member lists may have gaps, so some counts stop at the first gap while others look at all
// the slots. Name fields may lack a terminator and are therefore copied or compared within their
// width. Resetting rebuilds formations and units together, and sorting must also renumber whatever
// refers to a formation by its place.
FormationRecord FormationTable[2 * FormationsPerForce];
ForceRecord ForceRecords[2];
int32_t ObjectiveTrackInUse[2];
int32_t OrderOfBattleResetDone = 0;
uint32_t PendingUnit = NoUnit;
uint32_t PendingFormation = NoFormation;

namespace {

bool IsForce(int force) { return force == 0 || force == 1; }

// A name field from a file may lack its terminator: read at most its width.
void CopyName(char* out, size_t outBytes, const char* field, size_t fieldBytes) {
    size_t n = 0;
    while (n < fieldBytes && field[n]) ++n;
    // Keeps one byte for the terminator. outBytes must be at least 1, because 0 would wrap to a
    // huge length here.
    if (n >= outBytes) n = outBytes - 1;
    std::memcpy(out, field, n);
    out[n] = 0;
}

// Equality of a stored name field and a terminated text, without reading past the field.
bool NameEquals(const char* field, size_t fieldBytes, const char* text) {
    size_t n = std::strlen(text);
    if (n > fieldBytes) return false;
    if (std::memcmp(field, text, n) != 0) return false;
    // A name that fills its field has no terminator to check, so a 20-byte text can equal a
    // 20-byte field. Otherwise the zero is required, which keeps "1st" from matching "1st
    // Formation".
    return n == fieldBytes || field[n] == 0;
}

// "<ordinal of n><suffix text>" into a name field, the rest of the field zeroed.
void WriteOrdinalName(char* field, size_t fieldBytes, int n, const char* suffix) {
    char ordinal[32];
    OrdinalSuffix(ordinal, n);
    char text[128];
    FormatClipped(text, sizeof text, "%s%s", ordinal, suffix);
    // The records go into files as raw bytes, so nothing of a longer earlier name may remain
    // behind the new one.
    std::memset(field, 0, fieldBytes);
    CopyUtf8Clipped(field, fieldBytes, text);
}

}  // namespace

FormationRecord* Formation(int force, uint32_t formation) {
    if (!IsForce(force) || formation >= NoFormation) return nullptr;
    // Formation 5 of force 1 is record 405.
    return &FormationTable[force * FormationsPerForce + formation];
}

uint32_t FormationOfUnit(uint32_t unit) {
    // Needed before the search: 4000 marks an empty slot, so looking for it would match the first
    // formation with a gap.
    if (!IsUnitIndexValid(unit)) return NoFormation;
    const FormationRecord* base = &FormationTable[UnitForce(unit) * FormationsPerForce];
    // Each record's slots are compared four at a time, without a branch per slot: the computer's
    // moves ask this for every unit they weigh, and a unit deep in the list is 12,800 slots away.
    typedef uint32_t Slots __attribute__((vector_size(16)));
    typedef int32_t Matches __attribute__((vector_size(16)));
    const Slots wanted = {unit, unit, unit, unit};
    static_assert(FormationUnitSlots % 4 == 0, "the slots are compared four at a time");
    for (uint32_t f = 0; f < NoFormation; ++f) {
        // Packed records: the slots are read as bytes, unaligned.
        const char* units = reinterpret_cast<const char*>(&base[f]) + offsetof(FormationRecord, units);
        Matches found = {0, 0, 0, 0};
        for (int i = 0; i < FormationUnitSlots; i += 4) {
            Slots four;
            std::memcpy(&four, units + i * sizeof(uint32_t), sizeof four);
            // A matching lane turns to all ones and the OR keeps it, so one test after eight steps
            // covers all 32 slots.
            found |= four == wanted;
        }
        if (found[0] | found[1] | found[2] | found[3]) return f;
    }
    return NoFormation;
}

bool FormationHasUnits(int force, uint32_t formation, bool onMap) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return false;
    for (uint32_t entry : f->units)
        if (UnitHasEquipment(entry, onMap)) return true;
    return false;
}

bool FormationHasNoPendingUnits(uint32_t formation) {
    // Also ensures that the formation exists, so the record can be used below without a null
    // check.
    if (!FormationHasUnits(CurrentForce, formation, false)) return false;
    for (uint32_t entry : Formation(CurrentForce, formation)->units)
        if (IsUnitDefined(entry) && UnitTable[entry].STATUS == StatusDivided) return false;
    return true;
}

int ForceFormationCount(int force) {
    if (!IsForce(force)) return 0;
    // The count ends at the first formation without a defined first member: with 0 to 4 and 6 in
    // use it is 5. The bound is tested first because Formation() gives null at 400.
    int n = 0;
    while (n < FormationsPerForce && IsUnitDefined(Formation(force, n)->units[0])) ++n;
    return n;
}

int FormationUnitCount(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return 0;
    // A gap ends this count: a list of 10, 4000, 12 gives 1 here if unit 10 is defined, while
    // FormationOccupiedSlotCount gives 2.
    int n = 0;
    while (n < FormationUnitSlots && IsUnitDefined(f->units[n])) ++n;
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

void PurgeFormationUnitLists() {
    // Removed members leave gaps, since the entries behind them are not moved up. The range test
    // comes first so that IsUnitDefined is asked only about numbers below 4000.
    for (FormationRecord& f : FormationTable)
        for (uint32_t& entry : f.units)
            if (entry >= NoUnit || !IsUnitDefined(entry)) entry = NoUnit;
}

void SortFormations() {
    for (int force = 0; force < 2; ++force) {
        FormationRecord* base = &FormationTable[force * FormationsPerForce];
        uint32_t order[FormationsPerForce];
        for (uint32_t i = 0; i < NoFormation; ++i) order[i] = i;
        // Empty formations (first entry 4000) sort after every unit number; values from a file
        // above 4000 are keys like any other.
        std::stable_sort(order, order + FormationsPerForce,
                         [base](uint32_t a, uint32_t b) { return base[a].units[0] < base[b].units[0]; });
        // The inverse of order: if order[0] is 7, old formation 7 moves to place 0 and newIndex[7]
        // is 0.
        uint32_t newIndex[FormationsPerForce];
        bool moved = false;
        for (uint32_t i = 0; i < NoFormation; ++i) {
            newIndex[order[i]] = i;
            if (order[i] != i) moved = true;
        }
        // With the order unchanged, every number that refers to a formation is still right.
        if (!moved) continue;
        // Static because 400 records of 1604 bytes, over 640 KB, are a heavy load for the stack.
        // The copy is needed because sorting in place would overwrite records not yet moved.
        static FormationRecord sorted[FormationsPerForce];
        for (uint32_t i = 0; i < NoFormation; ++i) sorted[i] = base[order[i]];
        std::memcpy(base, sorted, sizeof sorted);

        // What names a formation follows it to its new place. Effects 62 and 63 hold track
        // numbers, not formations.
        if (CurrentForce == force) {
            if (SelectedFormation < NoFormation) SelectedFormation = newIndex[SelectedFormation];
            if (PendingFormation < NoFormation) PendingFormation = newIndex[PendingFormation];
            if (CutFormationSlot < NoFormation) CutFormationSlot = newIndex[CutFormationSlot];
        }
        for (EventRecord& e : EventTable) {
            if (e.EFFECT != 51) continue;
            int64_t v = e.VALUE;
            // Integer division rounds towards zero, so -5 / 400 is 0 and would pass for force 0
            // without the sign test.
            if (v / FormationsPerForce != force || v < 0) continue;
            // VALUE counts across both forces: 405 is formation 5 of force 1, and if that moves to
            // place 2 the event gets 402.
            e.VALUE = static_cast<int32_t>(force * FormationsPerForce + newIndex[v % FormationsPerForce]);
        }
    }
}

uint32_t FindFormationByName(int force, const char* name) {
    if (!IsForce(force)) return NoFormation;
    for (uint32_t f = 0; f < NoFormation; ++f) {
        const FormationRecord* r = Formation(force, f);
        // A formation without equipped units is passed over even when its name matches, so empty
        // formations with their reset names are not found.
        if (FormationHasUnits(force, f, false) && NameEquals(r->name, sizeof r->name, name)) return f;
    }
    return NoFormation;
}

uint32_t FindUnitByName(const char* name) {
    for (uint32_t u = 0; u < NoUnit; ++u)
        if (UnitHasEquipment(u, false) && NameEquals(UnitTable[u].NAME, sizeof UnitTable[u].NAME, name)) return u;
    return NoUnit;
}

int ForceUnitCount(int force) {
    if (!IsForce(force)) return 0;
    int n = 0;
    for (uint32_t u = force * UnitsPerForce; u < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++u)
        if (IsUnitDefined(u)) ++n;
    return n;
}

uint32_t FindFreeUnitSlot(int force) {
    if (!IsForce(force)) return NoUnit;
    // Searching down from the top leaves the low numbers, which SortFormations places first, to
    // units already there.
    for (int i = UnitsPerForce - 1; i >= 0; --i) {
        uint32_t u = static_cast<uint32_t>(force * UnitsPerForce + i);
        if (!IsUnitDefined(u)) return u;
    }
    return NoUnit;
}

uint32_t LastUsedUnitOfForce(int force) {
    if (!IsForce(force)) return NoUnit;
    for (int i = UnitsPerForce - 1; i >= 0; --i) {
        uint32_t u = static_cast<uint32_t>(force * UnitsPerForce + i);
        if (UnitHasEquipment(u, false)) return u;
    }
    // Also the answer when only the first unit has equipment, so the result alone does not show
    // whether the force has an equipped unit.
    return static_cast<uint32_t>(force * UnitsPerForce);
}

void ResetFormation(int force, uint32_t formation) {
    FormationRecord* f = Formation(force, formation);
    if (!f) return;
    char suffix[64];
    // The leading space separates the ordinal from the word, as WriteOrdinalName joins the two
    // directly.
    FormatClipped(suffix, sizeof suffix, " %s", Text(TextId::Formation));
    WriteOrdinalName(f->name, sizeof f->name, static_cast<int>(formation) + 1, suffix);
    for (uint32_t& entry : f->units) entry = NoUnit;
    f->proficiency = 100;
    f->supply = 100;
    f->supportScope = 0;
    f->activationState = 0;
    f->orders = OrdersAttack;
    f->lossEmphasis = 1;
    for (ObjectiveTrack& t : f->tracks)
        for (ObjectivePoint& p : t.points) p = {999, 999, 0};
    std::memset(f->reserved, 0, sizeof f->reserved);
}

void ResetOrderOfBattle() {
    OrderOfBattleResetDone = 1;
    CurrentUnit = 0;
    SelectedFormation = 0;
    CurrentForce = 0;
    PendingUnit = NoUnit;
    for (int force = 0; force < 2; ++force) {
        ForceRecord& r = ForceRecords[force];
        WriteOrdinalName(r.name, sizeof r.name, force + 1, Text(TextId::ForceSuffix));
        // The second copy at byte 17 is what the scenario header's 17-byte name fields once held.
        char copy[ForceNameBytes - 17];
        // Goes through a separate buffer because source and target lie in the same field. At most
        // 17 bytes are taken, so the copy and its terminator end within the first 35 of the 52
        // bytes.
        CopyName(copy, sizeof copy, r.name, 17);
        std::memcpy(r.name + 17, copy, std::strlen(copy) + 1);
        r.proficiency = 100;
        r.supplyLevel = 100;
        r.flagIndex = force == 0 ? 113 : 111;
        for (uint32_t f = 0; f < NoFormation; ++f) ResetFormation(force, f);
        for (uint32_t u = force * UnitsPerForce; u < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++u)
            MakeCadreName(u, true);
    }
}

void MakeCadreName(uint32_t unit, bool flag) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    std::memset(u.NAME, 0, sizeof u.NAME);
    CopyUtf8Clipped(u.NAME, sizeof u.NAME, CadreName(unit).c_str());
    std::memset(u.EQUIPMENT, 0, sizeof u.EQUIPMENT);
    u.READINESS = 100;
    u.SUPPLY = 100;
    u.PROFICIENCY = 33;
    u.CHARACTERISTICS = 0;
    u.MovementLeft = 0;
    u.MovementFull = 0;
    u.NextInCycle = NoUnit;
    u.AirmobileLiftUsed = 0;
    u.TransportPercent = 0;
    u.REPLACEMENTPRIORITY = 0;
    // Force 1's infantry value lies 640 above force 0's; without the flag the word is 0.
    u.IconWord = flag ? static_cast<uint32_t>(UnitForce(unit)) * 640 + TypeInfantry : 0;
    u.SIZE = 0;
    // Clears this record's own link only; a unit that links to this one keeps its link.
    u.NextInStack = NoUnit;
    u.ENTRY = 0;
    u.X = 999;
    u.Y = 999;
    u.STATUS = StatusArrivesOnTurn;
    u.GOINGTOX = 999;
    u.GOINGTOY = 999;
    u.EMPHASIS = 1;
    // A unit that is its own parent is undivided; FormationActivationRoll takes any other parent
    // as the sign of a divided part.
    u.PARENT = unit;
}

void PrepareUnitCopy(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    char name[UnitNameBytes + 1];
    CopyName(name, sizeof name, u.NAME, sizeof u.NAME);
    size_t bytes = std::strlen(name);
    // Characters and bytes are tested separately because a UTF-8 character can take several bytes.
    // The last test keeps both the plus sign and the terminator inside NAME, and a name already
    // ending in a plus sign gets no second one.
    if (bytes > 0 && name[bytes - 1] != '+' && Utf8Length(name) < 16 && bytes + 1 < sizeof u.NAME) {
        u.NAME[bytes] = '+';
        u.NAME[bytes + 1] = 0;
    }
    u.X = 999;
    u.PARENT = unit;
    u.STATUS = StatusNotDeployed;
    u.NextInStack = NoUnit;
}

FixedText<ForceNameBytes + 1> ForceName(int force) {
    FixedText<ForceNameBytes + 1> out;
    auto& buffer = out.text;
    // A force outside 0..1 leaves this empty text as the result.
    buffer[0] = 0;
    if (IsForce(force)) CopyName(buffer, sizeof buffer, ForceRecords[force].name, sizeof ForceRecords[force].name);
    return out;
}

FixedText<128> ForceTitle() {
    FixedText<128> out;
    auto& buffer = out.text;
    FormatClipped(buffer, sizeof buffer, "%s%d - %s.", Text(TextId::ForceNumber), CurrentForce + 1,
                  ForceName(CurrentForce).c_str());
    return out;
}

FixedText<256> FullUnitName(uint32_t unit) {
    FixedText<256> out;
    auto& buffer = out.text;
    if (!IsUnitIndexValid(unit)) {
        FormatClipped(buffer, sizeof buffer, "%s", Text(TextId::InvalidUnit));
        return out;
    }
    int force = UnitForce(unit);
    char forceName[ForceNameBytes + 1], formationName[FormationNameBytes + 1], unitName[UnitNameBytes + 1];
    CopyName(forceName, sizeof forceName, ForceRecords[force].name, sizeof ForceRecords[force].name);
    CopyName(unitName, sizeof unitName, UnitTable[unit].NAME, sizeof UnitTable[unit].NAME);
    uint32_t formation = FormationOfUnit(unit);
    // Kept in a local so that its text stays valid for whichever branch formats it.
    const auto shownUnit = DisplayName(unitName);
    if (formation < NoFormation) {
        const FormationRecord* f = Formation(force, formation);
        CopyName(formationName, sizeof formationName, f->name, sizeof f->name);
        FormatClipped(buffer, sizeof buffer, "%s %s, %s", forceName, DisplayName(formationName).c_str(),
                      shownUnit.c_str());
    } else {
        FormatClipped(buffer, sizeof buffer, "%s, %s", forceName, shownUnit.c_str());
    }
    return out;
}

FixedText<128> FormationTitle(int force, uint32_t formation) {
    FixedText<128> out;
    auto& buffer = out.text;
    buffer[0] = 0;
    const FormationRecord* f = Formation(force, formation);
    if (!f) return out;
    char name[FormationNameBytes + 1];
    CopyName(name, sizeof name, f->name, sizeof f->name);
    FormatClipped(buffer, sizeof buffer, "%s %s", ForceName(force).c_str(), DisplayName(name).c_str());
    return out;
}

FixedText<64> CadreName(uint32_t unit) {
    FixedText<64> out;
    auto& buffer = out.text;
    char ordinal[32];
    // Numbering restarts with each force: unit 4 and unit 2004 are both number 5.
    OrdinalSuffix(ordinal, static_cast<int>(unit % UnitsPerForce) + 1);
    FormatClipped(buffer, sizeof buffer, "%s%s", ordinal, Text(TextId::CadreSuffix));
    return out;
}

int32_t FormationProficiency(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return 0;
    int32_t p = f->proficiency;
    // Outside the game the stored value is returned unhalved, whatever state the headquarters are
    // in.
    if (AppMode != ModeGame) return p;
    for (uint32_t entry : f->units) {
        if (!IsUnitDefined(entry)) continue;
        int type = UnitType(entry);
        if (type != TypeHeadquarters && type != TypeHeadquarters2) continue;
        int hq = LastSlotWithHqItem(entry);
        // Returns at the first such headquarters, so a second one does not halve again: 80 becomes
        // 40, not 20. The bound test keeps hq inside EQUIPMENT when no slot was found.
        if (!UnitHasEquipment(entry, false) || (hq < UnitSlotCount && UnitTable[entry].EQUIPMENT[hq].NUMBER == 0))
            return p / 2;
    }
    return p;
}

namespace {

bool IsHeadquartersEntry(uint32_t entry) {
    if (!IsUnitDefined(entry)) return false;
    const int type = UnitType(entry);
    return type == TypeHeadquarters || type == TypeHeadquarters2;
}

}  // namespace

int32_t FormationSupply(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return 0;
    int32_t supply = 0;
    for (uint32_t entry : f->units) {
        if (!IsHeadquartersEntry(entry)) continue;
        // Each headquarters overwrites the one before. With a stored supply of 80, an emptied one
        // gives 40, but a later one that yields 60 makes the result 60.
        supply = UnitHasEquipment(entry, false) ? UnitStrength(entry, StrengthHeadquartersSupply, ContextRaw, 0)
                                                : f->supply / 2;
    }
    // 0 serves as the mark for no headquarters, so a headquarters that yields 0 also falls back to
    // the stored supply.
    return supply != 0 ? supply : f->supply;
}

void SetFormationSupply(uint32_t formation, int32_t value) {
    FormationRecord* f = Formation(CurrentForce, formation);
    if (!f) return;
    for (uint32_t entry : f->units)
        if (IsHeadquartersEntry(entry) && UnitHasEquipment(entry, false)) {
            SetHqSupplyItemCount(entry, value);
            break;
        }
    // Stored even when no headquarters took any items, since FormationSupply falls back on this
    // value and halves it for an emptied headquarters.
    f->supply = value;
}
