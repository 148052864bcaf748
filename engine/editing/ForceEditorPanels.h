// What the force editor's panels show and how their lists scroll, as rules the editor screen
// draws: which unit rows are listed and which units answer their buttons, the unit data panel's
// computed movement and capability line, its equipment rows, the list tops and their bounds, and
// the effects of the pickers (size, icon, colour, flag, system category).
#pragma once
#include <cstdint>

#include "state/UnitStrength.h"
#include "state/UnitTable.h"

// A unit row is listed for a record in use: divided, eliminated or with some authorised count.
bool IsUnitListed(uint32_t unit);
// A unit's buttons answer: some current count, and whole (its own parent, not divided).
bool IsUnitEditable(uint32_t unit);
// The name line answers for an editable unit, and for any unit under the "uberdude" switch.
bool UnitNameAnswers(uint32_t unit);

// The unit data panel's "Movement": the allowance computed from the unit (never the stored one):
// 0 without current equipment or for a movement class outside 1..14, at least 1 for a unit with
// movement points. Nothing of the unit changes.
int32_t EditorUnitMovement(uint32_t unit);
// The capability line "%s: %d%%": the first of "Supply Level", "Traffic Control", "RR Repair",
// "Engineering" whose value is not 0, else "Recon"; each with its strength kind.
struct EditorCapability {
    const char* label;
    StrengthKind kind;
    int32_t value;
};
EditorCapability UnitCapabilityLine(uint32_t unit);
// The slots the equipment list shows, in slot order: a real item (id below 2018, no category
// row). Returns their number and fills slots.
int ListedEquipmentSlots(uint32_t unit, int slots[UnitSlotCount]);

// The lists' tops. Each scroll moves by step (a row, or a page with the right button) and keeps
// its bound; true when the top moved.
// Systems list: ListTop within 0 .. (2011, or the end of the table's named records when that
// comes sooner) - rows.
bool ScrollSystemsList(int32_t step, int32_t rows);
// The systems panel opened: its list starts at the first record. ListTop is the force panel's
// unit number as well, and no unit number is an equipment id.
void ResetSystemsList();
// The record a systems row offers: its id, or NoEquipment for a row past the table's named
// records or on a record the table leaves empty.
uint32_t SystemsListItem(int32_t row);
// Force panel: ListTop between the force's first number and its last unit in use + 1 - rows.
bool ScrollForceUnitList(int32_t step, int32_t rows);
// The force panel opened: ListTop = CurrentUnit - rows / 2, within the force's first number and
// its last number + 1 - rows, so that no row lies in the other force or past 3999.
void ResetForceUnitList(int32_t rows);
// Unit data panel: EquipmentListTop within 0..11 (13 rows of 24 slots); page 13.
bool ScrollEditorEquipmentList(int32_t step);
// Formation panel: FormationListTop within 0..16 (16 rows of 32 members); page 16.
bool ScrollFormationMemberList(int32_t step);

// The pickers' choices, each with the undo snapshot: CurrentUnit and every record of its force
// not in use take the size (0..8), the type (0..127, colour kept) or the colour (0..109, type
// kept), so that units made later inherit them; the flag (0..117) goes to CurrentForce. A value
// out of range changes nothing. The picker restores its screen and the click's end redraws.
void ApplyUnitSize(int32_t size);
void ApplyUnitIcon(int32_t icon);
void ApplyUnitColour(int32_t colour);
void ApplyForceFlag(int32_t flag);
// "Set Unit Colors": the colour picker through the editor seam, then ApplyUnitColour.
void SetUnitColours();
// The category headers ChooseSystemCategory offers, in id order; their number.
int SystemCategoryIds(uint32_t ids[], int capacity);
// ListTop = the header's id, at most 2018 - rows, and at most the end of the table's named
// records - rows, so that no row lies past the last id or the last named record.
void JumpToSystemCategory(uint32_t id, int32_t rows);
