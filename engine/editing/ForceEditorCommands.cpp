// The force editor's value commands, renames, recolouring, panel values and steps, and its exit.
#include "engine/editing/ForceEditorCommands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/CommandIds.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "engine/editing/ForceEditorMode.h"
#include "engine/editing/OrderOfBattleEdits.h"
#include "engine/editing/UndoCommands.h"
#include "services/Editors.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/EquipmentTable.h"
#include "state/ForceDeployment.h"
#include "state/ForceEditor.h"
#include "state/Formations.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UnitEquipment.h"
#include "state/UnitTable.h"

namespace {

// Changes the values, names and icon colours of the units and formations of CurrentForce, mostly
// from menu ids that RunForceEditorMenuCommand maps to a command, scope and operation. The editing
// commands check the selection, ask the user, call SaveUndoSnapshot before the first write, and
// finish with EndForceEditorCommand, also when they refuse or are called off. ScopeUnits and
// ScopeFormations turn a scope into record numbers, using CurrentUnit and SelectedFormation, which
// the step and select commands move. Names pass through ReadName and StoreName, which handle
// fields without a terminator and the limit of 16 characters.
constexpr int NameCharacters = 16;
const char* const kTypePrompt = Text(TextId::PleaseEnterANumberUsingTheKeyboard);

// Tells RunValueCommand which value to change; the first three go through the unit list, the last
// two through the formation list.
enum class Field { UnitProficiency, UnitReadiness, UnitSupply, FormationProficiency, FormationSupply };

bool IsForce(int force) { return force == 0 || force == 1; }
// Unit numbers form one block per force: force 0 starts at 0 and force 1 at UnitsPerForce.
uint32_t ForceBase(int force) { return static_cast<uint32_t>(force) * UnitsPerForce; }
// A range test, so it relies on OperationSubtract being the lowest operation value and
// OperationRandomize the highest.
bool IsOperation(int32_t op) { return op >= OperationSubtract && op <= OperationRandomize; }
bool IsFormationField(Field f) { return f == Field::FormationProficiency || f == Field::FormationSupply; }

const char* OperationName(int32_t op) {
    // The operation value is the index, so the order of these texts must follow the order of the
    // values.
    static const char* const names[4] = {Text(TextId::Subtract), Text(TextId::Set), Text(TextId::Add), Text(TextId::Randomize)};
    return IsOperation(op) ? names[op] : "";
}

// "Yes" and "No"; true unless "No" (with or without Shift) was chosen.
bool Confirm(const char* title, const char* text) {
    const int answer = ModalMessageBox(title, text, {Text(TextId::Yes), Text(TextId::No)});
    // Buttons count from 1, so "No" answers 2, or 4 with Shift. Whatever else comes back lets the
    // command go on.
    return answer != 2 && answer != 4;
}

// v, 1..100, asked under "<entry title> - <operation>".
int32_t AskPercent(const char* entryTitle, int32_t op, const char* prompt) {
    char title[128];
    FormatClipped(title, sizeof title, "%s - %s", entryTitle, OperationName(op));
    return NumberEntryBox(0, title, prompt, 1, 100);
}

// The units a unit command of the scope touches, in number order.
int ScopeUnits(int32_t scope, uint32_t out[UnitsPerForce]) {
    // Fills out and returns how many entries are valid. An unknown scope, or a unit or formation
    // that does not belong to the current force, gives 0, and the callers' loops then do nothing.
    const int force = CurrentForce;
    if (!IsForce(force)) return 0;
    int n = 0;
    if (scope == ScopeForce) {
        // Takes in every record of the force, including undefined units, unlike the formation
        // scope below.
        for (uint32_t u = ForceBase(force); u < ForceBase(force) + UnitsPerForce; ++u) out[n++] = u;
    } else if (scope == ScopeFormation) {
        // Without a record for the selected formation the list stays empty. Entries that are not
        // defined units of this force are passed over.
        if (const FormationRecord* f = Formation(force, SelectedFormation))
            for (uint32_t entry : f->units)
                if (UnitForce(entry) == force && IsUnitDefined(entry)) out[n++] = entry;
    } else if (scope == ScopeUnit && IsUnitIndexValid(CurrentUnit) && UnitForce(CurrentUnit) == force) {
        out[n++] = CurrentUnit;
    }
    return n;
}

// The formations a formation command of the scope touches.
int ScopeFormations(int32_t scope, uint32_t out[FormationsPerForce]) {
    int n = 0;
    if (scope == ScopeForce) {
        // NoFormation is the first number that is not a formation, so the loop stops before it.
        for (uint32_t f = 0; f < NoFormation; ++f) out[n++] = f;
    } else if (SelectedFormation < NoFormation) {
        // Any scope other than the whole force means the selected formation, if there is one.
        out[n++] = SelectedFormation;
    }
    return n;
}

// The common body of the five value commands: choose texts and lower limit, confirm, save for
// undo, ask for the number, then apply it to each target.
void RunValueCommand(Field field, int32_t scope, int32_t op) {
    // Even a refused command goes through EndForceEditorCommand, so that it ends the same way as a
    // completed one.
    if (!IsOperation(op) || scope < ScopeForce || scope > ScopeUnit || !IsForce(CurrentForce)) return EndForceEditorCommand();
    const int s = static_cast<int>(scope);
    const char* title = "";
    const char* text = "";
    const char* entry = "";
    // The lower limit handed to ApplyValueOperation; only unit readiness replaces it, with
    // MinimumReadiness.
    int32_t low = 1;
    switch (field) {
    case Field::UnitProficiency: {
        // Indexed by scope. The force entry is null and must not be used, which is why the next
        // choice tests for ScopeForce first.
        static const char* const texts[3] = {nullptr, Text(TextId::ResetUnitProficiencies), Text(TextId::ResetUnitProficiency)};
        title = Text(TextId::ProficiencyTitle);
        text = s == ScopeForce ? Text(TextId::ResetAllUnitProficiencies) : texts[s];
        entry = Text(TextId::UnitProficiency);
        break;
    }
    case Field::UnitReadiness:
        title = Text(TextId::ReadinessTitle);
        text = Text(TextId::ResetUnitReadinessLevels);
        entry = Text(TextId::UnitReadiness);
        low = MinimumReadiness;
        break;
    case Field::UnitSupply:
        title = Text(TextId::SupplyTitle);
        text = Text(TextId::ResetUnitSupplyLevels);
        entry = Text(TextId::UnitSupply);
        break;
    case Field::FormationProficiency:
        title = Text(TextId::ProficiencyTitle);
        text = s == ScopeForce ? Text(TextId::ResetAllFormationProficiencies) : Text(TextId::ResetFormationProficiency);
        entry = Text(TextId::FormationProficiency);
        break;
    case Field::FormationSupply:
        title = Text(TextId::SupplyTitle);
        text = Text(TextId::ResetFormationSupplyLevels);
        entry = Text(TextId::FormationSupply);
        break;
    }
    if (!Confirm(title, text)) return EndForceEditorCommand();
    // Taken after the confirmation and before any record changes, so one undo covers the whole
    // command however many records it touches.
    SaveUndoSnapshot();
    const int32_t v = AskPercent(entry, op, Text(TextId::PleaseEnterANumberFrom1To100));
    const int force = CurrentForce;
    if (IsFormationField(field)) {
        // Static, which keeps the list off the stack; old entries remain from call to call, so
        // only the first n count.
        static uint32_t targets[FormationsPerForce];
        const int n = ScopeFormations(scope, targets);
        for (int i = 0; i < n; ++i) {
            // The pointer is used without a null test because the force was checked on entry and
            // ScopeFormations gives only numbers below NoFormation.
            FormationRecord& f = *Formation(force, targets[i]);
            // Proficiency is a plain field, but supply has to go through FormationSupply and
            // SetFormationSupply. The setter takes no force number.
            if (field == Field::FormationProficiency)
                f.proficiency = ApplyValueOperation(f.proficiency, op, v, low);
            else
                SetFormationSupply(targets[i], ApplyValueOperation(FormationSupply(force, targets[i]), op, v, low));
        }
    } else {
        static uint32_t targets[UnitsPerForce];
        const int n = ScopeUnits(scope, targets);
        for (int i = 0; i < n; ++i) {
            UnitRecord& u = UnitTable[targets[i]];
            // A reference to the chosen field, so that one assignment below serves all three
            // values.
            int32_t& value = field == Field::UnitProficiency ? u.PROFICIENCY
                             : field == Field::UnitReadiness ? u.READINESS
                                                             : u.SUPPLY;
            value = ApplyValueOperation(value, op, v, low);
        }
    }
    EndForceEditorCommand();
}

// A name typed or built into a field: at most 16 characters, cut at a character boundary so that
// it ends within the field, the rest of the field cleared.
void StoreName(char* field, size_t fieldBytes, const char* text) {
    char clipped[256];
    CopyUtf8Clipped(clipped, sizeof clipped, text);
    // Cuts by characters, not bytes: 16 two-byte letters stay whole in 32 bytes. The copy into the
    // field below may shorten the name again if the field has fewer bytes.
    clipped[Utf8Offset(clipped, NameCharacters)] = 0;
    // Cleared before the copy so that no tail of a longer old name stays behind the new one.
    std::memset(field, 0, fieldBytes);
    CopyUtf8Clipped(field, fieldBytes, clipped);
}

// A stored name as a terminated text, read within its field.
void ReadName(char* out, size_t outBytes, const char* field, size_t fieldBytes) {
    // A name may fill its field with no terminator, so the length is searched only within the
    // field. One byte of out is kept for the terminator, which means outBytes must be at least 1.
    const size_t n = std::min(strnlen(field, fieldBytes), outBytes - 1);
    std::memcpy(out, field, n);
    out[n] = 0;
}

// The name entry of the renames: the old name in the box, 16 characters taken.
void AskName(const char* title, const char* prompt, char* field, size_t fieldBytes) {
    // UTF-8 takes at most 4 bytes a character, so 16 characters need 64 bytes and a terminator.
    char text[4 * NameCharacters + 1];
    ReadName(text, sizeof text, field, fieldBytes);
    // The limit passed here is in bytes, so 64 plain letters could fit; StoreName brings the
    // result down to 16 characters.
    TextEntryBox(title, prompt, text, static_cast<int32_t>(sizeof text - 1));
    StoreName(field, fieldBytes, text);
}

// Replaces the first occurrence of from by to in a stored name, built in a scratch buffer and
// stored cut as every name.
void ReplaceInName(char* field, size_t fieldBytes, const char* from, const char* to) {
    char scratch[256];
    ReadName(scratch, sizeof scratch, field, fieldBytes);
    // The replacement is the first argument and the searched text the second. Names without a
    // match are not rewritten. Replacing "Inf" by "Mountain" in "121st Inf Bn" gives 17
    // characters, stored as "121st Mountain B".
    if (ReplaceFirstSubstring(to, scratch, from, sizeof scratch)) StoreName(field, fieldBytes, scratch);
}

// The two entries of a global rename; false when nothing is to be replaced.
bool AskReplacement(int32_t firstCharacters, char* from, size_t fromBytes, char* to, size_t toBytes) {
    const char* prompt = Text(TextId::EnterANameFrom0To16Characters);
    // Both boxes open empty, and both are shown even if the first is left empty.
    from[0] = to[0] = 0;
    TextEntryBox(Text(TextId::WhatNameShouldBeReplaced), prompt, from, static_cast<int32_t>(fromBytes - 1));
    // The caller sets the length of the searched text: 16 characters for units, 17 for formations.
    from[Utf8Offset(from, static_cast<size_t>(firstCharacters))] = 0;
    TextEntryBox(Text(TextId::WhatIsTheReplacementName), prompt, to, static_cast<int32_t>(toBytes - 1));
    to[Utf8Offset(to, NameCharacters)] = 0;
    // Only the searched text must not be empty. An empty replacement is allowed and removes the
    // match from the name.
    return from[0] != 0;
}

}  // namespace

