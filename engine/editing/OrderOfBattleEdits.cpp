// Order-of-battle restructuring: the one renumbering of a force's records and the force editor's
// cut, copy, paste, delete, assignment and equipment commands built on it.
#include "engine/editing/OrderOfBattleEdits.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/CommandIds.h"
#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/editing/ForceEditorMode.h"
#include "engine/editing/UndoCommands.h"
#include "engine/editing/UnitReportPanel.h"
#include "services/Files.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Deployment.h"
#include "state/EquipmentTable.h"
#include "state/EventTable.h"
#include "state/EventValues.h"
#include "state/ForceEditor.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitEquipment.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

bool IsForce(int force) { return force == 0 || force == 1; }
uint32_t ForceBase(int force) { return static_cast<uint32_t>(force) * UnitsPerForce; }

bool RecordInUse(const UnitRecord& u) {
    if (u.STATUS == StatusDivided || u.STATUS == StatusEliminated) return true;
    for (const EquipmentSlot& s : u.EQUIPMENT)
        if (s.MAX || s.NUMBER) return true;
    return false;
}

// What a buffer brings in holds only items the table defines: it may have been filled before
// another scenario's database was read. The equipment lines left out are told, in the words an
// order of battle's reader tells them, so that nothing the designer made goes unsaid.
void TellItemsLeftOut(int lines) {
    if (lines <= 0) return;
    const std::string summary = "EQUIPMENT (" + std::to_string(lines) + ")";
    const std::string text = FormatText(TextFormat(TextId::ValuesReplacedFormat), Text(TextId::OrderOfBattleFileKind),
                                        summary.c_str());
    ModalMessageBox(Text(TextId::ValuesReplaced), text.c_str(), {Text(TextId::Continue)});
}

// A slot that holds a real item with some count.
bool SlotHoldsItem(const EquipmentSlot& s) { return IsUsableItem(s.ItemId) && (s.NUMBER || s.MAX); }

bool IsCurrentForceUnit(uint32_t unit) { return IsUnitIndexValid(unit) && UnitForce(unit) == CurrentForce; }

// The members of a formation in list order: entries that name a unit in use of the force.
int Members(int force, uint32_t formation, uint32_t out[FormationUnitSlots]) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return 0;
    int n = 0;
    for (uint32_t entry : f->units)
        if (UnitForce(entry) == force && IsUnitDefined(entry)) out[n++] = entry;
    return n;
}

// Entries that hold anything first, in their order, 4000 after; the number of them.
int CompactList(FormationRecord& f) {
    int n = 0;
    for (uint32_t entry : f.units)
        if (entry != NoUnit) f.units[n++] = entry;
    for (int i = n; i < FormationUnitSlots; ++i) f.units[i] = NoUnit;
    return n;
}

// Lists the unit at its place by number, so that the list keeps growing; false when full.
bool ListInOrder(FormationRecord& f, uint32_t unit) {
    const int n = CompactList(f);
    if (n >= FormationUnitSlots) return false;
    int at = n;
    while (at > 0 && f.units[at - 1] > unit) --at;
    std::memmove(&f.units[at + 1], &f.units[at], static_cast<size_t>(n - at) * sizeof f.units[0]);
    f.units[at] = unit;
    return true;
}

uint32_t FirstMember(int force, uint32_t formation) {
    uint32_t members[FormationUnitSlots];
    const int n = Members(force, formation, members);
    return n > 0 ? *std::min_element(members, members + n) : NoUnit;
}

// The first formation of the force without members, past those in use; the cut formation waits
// for its units and is not free. 400 when none.
uint32_t FirstFreeFormation(int force) {
    for (uint32_t f = static_cast<uint32_t>(ForceFormationCount(force)); f < NoFormation; ++f) {
        if (force == CurrentForce && f == CutFormationSlot) continue;
        if (FormationOccupiedSlotCount(force, f) == 0) return f;
    }
    return NoFormation;
}

// A free formation record taken for a new formation: its reset values, and the events that
// named the formation that record held before name none (4000).
void ReuseFormation(int force, uint32_t formation) {
    const int32_t value = force * FormationsPerForce + static_cast<int32_t>(formation);
    for (EventRecord& e : EventTable)
        if (e.EFFECT == 51 && e.VALUE == value) e.VALUE = NoUnit;
    ResetFormation(force, formation);
}

