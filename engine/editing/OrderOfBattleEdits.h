// The force editor's commands that change the shape of the order of battle: cut, copy and paste
// of formations, copy, deletion, cut and paste of single units, a unit read from a unit file,
// assignment of units to formations, and a unit's equipment list.
//
// What every command keeps: the records of force f that are in use fill f x 2000 upwards without
// gaps; a formation's members are consecutive numbers in list order, and the formations follow
// each other in number order (unassigned units lie between formations, never among a
// formation's members); member lists are compact (members first, 4000 after) and name units in
// use of their own force.
// Records move only through RenumberForceRecords, which renumbers everything that names a unit
// in one pass per table. A new formation takes a free record with reset values, and events that
// still named that record name 4000. Every command that changes data takes the undo snapshot first and ends
// with the force editor's screen refreshed; the divided-unit test shows its own message.
#pragma once
#include <cstdint>

// The one renumbering of a force's records. newNumber[i] is where the record force x 2000 + i
// goes, 4000 when it is deleted; no two records go to one place. Deleted records that
// stand on the map leave it first. Then, one pass each: the records move (a place left empty
// that held a record in use becomes a cadre), PARENT follows, member lists follow and close up,
// the hex index and the stack links follow, events follow (4000 for a deleted unit), and so do
// CurrentUnit and PendingUnit (4000 when deleted).
void RenumberForceRecords(int force, const uint32_t newNumber[]);
// The force's records from first (up to force x 2000 + 2000) to its last number move by delta:
// up to open delta places at first (the records pushed past the end must not be in use), or
// down to delete the -delta records below first.
void ShiftForceRecords(int force, uint32_t first, int32_t delta);

// A record is in use: defined (the force editor lists it) or with some current count.
bool IsRecordInUse(uint32_t unit);
// The first number of the force after its last record in use (force x 2000 when none); the
// force's numbers from there on are free.
uint32_t EndOfForceUnits(int force);
// The last n numbers of the force are free, so n records can be inserted.
bool ForceHasRoomFor(int force, int n);

// The unit's place 0..31 in its formation's list; 32, after the box "WARNING" /
// "get_unitlist_slot" / "ERROR 0", when no formation lists it.
uint32_t FormationSlotOfUnit(uint32_t unit);
// Takes the unit out of its formation's list; the entries after it move up and the list ends
// with 4000. (The member numbers above it are lowered when its record goes.)
void RemoveUnitFromFormationLists(uint32_t unit);
// Lists unit + 1 directly after the unit in its formation, the later entries moving down a place
// (the member numbers above the unit were raised when the records moved up). False, nothing
// listed, when the unit is in no formation or the list is full.
bool OpenFormationSlotAfter(uint32_t unit);
// Where a formation or unit pasted at the unit goes: the first member of the unit's formation,
// else the unit itself, never past the end of the force's units.
uint32_t PastePointOfUnit(uint32_t unit);

// Formation cut, copy and paste. Cut: the formation of CurrentFormation (CutFormation) or of the
// unit (CutFormationOfUnit); only with members, none of them divided, no unit of the force
// divided and no cut pending. The members go to CutFormationBuffer, off the map, the records
// after them close up, and "&Paste Formation" is enabled.
void CutFormation();
void CutFormationOfUnit(uint32_t unit);
void CutFormationToBuffer(uint32_t formation);
// Paste: into the cut formation's record, or (after a paste) a new formation with reset values,
// at the first member of CurrentFormation when it has units, else at CurrentUnit
// (PasteFormation), or at the unit's formation (PasteFormationAtUnit). Refused when the force has
// no room for the units or no free formation.
void PasteFormation();
void PasteFormationAtUnit(uint32_t unit);
// The buffered units as fresh copies ("+", off the map) at p, listed in CutFormationSlot; the
// formations are sorted afterwards.
void PasteFormationUnits(uint32_t p);
// A fresh copy of CurrentFormation's members directly after them, in a new formation.
void CopyFormation();

// Unit commands.
// A fresh copy of CurrentUnit directly after it, in its formation; the copy becomes current.
// Refused when the formation lists 32 units or the force has no room.
void DuplicateCurrentUnit();
// Deletes the unit: off the map, out of its formation, the later records close up, events that
// named it name 4000.
void DeleteUnit(uint32_t unit);
// Right click on a force-panel name: cut into UnitCopyBuffer while it is empty, else paste it.
void CutUnitToBuffer(uint32_t unit);
void PasteUnitFromBuffer(uint32_t unit);
// Inserts UnitCopyBuffer at the unit's place (in its formation, before it, when the list has
// room; else before the formation's first member), renumbered as every insertion; on its old hex
// when it may deploy there, else off the map. It becomes current and UnitCopyBufferFull is
// cleared. Refused when the force has no room.
void InsertUnitFromBuffer(uint32_t unit);
// "Open Unit": a unit file read through the file seam is inserted at CurrentUnit; a unit cut
// earlier stays in the buffer.
void OpenUnitFile();

// Equipment of CurrentUnit.
// The count of a slot by the number entry; a new slot's authorised count follows it; a slot left
// with no authorised count goes; the unit goes when its last item went; else the slots are
// sorted. A new slot (isNew) belongs to AddEquipmentToUnit, which took the snapshot.
void EditEquipmentCount(int slot, bool isNew);
// An item from the systems panel: refused for category rows and ids above 2017, "Not Compatible"
// for an item the unit may not take, nothing for a unit with every slot taken.
void AddEquipmentToUnit(uint32_t item);
// Keys G and A. The paste takes no snapshot and leaves a divided unit alone.
void CopyUnitEquipmentToBuffer();
void PasteUnitEquipmentFromBuffer();

// Assignment (force panel second column): a listed unit leaves its formation, an unassigned one
// joins or starts one.
void ToggleUnitAssignment(uint32_t unit);
// Takes the unit out of its formation's list when the formation has no divided member; its record
// moves after the formation's last member.
void UnassignUnit(uint32_t unit);
// Lists the unassigned unit and the unassigned units in use after it: in the formation of the
// unit before it when that one has room and "Add or Create?" is answered with its name, else
// in a new formation (refused when all 400 are in use). With create the question is not asked.
void AssignOrCreateFormation(uint32_t unit, bool create);