int32_t ApplyValueOperation(int32_t value, int32_t operation, int32_t v, int32_t low) {
    // Worked in 64 bits so that adding or subtracting cannot overflow before the result is
    // clamped.
    int64_t r = value;
    switch (operation) {
    case OperationSubtract: r = int64_t{value} - v; break;
    // Set returns v as it is, past the clamp below, so the range of the entry box is its only
    // limit.
    case OperationSet: return v;
    case OperationAdd: r = int64_t{value} + v; break;
    // Moves the value by up to v either way: with value 50 and v 20 the draw 0..40 is added to 30,
    // giving 30 to 70.
    case OperationRandomize: r = int64_t{value} - v + RandomInRange(0, 2 * v); break;
    // An unknown operation leaves the value as it was, without clamping it.
    default: return value;
    }
    // Holds the result to low..100: 90 plus 30 becomes 100, and 10 minus 30 becomes low.
    return static_cast<int32_t>(std::clamp<int64_t>(r, low, 100));
}

// Varies the number of each equipment slot by up to v percent either way, drawing separately for
// each slot.
void RandomizeEquipmentLevels(uint32_t unit, int32_t v) {
    if (!IsUnitIndexValid(unit)) return;
    for (EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        // Slots without a usable item or with nothing in them stay as they are, so the command
        // never creates equipment.
        if (!IsUsableItem(s.ItemId) || s.NUMBER == 0) continue;
        const int64_t c = std::min<uint32_t>(s.NUMBER, 9999999);
        int64_t d = c * v / 100;
        if (RandomInRange(1, 100) < (c % 100) * v) ++d;
        // With 200 items and v 10, d is 20, so the count becomes 180 plus a draw of 0..40, from
        // 180 to 220.
        int64_t count = c - d + RandomInRange(0, static_cast<int32_t>(std::min<int64_t>(2 * d, INT32_MAX)));
        count = std::max<int64_t>(count, 1);
        // The upper limit is applied last and so wins over the minimum of 1: a slot with MAX 200
        // that draws 215 ends at 200, and no slot goes above 9999.
        count = std::min<int64_t>(count, std::min<uint32_t>(s.MAX, 9999));
        s.NUMBER = static_cast<uint32_t>(count);
    }
}