// After a deletion CurrentUnit may name a record no longer in use: the force's last unit then
// (its first number when it has none), and the unit's formation becomes current.
void KeepCurrentUnitInUse() {
    const int force = CurrentForce;
    if (!IsForce(force)) return;
    if (!IsCurrentForceUnit(CurrentUnit) || !IsRecordInUse(CurrentUnit)) {
        const uint32_t end = EndOfForceUnits(force);
        CurrentUnit = end > ForceBase(force) ? end - 1 : ForceBase(force);
        EquipmentListTop = 0;
    }
    const uint32_t g = FormationOfUnit(CurrentUnit);
    if (g < NoFormation) SelectedFormation = g;
}

// The record goes: out of its formation, off the map (as the renumbering takes every deleted
// record off), the later records close up.
void DeleteRecord(uint32_t unit) {
    RemoveUnitFromFormationLists(unit);
    ShiftForceRecords(UnitForce(unit), unit + 1, -1);
    KeepCurrentUnitInUse();
}

// UnitCopyBuffer at the unit's place; false when refused.
bool InsertRecordFromBuffer(uint32_t unit) {
    const int force = CurrentForce;
    if (!IsCurrentForceUnit(unit) || !RequireNoDividedUnits(true)) return false;
    if (!ForceHasRoomFor(force, 1)) return false;
    // What comes in holds only items the table defines (a unit cut before another scenario's
    // database was read); with none left there is no unit to insert, and the buffer keeps it.
    UnitRecord incoming = UnitCopyBuffer;
    TellItemsLeftOut(DropUndefinedItems(incoming.EQUIPMENT));
    if (!RecordInUse(incoming)) return false;
    // In the unit's formation, just before it, when the list has room; else before the
    // formation's units, so that no formation's members are split.
    const uint32_t g = FormationOfUnit(unit);
    const bool join = g < NoFormation && FormationOccupiedSlotCount(force, g) < FormationUnitSlots;
    const uint32_t p = join || g >= NoFormation ? std::min(unit, EndOfForceUnits(force)) : FirstMember(force, g);
    SaveUndoSnapshot();
    ShiftForceRecords(force, p, 1);
    UnitRecord& r = UnitTable[p];
    r = incoming;
    r.PARENT = p;
    r.NextInStack = NoUnit;
    const int32_t x = r.X, y = r.Y;
    r.X = NoHex;
    if (x != NoHex && !(CanUnitDeployAt(x, y, p, false) && PushUnitOnHex(p, x, y))) {
        r.GOINGTOX = x;
        r.GOINGTOY = y;
        r.STATUS = StatusArrivesOnTurn;  // taken off the map, as outside the game
    }
    if (join) ListInOrder(*Formation(force, g), p);
    CurrentUnit = p;
    const uint32_t now = FormationOfUnit(p);
    if (now < NoFormation) SelectedFormation = now;
    EquipmentListTop = 0;
    UnitCopyBufferFull = 0;
    return true;
}

void CutFormationCommand(uint32_t formation) {
    // A cut waiting to be pasted holds units that are no longer in the force: never overwrite it.
    if (CutFormationSlot < NoFormation) return EndForceEditorCommand();
    if (!FormationHasUnits(CurrentForce, formation, false) || !FormationHasNoPendingUnits(formation)) return EndForceEditorCommand();
    if (!RequireNoDividedUnits(true)) return EndForceEditorCommand();
    SaveUndoSnapshot();
    CutFormationToBuffer(formation);
    EndForceEditorCommand();
}

void PasteCutFormationAt(uint32_t p) {
    const int force = CurrentForce;
    if (!IsForce(force) || !RequireNoDividedUnits(true)) return EndForceEditorCommand();
    // The cut units hold only items the table defines (the cut may be older than the database
    // read with another scenario); a unit left with nothing to hold is no unit to paste.
    int left = 0, n = 0;
    for (int k = 0; k < CutFormationUnitCount && k < FormationUnitSlots; ++k) {
        UnitRecord unit = CutFormationBuffer[k];
        left += DropUndefinedItems(unit.EQUIPMENT);
        if (RecordInUse(unit)) CutFormationBuffer[n++] = unit;
    }
    CutFormationUnitCount = n;
    TellItemsLeftOut(left);
    if (n <= 0) {
        CutFormationSlot = NoFormation;  // nothing waits to be pasted: a new cut may be made
        SetMenuItemEnabled(Command::PasteFormation, false);
        return EndForceEditorCommand();
    }
    if (!ForceHasRoomFor(force, n)) return EndForceEditorCommand();
    const bool fresh = CutFormationSlot >= NoFormation;
    const uint32_t slot = fresh ? FirstFreeFormation(force) : CutFormationSlot;
    if (slot >= NoFormation) {
        SetMenuItemEnabled(Command::PasteFormation, false);
        return EndForceEditorCommand();
    }
    SaveUndoSnapshot();
    if (fresh) {
        ReuseFormation(force, slot);
        CutFormationSlot = slot;
    }
    PasteFormationUnits(p);
    CutFormationSlot = NoFormation;
    EndForceEditorCommand();
}

}  // namespace

