// The force editor's panel rules: listed and editable units, computed movement and capability,
// list tops, and the pickers' effects.
#include "engine/editing/ForceEditorPanels.h"

#include <algorithm>

#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/editing/OrderOfBattleEdits.h"
#include "engine/editing/UndoCommands.h"
#include "services/Editors.h"
#include "state/EquipmentTable.h"
#include "state/ForceEditor.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"

namespace {

// Two kinds of rule share this code: queries that say what a row, button or line shows, and edits
// that write the tables or a list top. ListTop serves both the systems list, where it is an
// equipment id, and the force list, where it is a unit number, so the matching reset has to run
// when a panel opens. Scrolls, resets and the category jump get their bounds from MoveTop. The
// pickers' edits test their range first, then take the undo snapshot, then write; only
// SetUnitColours also refreshes the screen.
constexpr int32_t LastListedSystem = 2011;  // the systems list scrolls to this id at most
constexpr int32_t EquipmentRows = 13;
constexpr int32_t MemberRows = 16;
constexpr int32_t SizeCount = 9;
constexpr int32_t IconCount = 128;
constexpr int32_t ColourCount = 110;
constexpr int32_t FlagCount = 118;

// The upper bound is raised to the lower one when a list is shorter than its page, because
// std::clamp needs low <= high: 12 records on 20 rows give high = -8, which becomes 0. A step of 0
// only pulls the top back within its bounds.
bool MoveTop(int32_t& top, int32_t step, int32_t low, int32_t high) {
    const int32_t before = top;
    top = std::clamp(top + step, low, std::max(low, high));
    return top != before;
}

// CurrentUnit and the records of its force not in use, through one change each.
template <typename Change>
void ChangeUnitAndFreeRecords(Change change) {
    const uint32_t u = CurrentUnit;
    // Tested before the snapshot, so an invalid current unit leaves the undo state as it was.
    if (!IsUnitIndexValid(u)) return;
    SaveUndoSnapshot();
    change(UnitTable[u]);
    // The range follows the unit's own number, not CurrentForce: a unit of force 1 covers records
    // 2000 to 3999.
    const uint32_t lo = static_cast<uint32_t>(UnitForce(u)) * UnitsPerForce;
    for (uint32_t v = lo; v < lo + UnitsPerForce; ++v)
        if (v != u && !IsRecordInUse(v)) change(UnitTable[v]);
}

}  // namespace

bool IsUnitListed(uint32_t unit) { return IsUnitDefined(unit); }

bool IsUnitEditable(uint32_t unit) {
    if (!UnitHasEquipment(unit, false)) return false;
    const UnitRecord& u = UnitTable[unit];
    return u.PARENT == unit && u.STATUS != StatusDivided;
}

bool UnitNameAnswers(uint32_t unit) { return IsUnitEditable(unit) || (UberdudeSwitch && IsUnitIndexValid(unit)); }

int32_t EditorUnitMovement(uint32_t unit) {
    if (!UnitHasEquipment(unit, false)) return 0;
    const int cls = UnitMovementClass(unit, false);
    if (cls < MoveClassVerySlow || cls > MoveClassCarriedBySea) return 0;
    // The allowance rule also notes the unit's transport share; a panel only shows.
    const int32_t kept = UnitTable[unit].TransportPercent;
    const int32_t a = UnitMovementAllowance(unit, 0);
    UnitTable[unit].TransportPercent = kept;
    return a;
}

// The order of the table is the priority, so a unit with both traffic control and engineering
// shows traffic control. Reconnaissance is the fallback and is returned even when its value is 0.
EditorCapability UnitCapabilityLine(uint32_t unit) {
    static const EditorCapability lines[] = {
        {Text(TextId::SupplyLevel), StrengthHeadquartersSupply, 0},
        {Text(TextId::TrafficControl), StrengthTrafficControl, 0},
        {Text(TextId::RrRepair), StrengthRailRepair, 0},
        {Text(TextId::Engineering), StrengthEngineering, 0}};
    // Each line is copied, so the value is filled in on the copy and the static table keeps its
    // zeros between calls.
    for (EditorCapability line : lines) {
        line.value = DisplayedUnitStrength(unit, line.kind);
        if (line.value != 0) return line;
    }
    return {Text(TextId::Recon), StrengthReconnaissance, DisplayedUnitStrength(unit, StrengthReconnaissance)};
}

// Maps list rows to real slots: usable items in slots 0, 2 and 5 give slots = {0, 2, 5} and 3.
// Entries past the returned number are not written.
int ListedEquipmentSlots(uint32_t unit, int slots[UnitSlotCount]) {
    if (!IsUnitIndexValid(unit)) return 0;
    int n = 0;
    for (int s = 0; s < UnitSlotCount; ++s)
        if (IsUsableItem(UnitTable[unit].EQUIPMENT[s].ItemId)) slots[n++] = s;
    return n;
}