void EditUnitProficiency(int32_t scope, int32_t operation) {
    RunValueCommand(Field::UnitProficiency, scope, operation);
}
void EditUnitReadiness(int32_t scope, int32_t operation) { RunValueCommand(Field::UnitReadiness, scope, operation); }
void EditUnitSupply(int32_t scope, int32_t operation) { RunValueCommand(Field::UnitSupply, scope, operation); }
void EditFormationProficiency(int32_t scope, int32_t operation) {
    RunValueCommand(Field::FormationProficiency, scope, operation);
}
void EditFormationSupply(int32_t scope, int32_t operation) {
    RunValueCommand(Field::FormationSupply, scope, operation);
}

void EditUnitEquipmentLevels(int32_t scope, int32_t operation) {
    // Randomizing has its own question and its own rule for each slot, so it is handed over before
    // anything is asked or saved here.
    if (operation == OperationRandomize) return RandomizeUnitEquipment(scope);
    if (!IsOperation(operation) || !IsForce(CurrentForce)) return EndForceEditorCommand();
    if (!Confirm(Text(TextId::EquipmentTitle), Text(TextId::ResetAssignedUnitEquipmentLevels))) return EndForceEditorCommand();
    SaveUndoSnapshot();
    const int32_t v = AskPercent(Text(TextId::UnitAssignedEquipment), operation, Text(TextId::PleaseEnterAPercentageFrom1To100));
    static uint32_t targets[UnitsPerForce];
    // The scope is not tested on entry; an unknown one gives no targets here and nothing changes.
    const int n = ScopeUnits(scope, targets);
    for (int i = 0; i < n; ++i) {
        const uint32_t u = targets[i];
        // Set gives the percentage directly. Add and Subtract work from the unit's present
        // percentage: at 80 percent, a v of 15 asks for 95 or 65. The sum is not held to a range
        // before it is passed on.
        if (operation == OperationSet)
            SetUnitEquipmentPercent(u, v);
        else
            ScaleUnitEquipment(u, UnitEquipmentPercent(u) + (operation == OperationAdd ? v : -v));
    }
    EndForceEditorCommand();
}