bool IsRecordInUse(uint32_t unit) { return IsUnitIndexValid(unit) && RecordInUse(UnitTable[unit]); }

uint32_t EndOfForceUnits(int force) {
    if (!IsForce(force)) return NoUnit;
    const uint32_t lo = ForceBase(force);
    for (uint32_t u = lo + UnitsPerForce; u > lo; --u)
        if (RecordInUse(UnitTable[u - 1])) return u;
    return lo;
}

bool ForceHasRoomFor(int force, int n) {
    if (!IsForce(force) || n < 0 || n > UnitsPerForce) return false;
    const uint32_t hi = ForceBase(force) + UnitsPerForce;
    for (uint32_t u = hi - static_cast<uint32_t>(n); u < hi; ++u)
        if (RecordInUse(UnitTable[u])) return false;
    return true;
}

void RenumberForceRecords(int force, const uint32_t newNumber[]) {
    if (!IsForce(force)) return;
    const uint32_t lo = ForceBase(force), hi = lo + UnitsPerForce;
    auto follow = [&](uint32_t ref) { return ref >= lo && ref < hi ? newNumber[ref - lo] : ref; };

    for (uint32_t i = 0; i < static_cast<uint32_t>(UnitsPerForce); ++i)
        if (newNumber[i] >= NoUnit) RemoveUnitFromMap(lo + i);

    // The records, with their PARENT. A place left empty keeps a record not in use as it was
    // (the look the pickers gave the force's free records); one that held a unit becomes a cadre.
    static UnitRecord old[UnitsPerForce];
    static bool filled[UnitsPerForce];
    std::memcpy(old, &UnitTable[lo], sizeof old);
    std::fill(filled, filled + UnitsPerForce, false);
    for (uint32_t i = 0; i < static_cast<uint32_t>(UnitsPerForce); ++i) {
        const uint32_t to = newNumber[i];
        if (to < lo || to >= hi) continue;
        UnitRecord& r = UnitTable[to];
        r = old[i];
        filled[to - lo] = true;
        const uint32_t parent = follow(r.PARENT);
        r.PARENT = parent < NoUnit ? parent : to;
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(UnitsPerForce); ++j)
        if (!filled[j] && RecordInUse(old[j])) MakeCadreName(lo + j, true);

    // Member lists of the force's formations, closed up where a member went.
    for (uint32_t f = 0; f < NoFormation; ++f) {
        FormationRecord& rec = *Formation(force, f);
        for (uint32_t& entry : rec.units) entry = follow(entry);
        CompactList(rec);
    }
    RenumberUnitReferences(force, newNumber);
    RenumberEventUnitRefs(force, newNumber);
    CurrentUnit = follow(CurrentUnit);
    PendingUnit = follow(PendingUnit);
}

void ShiftForceRecords(int force, uint32_t first, int32_t delta) {
    if (!IsForce(force)) return;
    uint32_t newNumber[UnitsPerForce];
    ShiftedUnitNumbers(force, first, delta, newNumber);
    RenumberForceRecords(force, newNumber);
}

uint32_t FormationSlotOfUnit(uint32_t unit) {
    const uint32_t g = FormationOfUnit(unit);
    if (g < NoFormation) {
        const FormationRecord* f = Formation(UnitForce(unit), g);
        for (uint32_t i = 0; i < static_cast<uint32_t>(FormationUnitSlots); ++i)
            if (f->units[i] == unit) return i;
    }
    ModalMessageBox(Text(TextId::Warning), "get_unitlist_slot", {Text(TextId::Error0)});
    return FormationUnitSlots;
}

