// The force editor's value commands (proficiency, readiness, supply and equipment levels by force,
// formation or unit), renames and recolouring, the panels' value entries and steps, and the way
// out of the editor. Every command that changes data takes the undo snapshot first ("No" in a
// confirm box changes nothing and takes none) and ends with the editor's screen refreshed. The
// prompts go through the widget seam, so tests script them.
#pragma once
#include <cstdint>

// Which records a value command touches: every unit record (all 2,000 numbers, in use or not) or
// formation of CurrentForce, CurrentFormation and its members in use, or CurrentUnit.
enum EditScope : int32_t {
    ScopeForce = 0,
    ScopeFormation = 1,
    ScopeUnit = 2,
};
enum EditOperation : int32_t {
    OperationSubtract = 0,
    OperationSet = 1,
    OperationAdd = 2,
    OperationRandomize = 3,
};

// One value after an operation with the typed v (1..100): Subtract and Add keep it within
// low..100, Set stores v, Randomize draws RandomInRange(0, 2v) and keeps low..100.
int32_t ApplyValueOperation(int32_t value, int32_t operation, int32_t v, int32_t low);
// The random equipment levels of one unit: per usable slot with a count c, d = c x v / 100, one
// more when RandomInRange(1, 100) is below (c mod 100) x v; the count becomes c - d +
// RandomInRange(0, 2d), at least 1, at most the authorised count (itself at most 9999).
void RandomizeEquipmentLevels(uint32_t unit, int32_t v);

// The value commands: confirm, snapshot, the number v, every target of the scope. Readiness keeps
// 33 as its low bound; formation supply goes through SetFormationSupply. An operation outside
// 0..3 does nothing.
void EditUnitProficiency(int32_t scope, int32_t operation);
void EditUnitReadiness(int32_t scope, int32_t operation);
void EditUnitSupply(int32_t scope, int32_t operation);
void EditFormationProficiency(int32_t scope, int32_t operation);
void EditFormationSupply(int32_t scope, int32_t operation);
// Set makes each usable item's count v percent of its authorised count, Add and Subtract scale
// the unit to its equipment percentage plus or minus v; Randomize is RandomizeUnitEquipment.
void EditUnitEquipmentLevels(int32_t scope, int32_t operation);
void RandomizeUnitEquipment(int32_t scope);

// Renames. A name is at most 16 characters, and always ends within its field.
void RenameUnit();
void RenameFormation();
// The force's name, also copied into the scenario header's side name (17 bytes).
void RenameForce();
// The first occurrence of a text in each name of the scope (units: every record of the force, or
// the members in use of CurrentFormation; formations: all 400 of the force) replaced by another.
void GlobalRenameUnits(int32_t scope);
void GlobalRenameFormations();
// Units of the scope in the old colour (asked first) take the new one; the type is kept.
void RecolorUnitIcons(int32_t scope);

// The unit data panel's "Unit Data" button: which value, then EditUnitDataValue.
void EditUnitData();
// 0 readiness (33..100), 1 supply (0..150), 2 proficiency (1..100) of CurrentUnit, typed.
void EditUnitDataValue(int32_t item);
// 0 proficiency (1..100), 1 supply (0..100, through SetFormationSupply) of CurrentFormation.
void EditFormationValue(int32_t item);
// The formation panel's scope field: the next support scope, after "Free Support" the first.
void CycleFormationSupportScope();

// Selection. StepUnit moves CurrentUnit by one within the force while the next record is in
// use, makes its formation current and shows its equipment from the top; StepFormation moves
// CurrentFormation within 0..399 to a formation with units. SelectEditorUnit makes a listed unit
// current with its formation (a click on a unit row).
void StepUnit(int32_t direction);
void StepFormation(int32_t direction);
void SelectEditorUnit(uint32_t unit);

// Leaving: the counter bases loaded again, the order of battle checked without a prompt (an
// incomplete one goes back to the scenario editor), the formations sorted, and the command of the
// mode the editor came from posted: GoToGame the game, Deployment the deployment editor,
// GoToEditor the scenario editor (also for any other mode).
void LeaveForceEditor();

// The force editor's menu commands of the value, rename, recolour, formation and unit-file items
// (ForceUnitRename..UnitEquipmentSet, OpenUnit and the two recolours); true when the id is one of them and was run.
bool RunForceEditorMenuCommand(int32_t commandId);