// Can be called directly as well as through EditUnitEquipmentLevels, so it checks the force
// itself.
void RandomizeUnitEquipment(int32_t scope) {
    if (!IsForce(CurrentForce)) return EndForceEditorCommand();
    if (!Confirm(Text(TextId::RandomizeTitle), Text(TextId::RandomizeAssignedUnitEquipmentLevels))) return EndForceEditorCommand();
    SaveUndoSnapshot();
    const int32_t v =
        AskPercent(Text(TextId::UnitEquipmentLevels), OperationRandomize, Text(TextId::PleaseEnterAPercentageFrom1To100));
    static uint32_t targets[UnitsPerForce];
    const int n = ScopeUnits(scope, targets);
    // Undefined units come along in the force scope; RandomizeEquipmentLevels passes over their
    // empty slots.
    for (int i = 0; i < n; ++i) RandomizeEquipmentLevels(targets[i], v);
    EndForceEditorCommand();
}

void RenameUnit() {
    const uint32_t u = CurrentUnit;
    if (!IsUnitIndexValid(u)) return EndForceEditorCommand();
    // AskName writes the field itself, so the snapshot has to come before the box opens, even if
    // the name then stays the same.
    SaveUndoSnapshot();
    AskName(Text(TextId::UnitName), Text(TextId::PleaseTypeANewUnitName), UnitTable[u].NAME, sizeof UnitTable[u].NAME);
    EndForceEditorCommand();
}