void RemoveUnitFromFormationLists(uint32_t unit) {
    const uint32_t g = FormationOfUnit(unit);
    if (g >= NoFormation) return;
    FormationRecord& f = *Formation(UnitForce(unit), g);
    for (uint32_t& entry : f.units)
        if (entry == unit) entry = NoUnit;
    CompactList(f);
}

bool OpenFormationSlotAfter(uint32_t unit) {
    const uint32_t g = FormationOfUnit(unit);
    if (g >= NoFormation) return false;
    FormationRecord& f = *Formation(UnitForce(unit), g);
    const int n = CompactList(f);
    if (n >= FormationUnitSlots) return false;
    const uint32_t s = FormationSlotOfUnit(unit);
    const size_t after = static_cast<size_t>(n - 1 - static_cast<int>(s));
    std::memmove(&f.units[s + 2], &f.units[s + 1], after * sizeof f.units[0]);
    f.units[s + 1] = unit + 1;
    return true;
}

uint32_t PastePointOfUnit(uint32_t unit) {
    const int force = UnitForce(unit);
    if (!IsForce(force)) return NoUnit;
    const uint32_t g = FormationOfUnit(unit);
    if (g < NoFormation) return FirstMember(force, g);
    return std::min(unit, EndOfForceUnits(force));
}

// ---------------------------------------------------------------------------------------------
// Formations

void CutFormation() { CutFormationCommand(SelectedFormation); }

void CutFormationOfUnit(uint32_t unit) {
    if (!IsCurrentForceUnit(unit)) return EndForceEditorCommand();
    CutFormationCommand(FormationOfUnit(unit));
}

void CutFormationToBuffer(uint32_t formation) {
    const int force = CurrentForce;
    FormationRecord* rec = Formation(force, formation);
    if (!rec) return;
    PurgeFormationUnitLists();
    uint32_t members[FormationUnitSlots];
    const int n = Members(force, formation, members);
    if (n == 0) return;
    const uint32_t lo = ForceBase(force);
    uint32_t newNumber[UnitsPerForce];
    for (uint32_t i = 0; i < static_cast<uint32_t>(UnitsPerForce); ++i) newNumber[i] = lo + i;
    // The renumbering takes the deleted members off the map.
    for (int k = 0; k < n; ++k) {
        CutFormationBuffer[k] = UnitTable[members[k]];
        newNumber[members[k] - lo] = NoUnit;
    }
    for (uint32_t& entry : rec->units) entry = NoUnit;
    uint32_t next = lo;
    for (uint32_t& to : newNumber)
        if (to != NoUnit) to = next++;
    RenumberForceRecords(force, newNumber);
    CutFormationSlot = formation;
    CutFormationUnitCount = n;
    // The emptied record goes after the formations with units, so that none of them lies beyond
    // an empty one; CutFormationSlot follows it.
    SortFormations();

    const uint32_t g = IsCurrentForceUnit(CurrentUnit) ? FormationOfUnit(CurrentUnit) : NoFormation;
    if (IsRecordInUse(CurrentUnit) && g < NoFormation) {
        CurrentUnit = FirstMember(force, g);
        SelectedFormation = g;
    } else if (!IsCurrentForceUnit(CurrentUnit) || !IsRecordInUse(CurrentUnit)) {
        CurrentUnit = lo;
        const uint32_t first = FormationOfUnit(lo);
        SelectedFormation = first < NoFormation ? first : 0;
    }
    EquipmentListTop = 0;
    SetMenuItemEnabled(Command::PasteFormation, true);
}

void PasteFormation() {
    const int force = CurrentForce;
    const uint32_t p = FormationHasUnits(force, SelectedFormation, false) ? FirstMember(force, SelectedFormation)
                                                                         : PastePointOfUnit(CurrentUnit);
    PasteCutFormationAt(p);
}

void PasteFormationAtUnit(uint32_t unit) {
    if (!IsCurrentForceUnit(unit)) return EndForceEditorCommand();
    PasteCutFormationAt(PastePointOfUnit(unit));
}