// The systems list never scrolls past the table's last named record: the records after it are
// empty, and a page of them would offer nothing but the blank record's name.
int32_t SystemsListLastTop(int32_t rows) { return std::min(LastListedSystem, EquipmentListEnd()) - rows; }

bool ScrollSystemsList(int32_t step, int32_t rows) { return MoveTop(ListTop, step, 0, SystemsListLastTop(rows)); }

void ResetSystemsList() { ListTop = 0; }

uint32_t SystemsListItem(int32_t row) {
    // Added in 64 bits so that a large row cannot overflow; the range is then tested before the id
    // is narrowed and looked up.
    const int64_t id = static_cast<int64_t>(ListTop) + row;
    if (row < 0 || id < 0 || id >= EquipmentListEnd() || !IsNamedEquipment(static_cast<uint32_t>(id))) return NoEquipment;
    return static_cast<uint32_t>(id);
}

bool ScrollForceUnitList(int32_t step, int32_t rows) {
    if (CurrentForce != 0 && CurrentForce != 1) return false;
    const int32_t first = CurrentForce * UnitsPerForce;
    // With force 1, units in use up to 2049 and 20 rows, the top stays within 2000..2030. A force
    // with fewer units than rows stays at its first number.
    return MoveTop(ListTop, step, first, static_cast<int32_t>(EndOfForceUnits(CurrentForce)) - rows);
}

void ResetForceUnitList(int32_t rows) {
    if (CurrentForce != 0 && CurrentForce != 1) return;
    const int32_t first = CurrentForce * UnitsPerForce;
    // Puts the current unit near the middle of the page; the next line corrects the ends. With 20
    // rows, unit 2005 gives 1995, which becomes 2000, and unit 3995 gives 3985, which becomes
    // 3980.
    ListTop = static_cast<int32_t>(CurrentUnit) - rows / 2;
    MoveTop(ListTop, 0, first, first + UnitsPerForce - rows);
}

bool ScrollEditorEquipmentList(int32_t step) {
    return MoveTop(EquipmentListTop, step, 0, UnitSlotCount - EquipmentRows);
}

bool ScrollFormationMemberList(int32_t step) {
    return MoveTop(FormationListTop, step, 0, FormationUnitSlots - MemberRows);
}

void ApplyUnitSize(int32_t size) {
    if (size < 0 || size >= SizeCount) return;
    ChangeUnitAndFreeRecords([size](UnitRecord& r) { r.SIZE = static_cast<uint32_t>(size); });
}

void ApplyUnitIcon(int32_t icon) {
    if (icon < 0 || icon >= IconCount) return;
    // The icon type fills the low 7 bits of IconWord and the colour the bits above. Type 10 on a
    // word of 643 (colour 5, type 3) gives 640 | 10 = 650.
    ChangeUnitAndFreeRecords(
        [icon](UnitRecord& r) { r.IconWord = (r.IconWord & ~0x7Fu) | static_cast<uint32_t>(icon); });
}

void ApplyUnitColour(int32_t colour) {
    if (colour < 0 || colour >= ColourCount) return;
    // The reverse of ApplyUnitIcon: colour 6 on 643 gives 768 | 3 = 771, so the type survives.
    ChangeUnitAndFreeRecords(
        [colour](UnitRecord& r) { r.IconWord = static_cast<uint32_t>(colour) << 7 | (r.IconWord & 0x7F); });
}

void ApplyForceFlag(int32_t flag) {
    // The force is checked too because it indexes ForceRecords below.
    if (flag < 0 || flag >= FlagCount || (CurrentForce != 0 && CurrentForce != 1)) return;
    SaveUndoSnapshot();
    ForceRecords[CurrentForce].flagIndex = static_cast<uint32_t>(flag);
}

void SetUnitColours() {
    const int32_t colour = ChooseIconColour(Text(TextId::SetUnitColors));
    // A negative answer means no colour was picked: no snapshot is taken and no record changes,
    // but the screen is still refreshed.
    if (colour >= 0) ApplyUnitColour(colour);
    RefreshForceEditorScreen();
}

int SystemCategoryIds(uint32_t ids[], int capacity) {
    int n = 0;
    for (uint32_t id = 0; id < static_cast<uint32_t>(EquipmentCount) && n < capacity; ++id)
        if ((EquipmentFlags1(id) & EqCategory) && IsNamedEquipment(id)) ids[n++] = id;
    return n;
}

void JumpToSystemCategory(uint32_t id, int32_t rows) {
    // Compared as unsigned, so a huge id is cut to EquipmentCount before the cast and cannot turn
    // negative.
    ListTop = static_cast<int32_t>(std::min<uint32_t>(id, EquipmentCount));
    MoveTop(ListTop, 0, 0, std::min(EquipmentCount, EquipmentListEnd()) - rows);
}