void RenameFormation() {
    FormationRecord* f = Formation(CurrentForce, SelectedFormation);
    // Without a record there is nothing to rename, and the command ends before a snapshot is
    // taken.
    if (!f) return EndForceEditorCommand();
    SaveUndoSnapshot();
    AskName(Text(TextId::FormationName), Text(TextId::PleaseTypeANewFormationName), f->name, sizeof f->name);
    EndForceEditorCommand();
}

void RenameForce() {
    const int force = CurrentForce;
    if (!IsForce(force)) return EndForceEditorCommand();
    SaveUndoSnapshot();
    ForceRecord& r = ForceRecords[force];
    AskName(Text(TextId::ForceName), Text(TextId::PleaseTypeANewForceName), r.name, sizeof r.name);
    // One byte more than the field, for a force name that fills it without a terminator.
    char name[ForceNameBytes + 1];
    ReadName(name, sizeof name, r.name, sizeof r.name);
    // The scenario header keeps its own copy of the force's name, renewed here so that the two
    // agree. It is read back from the record, so it gets the name after the cut to 16 characters,
    // clipped again to SideNameBytes.
    std::memset(ScenarioHeader.sideNames[force], 0, SideNameBytes);
    CopyUtf8Clipped(ScenarioHeader.sideNames[force], SideNameBytes, name);
    EndForceEditorCommand();
}

void GlobalRenameUnits(int32_t scope) {
    // Only the force and formation scopes are taken; a single unit is renamed by RenameUnit.
    if (!IsForce(CurrentForce) || (scope != ScopeForce && scope != ScopeFormation)) return EndForceEditorCommand();
    const char* text = scope == ScopeForce ? Text(TextId::RenameAllUnitsInForce) : Text(TextId::RenameAllUnitsInFormation);
    if (!Confirm(Text(TextId::GlobalRename), text)) return EndForceEditorCommand();
    SaveUndoSnapshot();
    char from[4 * NameCharacters + 1], to[4 * NameCharacters + 1];
    // With no text to search for, no name is touched, though the snapshot has already been taken.
    if (AskReplacement(NameCharacters, from, sizeof from, to, sizeof to)) {
        static uint32_t targets[UnitsPerForce];
        const int n = ScopeUnits(scope, targets);
        for (int i = 0; i < n; ++i)
            ReplaceInName(UnitTable[targets[i]].NAME, sizeof UnitTable[targets[i]].NAME, from, to);
    }
    EndForceEditorCommand();
}

void GlobalRenameFormations() {
    const int force = CurrentForce;
    if (!IsForce(force)) return EndForceEditorCommand();
    if (!Confirm(Text(TextId::GlobalRename), Text(TextId::RenameAllFormations))) return EndForceEditorCommand();
    SaveUndoSnapshot();
    // The searched text may be 17 characters here, one more than for units, so its buffer is 69
    // bytes; the replacement keeps to 16.
    char from[4 * (NameCharacters + 1) + 1], to[4 * NameCharacters + 1];
    if (AskReplacement(NameCharacters + 1, from, sizeof from, to, sizeof to))
        for (uint32_t f = 0; f < NoFormation; ++f) {
            // Each number is below NoFormation and the force was checked above, so the record is
            // used without a null test.
            FormationRecord& rec = *Formation(force, f);
            ReplaceInName(rec.name, sizeof rec.name, from, to);
        }
    EndForceEditorCommand();
}

void RecolorUnitIcons(int32_t scope) {
    if (!IsForce(CurrentForce) || (scope != ScopeForce && scope != ScopeFormation)) return EndForceEditorCommand();
    SaveUndoSnapshot();
    const int32_t from = ChooseIconColour(Text(TextId::OldUnitColors));
    // A negative answer means no colour was chosen, and the command ends with the icons unchanged.
    if (from < 0) return EndForceEditorCommand();
    const int32_t to = ChooseIconColour(Text(TextId::NewUnitColors));
    if (to < 0) return EndForceEditorCommand();
    static uint32_t targets[UnitsPerForce];
    const int n = ScopeUnits(scope, targets);
    for (int i = 0; i < n; ++i) {
        uint32_t& word = UnitTable[targets[i]].IconWord;
        // The colour sits above the low 7 bits of the word, and those bits are kept. For example
        // 645 is colour 5 with low bits 5; changing colour 5 to 9 gives 9 x 128 + 5 = 1157. Units
        // of other colours are left alone.
        if (word >> 7 == static_cast<uint32_t>(from)) word = static_cast<uint32_t>(to) << 7 | (word & 0x7F);
    }
    EndForceEditorCommand();
}