void PasteFormationUnits(uint32_t p) {
    const int force = CurrentForce;
    const int n = CutFormationUnitCount;
    FormationRecord* rec = Formation(force, CutFormationSlot);
    if (!rec || n <= 0 || n > FormationUnitSlots || !ForceHasRoomFor(force, n)) return;
    // Never past the force's last unit: no free record may stay between units.
    p = std::min(p, EndOfForceUnits(force));
    if (UnitForce(p) != force) return;
    ShiftForceRecords(force, p, n);
    for (uint32_t& entry : rec->units) entry = NoUnit;
    for (int k = 0; k < n; ++k) {
        UnitTable[p + k] = CutFormationBuffer[k];
        PrepareUnitCopy(p + k);
        rec->units[k] = p + k;
    }
    SortFormations();
}

void CopyFormation() {
    const int force = CurrentForce;
    const uint32_t source = SelectedFormation;
    if (!IsForce(force) || !RequireNoDividedUnits(true)) return EndForceEditorCommand();
    if (!FormationHasNoPendingUnits(source)) return EndForceEditorCommand();
    uint32_t members[FormationUnitSlots];
    const int n = Members(force, source, members);
    const uint32_t target = FirstFreeFormation(force);
    if (n == 0 || target >= NoFormation || !ForceHasRoomFor(force, n)) return EndForceEditorCommand();
    SaveUndoSnapshot();
    PurgeFormationUnitLists();
    const uint32_t q = *std::max_element(members, members + n) + 1;
    ShiftForceRecords(force, q, n);  // the members lie below q and keep their numbers
    ReuseFormation(force, target);
    FormationRecord& rec = *Formation(force, target);
    for (int k = 0; k < n; ++k) {
        UnitTable[q + k] = UnitTable[members[k]];
        PrepareUnitCopy(q + k);
        rec.units[k] = q + static_cast<uint32_t>(k);
    }
    SortFormations();
    EndForceEditorCommand();
}

// ---------------------------------------------------------------------------------------------
// Units

void DuplicateCurrentUnit() {
    const int force = CurrentForce;
    const uint32_t u = CurrentUnit;
    if (!IsCurrentForceUnit(u) || !IsRecordInUse(u)) return EndForceEditorCommand();
    if (!RequireNoDividedUnits(true)) return EndForceEditorCommand();
    const uint32_t g = FormationOfUnit(u);
    if (g < NoFormation && FormationOccupiedSlotCount(force, g) >= FormationUnitSlots) return EndForceEditorCommand();
    if (!ForceHasRoomFor(force, 1)) return EndForceEditorCommand();
    SaveUndoSnapshot();
    ShiftForceRecords(force, u + 1, 1);
    UnitTable[u + 1] = UnitTable[u];
    OpenFormationSlotAfter(u);
    PrepareUnitCopy(u + 1);
    CurrentUnit = u + 1;
    EquipmentListTop = 0;
    EndForceEditorCommand();
}

void DeleteUnit(uint32_t unit) {
    if (!IsCurrentForceUnit(unit) || !IsRecordInUse(unit)) return EndForceEditorCommand();
    if (!RequireNoDividedUnits(true)) return EndForceEditorCommand();
    SaveUndoSnapshot();
    DeleteRecord(unit);
    EndForceEditorCommand();
}

void CutUnitToBuffer(uint32_t unit) {
    if (UnitCopyBufferFull || !IsCurrentForceUnit(unit) || !IsRecordInUse(unit)) return EndForceEditorCommand();
    if (!RequireNoDividedUnits(true)) return EndForceEditorCommand();
    SaveUndoSnapshot();
    UnitCopyBuffer = UnitTable[unit];
    DeleteRecord(unit);
    UnitCopyBufferFull = 1;
    EndForceEditorCommand();
}

void PasteUnitFromBuffer(uint32_t unit) {
    if (!UnitCopyBufferFull) return EndForceEditorCommand();
    InsertUnitFromBuffer(unit);
}

void InsertUnitFromBuffer(uint32_t unit) {
    InsertRecordFromBuffer(unit);
    EndForceEditorCommand();
}

void OpenUnitFile() {
    if (!RequireNoDividedUnits(true)) return EndForceEditorCommand();
    // The file is read into the one unit buffer: a cut unit waiting there is kept aside.
    const UnitRecord waiting = UnitCopyBuffer;
    const int32_t wasFull = UnitCopyBufferFull;
    if (FileServices().OpenUnitFileCommand()) InsertRecordFromBuffer(CurrentUnit);
    if (wasFull) {
        UnitCopyBuffer = waiting;
        UnitCopyBufferFull = 1;
    }
    EndForceEditorCommand();
}