void EditUnitData() {
    const int answer = ModalMessageBox(Text(TextId::UnitData), Text(TextId::WhichItemDoYouWishToModify),
                                       {Text(TextId::Readiness), Text(TextId::SupplyLevel), Text(TextId::Proficiency), Text(TextId::Cancel)});
    // With Shift held a button answers 4 more.
    const int item = (answer > 4 ? answer - 4 : answer) - 1;
    // The first three buttons become items 0 to 2, and Cancel becomes 3 and ends the command.
    // Supply with Shift answers 6, which is brought to 2 and so to item 1.
    if (item < 0 || item > 2) return EndForceEditorCommand();
    EditUnitDataValue(item);
}

// item is 0 for readiness, 1 for supply and 2 for proficiency; the word, the two limits and the
// field below must all keep that order.
void EditUnitDataValue(int32_t item) {
    const uint32_t u = CurrentUnit;
    if (!IsUnitIndexValid(u) || item < 0 || item > 2) return EndForceEditorCommand();
    static const char* const words[3] = {Text(TextId::ReadinessLower), Text(TextId::Supply), Text(TextId::ProficiencyLower)};
    static const int32_t lows[3] = {MinimumReadiness, 0, 1};
    // Supply may be typed up to 150 and down to 0 for a single unit, a wider range than the 1..100
    // of the scope commands.
    static const int32_t highs[3] = {100, 150, 100};
    UnitRecord& r = UnitTable[u];
    int32_t& value = item == 0 ? r.READINESS : item == 1 ? r.SUPPLY : r.PROFICIENCY;
    char name[UnitNameBytes + 1], title[128];
    ReadName(name, sizeof name, r.NAME, sizeof r.NAME);
    FormatClipped(title, sizeof title, "%s - %s", name, words[item]);
    // The box opens on the present value, and the typed number replaces it outright, with no
    // operation applied.
    const int32_t typed = NumberEntryBox(value, title, kTypePrompt, lows[item], highs[item]);
    // Saved after the entry but before the write, so the snapshot still holds the old value.
    SaveUndoSnapshot();
    value = typed;
    EndForceEditorCommand();
}

void EditFormationValue(int32_t item) {
    const int force = CurrentForce;
    FormationRecord* f = Formation(force, SelectedFormation);
    // item is 0 for proficiency and 1 for supply; anything else, or no selected formation, ends
    // the command.
    if (!f || item < 0 || item > 1) return EndForceEditorCommand();
    char name[FormationNameBytes + 1], title[128];
    ReadName(name, sizeof name, f->name, sizeof f->name);
    FormatClipped(title, sizeof title, "%s - %s", name, item == 0 ? Text(TextId::ProficiencyLower) : Text(TextId::Supply));
    const int32_t initial = item == 0 ? f->proficiency : FormationSupply(force, SelectedFormation);
    // Proficiency starts at 1 while supply may be 0; both end at 100.
    const int32_t typed = NumberEntryBox(initial, title, kTypePrompt, item == 0 ? 1 : 0, 100);
    SaveUndoSnapshot();
    if (item == 0)
        f->proficiency = typed;
    else
        SetFormationSupply(SelectedFormation, typed);
    EndForceEditorCommand();
}

void CycleFormationSupportScope() {
    FormationRecord* f = Formation(CurrentForce, SelectedFormation);
    if (!f) return EndForceEditorCommand();
    SaveUndoSnapshot();
    // Goes round 0, 1, 2, 3 and back to 0; a stored value above 3 also returns to 0.
    f->supportScope = f->supportScope >= 3 ? 0 : f->supportScope + 1;
    EndForceEditorCommand();
}

void StepUnit(int32_t direction) {
    const int force = CurrentForce;
    if (!IsForce(force) || (direction != 1 && direction != -1)) return EndForceEditorCommand();
    // Signed 64 bits, so that stepping back from unit 0 gives -1, which the range test rejects,
    // and does not wrap round to a huge number.
    const int64_t next = int64_t{CurrentUnit} + direction;
    const bool inForce = next >= ForceBase(force) && next < ForceBase(force) + UnitsPerForce;
    // Only the very next number is tried. If it is undefined or in the other force's block, the
    // current unit stays; gaps are not skipped.
    if (inForce && IsUnitDefined(static_cast<uint32_t>(next)))
        CurrentUnit = static_cast<uint32_t>(next);
    const uint32_t g = FormationOfUnit(CurrentUnit);
    // The selected formation follows the unit, but a unit without a formation leaves the selection
    // as it was.
    if (g < NoFormation) SelectedFormation = g;
    // The scroll position belonged to the unit shown before, so the list starts again at its top.
    EquipmentListTop = 0;
    EndForceEditorCommand();
}

void StepFormation(int32_t direction) {
    if (!IsForce(CurrentForce) || (direction != 1 && direction != -1)) return EndForceEditorCommand();
    const int64_t next = int64_t{SelectedFormation} + direction;
    // As with units, only the neighbouring number is tried: a formation without units stops the
    // step, and the list keeps its scroll position.
    if (next >= 0 && next < FormationsPerForce && FormationHasUnits(CurrentForce, static_cast<uint32_t>(next), false)) {
        SelectedFormation = static_cast<uint32_t>(next);
        FormationListTop = 0;
    }
    EndForceEditorCommand();
}

void SelectEditorUnit(uint32_t unit) {
    // Checked before anything is assigned, so a refused unit leaves the current selection whole.
    if (!IsUnitIndexValid(unit) || UnitForce(unit) != CurrentForce || !IsUnitDefined(unit)) return EndForceEditorCommand();
    CurrentUnit = unit;
    const uint32_t g = FormationOfUnit(unit);
    if (g < NoFormation) SelectedFormation = g;
    EquipmentListTop = 0;
    EndForceEditorCommand();
}

void LeaveForceEditor() {
    ReloadGraphics(GraphicsReload::CounterBases, false);
    // The mode to return to, unless the check below overrides it.
    int32_t back = PreviousAppMode;
    // While the forces are not complete, the way out leads to the scenario editor and not to the
    // game or deployment.
    if (!CheckForcesComplete(false)) back = ModeScenarioEditor;
    // Sorted before the command is posted, so that the next mode finds the formations in order.
    SortFormations();
    // The change of mode is posted as a menu command, not made here. Any mode other than the game
    // or the deployment editor leads to the scenario editor.
    PostMenuCommand(back == ModeGame               ? Command::GoToGame
                    : back == ModeDeploymentEditor ? Command::Deployment
                                                   : Command::GoToEditor);
}