// ---------------------------------------------------------------------------------------------
// Equipment

void EditEquipmentCount(int slot, bool isNew) {
    const uint32_t u = CurrentUnit;
    if (!IsCurrentForceUnit(u) || slot < 0 || slot >= UnitSlotCount) return EndForceEditorCommand();
    if (!isNew) SaveUndoSnapshot();
    UnitRecord& r = UnitTable[u];
    EquipmentSlot& s = r.EQUIPMENT[slot];
    char title[160];
    std::snprintf(title, sizeof title, TextFormat(TextId::HowManyFormat), EquipmentName(s.ItemId));
    const bool before = SlotHoldsItem(r.EQUIPMENT[0]);
    const int32_t initial = static_cast<int32_t>(std::min<uint32_t>(s.NUMBER, 9999));
    const char* prompt = Text(TextId::PleaseEnterANumberUsingTheKeyboard);
    s.NUMBER = static_cast<uint32_t>(NumberEntryBox(initial, title, prompt, 0, 9999));
    if (isNew) {
        s.MAX = s.NUMBER;
        // With divided units the unit could not be deleted: it keeps one item.
        EquipmentSlot& first = r.EQUIPMENT[0];
        if (first.NUMBER == 0 && r.EQUIPMENT[1].NUMBER == 0 && IsUsableItem(first.ItemId) &&
            !RequireNoDividedUnits(false)) {
            first.NUMBER = 1;
            if (first.MAX == 0) first.MAX = 1;
        }
    }
    if (s.MAX == 0) {
        std::memmove(&r.EQUIPMENT[slot], &r.EQUIPMENT[slot + 1],
                     static_cast<size_t>(UnitSlotCount - 1 - slot) * sizeof r.EQUIPMENT[0]);
        r.EQUIPMENT[UnitSlotCount - 1] = {0, 0, 0};
    }
    if (before && !SlotHoldsItem(r.EQUIPMENT[0])) {
        if (RequireNoDividedUnits(true)) DeleteRecord(u);
    } else {
        SortUnitEquipment(u);
    }
    EndForceEditorCommand();
}

void AddEquipmentToUnit(uint32_t item) {
    const uint32_t u = CurrentUnit;
    // Only an item the table defines: the records past its last entry are blank.
    if (!IsDefinedItem(item) || !IsCurrentForceUnit(u)) return EndForceEditorCommand();
    // A new unit only at the first free record: none may stay free between units.
    if (!IsRecordInUse(u) && u != EndOfForceUnits(CurrentForce)) return EndForceEditorCommand();
    if (!IsEquipmentFitForUnit(item)) {
        ModalMessageBox(Text(TextId::NotCompatible), Text(TextId::ThisEquipmentIsNotCompatibleWithTheUnit), {Text(TextId::Continue)});
        return EndForceEditorCommand();
    }
    SaveUndoSnapshot();
    const int slot = OpenEquipmentSlotForItem(item);
    if (slot >= UnitSlotCount) return EndForceEditorCommand();  // every slot holds another item
    EditEquipmentCount(slot, true);
}

void CopyUnitEquipmentToBuffer() {
    if (!UnitHasEquipment(CurrentUnit, false)) return EndForceEditorCommand();
    std::memcpy(EquipmentCopyBuffer, UnitTable[CurrentUnit].EQUIPMENT, sizeof EquipmentCopyBuffer);
    EquipmentCopyBufferFull = 1;
    ModalMessageBox(Text(TextId::Notice), Text(TextId::UnitEquipmentHasBeenCopiedToBuffer), {Text(TextId::Continue)});
    EndForceEditorCommand();
}

void PasteUnitEquipmentFromBuffer() {
    const uint32_t u = CurrentUnit;
    if (!EquipmentCopyBufferFull || !IsCurrentForceUnit(u)) return EndForceEditorCommand();
    const UnitRecord& r = UnitTable[u];
    // A divided unit's items are shared with its parts; a free record beyond the first would
    // leave a gap among the force's units.
    if (r.STATUS == StatusDivided || r.PARENT != u) return EndForceEditorCommand();
    if (!IsRecordInUse(u) && u != EndOfForceUnits(CurrentForce)) return EndForceEditorCommand();
    // The table may have changed since the copy (another scenario's database): an item it no
    // longer defines is left behind.
    EquipmentSlot slots[UnitSlotCount];
    std::memcpy(slots, EquipmentCopyBuffer, sizeof slots);
    TellItemsLeftOut(DropUndefinedItems(slots));
    // Nothing left to hold would empty the unit's record among the force's units.
    UnitRecord pasted = UnitTable[u];
    std::memcpy(pasted.EQUIPMENT, slots, sizeof slots);
    if (!RecordInUse(pasted)) return EndForceEditorCommand();
    std::memcpy(UnitTable[u].EQUIPMENT, slots, sizeof slots);
    EndForceEditorCommand();
}

// ---------------------------------------------------------------------------------------------
// Assignment

void ToggleUnitAssignment(uint32_t unit) {
    if (FormationOfUnit(unit) < NoFormation)
        UnassignUnit(unit);
    else
        AssignOrCreateFormation(unit, false);
}

void UnassignUnit(uint32_t unit) {
    const int force = CurrentForce;
    if (!IsCurrentForceUnit(unit) || !RequireNoDividedUnits(true)) return EndForceEditorCommand();
    const uint32_t g = FormationOfUnit(unit);
    if (g >= NoFormation || !FormationHasNoPendingUnits(g)) return EndForceEditorCommand();
    SaveUndoSnapshot();
    uint32_t members[FormationUnitSlots] = {};
    const int count = Members(force, g, members);
    // A formation read from a file may not list the unit that names it: nothing then lies after it.
    const uint32_t last = count > 0 ? *std::max_element(members, members + count) : unit;
    RemoveUnitFromFormationLists(unit);
    // The unit's record goes after the formation's last member, so that the members still sit
    // together and no formation made of the unit later lies among them.
    if (last > unit) {
        const uint32_t lo = ForceBase(force);
        uint32_t newNumber[UnitsPerForce];
        for (uint32_t i = 0; i < static_cast<uint32_t>(UnitsPerForce); ++i) {
            const uint32_t n = lo + i;
            newNumber[i] = n == unit ? last : n > unit && n <= last ? n - 1 : n;
        }
        RenumberForceRecords(force, newNumber);
    }
    // An emptied formation goes after those with units.
    if (FormationOccupiedSlotCount(force, g) == 0) SortFormations();
    EndForceEditorCommand();
}

void AssignOrCreateFormation(uint32_t unit, bool create) {
    const int force = CurrentForce;
    if (!IsCurrentForceUnit(unit) || !IsUnitDefined(unit) || FormationOfUnit(unit) < NoFormation) return EndForceEditorCommand();
    if (!RequireNoDividedUnits(true)) return EndForceEditorCommand();
    uint32_t target = NoFormation;
    if (!create && unit != ForceBase(force)) {
        const uint32_t g = FormationOfUnit(unit - 1);
        if (g < NoFormation && FormationUnitCount(force, g) < FormationUnitSlots) {
            const FormationRecord* f = Formation(force, g);
            char name[FormationNameBytes + 1];
            std::memcpy(name, f->name, FormationNameBytes);
            name[FormationNameBytes] = 0;
            const int answer = ModalMessageBox(Text(TextId::AddOrCreate), Text(TextId::AddToTheLastFormationOrCreateA),
                                               {name, Text(TextId::NewFormation)});
            if (answer == 1 || answer == 3) target = g;  // 3: the first button with Shift
        }
    }
    const bool fresh = target >= NoFormation;
    if (fresh) target = FirstFreeFormation(force);
    if (target >= NoFormation) return EndForceEditorCommand();  // every formation in use
    SaveUndoSnapshot();
    if (fresh) ReuseFormation(force, target);

    // The units listed anywhere in the force, found in one pass over the lists.
    const uint32_t lo = ForceBase(force);
    static bool listed[UnitsPerForce];
    std::fill(listed, listed + UnitsPerForce, false);
    for (uint32_t f = 0; f < NoFormation; ++f)
        for (uint32_t entry : Formation(force, f)->units)
            if (entry >= lo && entry < lo + UnitsPerForce) listed[entry - lo] = true;
    FormationRecord& rec = *Formation(force, target);
    for (uint32_t v = unit; v < lo + UnitsPerForce && IsUnitDefined(v) && !listed[v - lo]; ++v)
        if (!ListInOrder(rec, v)) break;
    if (fresh) SortFormations();
    SelectedFormation = FormationOfUnit(unit);
    EndForceEditorCommand();
}