// Returns true when the id belongs to the force editor, even if the command then refuses or is
// called off; false means the id was not handled here.
bool RunForceEditorMenuCommand(int32_t id) {
    // The value items: each id's command, scope and operation.
    enum Kind { UnitProf, UnitReady, UnitSup, Equip, FormProf, FormSup };
    struct Item {
        int32_t id;
        Kind kind;
        int32_t scope, op;
    };
    // Short names to keep the table readable: T is Set and S is Subtract, M is the formation scope
    // and F the whole force.
    constexpr int32_t A = OperationAdd, S = OperationSubtract, T = OperationSet, R = OperationRandomize;
    constexpr int32_t F = ScopeForce, M = ScopeFormation, U = ScopeUnit;
    // Unit scope has only Set and Randomize for proficiency, readiness and supply, and formation
    // scope likewise for the formation values; equipment has all four operations in every scope.
    // An id added here needs no case in the switch further down.
    static const Item items[] = {
        {Command::ForceUnitProficiencyAdd, UnitProf, F, A}, {Command::ForceUnitProficiencySubtract, UnitProf, F, S},
        {Command::ForceUnitProficiencySet, UnitProf, F, T}, {Command::ForceUnitProficiencyRandomize, UnitProf, F, R},
        {Command::FormationUnitProficiencyAdd, UnitProf, M, A}, {Command::FormationUnitProficiencySubtract, UnitProf, M, S},
        {Command::FormationUnitProficiencySet, UnitProf, M, T}, {Command::FormationUnitProficiencyRandomize, UnitProf, M, R},
        {Command::UnitProficiencySet, UnitProf, U, T}, {Command::UnitProficiencyRandomize, UnitProf, U, R},
        {Command::ForceUnitReadinessAdd, UnitReady, F, A}, {Command::ForceUnitReadinessSubtract, UnitReady, F, S},
        {Command::ForceUnitReadinessSet, UnitReady, F, T}, {Command::ForceUnitReadinessRandomize, UnitReady, F, R},
        {Command::FormationUnitReadinessAdd, UnitReady, M, A}, {Command::FormationUnitReadinessSubtract, UnitReady, M, S},
        {Command::FormationUnitReadinessSet, UnitReady, M, T}, {Command::FormationUnitReadinessRandomize, UnitReady, M, R},
        {Command::UnitReadinessSet, UnitReady, U, T}, {Command::UnitReadinessRandomize, UnitReady, U, R},
        {Command::ForceUnitSupplyAdd, UnitSup, F, A}, {Command::ForceUnitSupplySubtract, UnitSup, F, S},
        {Command::ForceUnitSupplySet, UnitSup, F, T}, {Command::ForceUnitSupplyRandomize, UnitSup, F, R},
        {Command::FormationUnitSupplyAdd, UnitSup, M, A}, {Command::FormationUnitSupplySubtract, UnitSup, M, S},
        {Command::FormationUnitSupplySet, UnitSup, M, T}, {Command::FormationUnitSupplyRandomize, UnitSup, M, R},
        {Command::UnitSupplySet, UnitSup, U, T}, {Command::UnitSupplyRandomize, UnitSup, U, R},
        {Command::ForceUnitEquipmentAdd, Equip, F, A}, {Command::ForceUnitEquipmentSubtract, Equip, F, S},
        {Command::ForceUnitEquipmentSet, Equip, F, T}, {Command::ForceUnitEquipmentRandomize, Equip, F, R},
        {Command::FormationUnitEquipmentAdd, Equip, M, A}, {Command::FormationUnitEquipmentSubtract, Equip, M, S},
        {Command::FormationUnitEquipmentSet, Equip, M, T}, {Command::FormationUnitEquipmentRandomize, Equip, M, R},
        {Command::UnitEquipmentAdd, Equip, U, A}, {Command::UnitEquipmentSubtract, Equip, U, S},
        {Command::UnitEquipmentSet, Equip, U, T}, {Command::UnitEquipmentRandomize, Equip, U, R},
        {Command::ForceFormationProficiencyAdd, FormProf, F, A}, {Command::ForceFormationProficiencySubtract, FormProf, F, S},
        {Command::ForceFormationProficiencySet, FormProf, F, T}, {Command::ForceFormationProficiencyRandomize, FormProf, F, R},
        {Command::FormationProficiencySet, FormProf, M, T}, {Command::FormationProficiencyRandomize, FormProf, M, R},
        {Command::ForceFormationSupplyAdd, FormSup, F, A}, {Command::ForceFormationSupplySubtract, FormSup, F, S},
        {Command::ForceFormationSupplySet, FormSup, F, T}, {Command::ForceFormationSupplyRandomize, FormSup, F, R},
        {Command::FormationSupplySet, FormSup, M, T}, {Command::FormationSupplyRandomize, FormSup, M, R},
    };
    for (const Item& i : items) {
        // The first row with the id is the one used, so each id should stand in the table once.
        if (i.id != id) continue;
        switch (i.kind) {
        case UnitProf: EditUnitProficiency(i.scope, i.op); break;
        case UnitReady: EditUnitReadiness(i.scope, i.op); break;
        case UnitSup: EditUnitSupply(i.scope, i.op); break;
        case Equip: EditUnitEquipmentLevels(i.scope, i.op); break;
        case FormProf: EditFormationProficiency(i.scope, i.op); break;
        case FormSup: EditFormationSupply(i.scope, i.op); break;
        }
        return true;
    }
    // Ids that do not fit the pattern of scope and operation: renames, recolouring, the formation
    // clipboard and opening a unit file.
    switch (id) {
    case Command::ForceUnitRename: GlobalRenameUnits(ScopeForce); return true;
    case Command::FormationUnitRename: GlobalRenameUnits(ScopeFormation); return true;
    case Command::UnitRename: RenameUnit(); return true;
    case Command::ForceUnitRecolor: RecolorUnitIcons(ScopeForce); return true;
    case Command::FormationUnitRecolor: RecolorUnitIcons(ScopeFormation); return true;
    case Command::ForceFormationRename: GlobalRenameFormations(); return true;
    case Command::FormationRename: RenameFormation(); return true;
    case Command::CopyFormation: CopyFormation(); return true;
    case Command::PasteFormation: PasteFormation(); return true;
    case Command::CutFormation: CutFormation(); return true;
    case Command::OpenUnit: OpenUnitFile(); return true;
    default: return false;
    }
}
