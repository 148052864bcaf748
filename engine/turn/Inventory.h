// The inventory and replacements screen's rules: the force's equipment counts and the rows the
// screen lists, its "Turns" column, the editors' entries of the replacement pool, and the
// default replacement levels that fill the whole pool from the forces' equipment. The counts are
// kept in a table of the caller's: the pool's fifth word holds the losses the replacement rules
// keep and is never written here.
#pragma once
#include <cstdint>
#include <string>

#include "state/EquipmentTable.h"

constexpr int InventoryRows = 15;

struct InventoryCounts {
    // Per force and equipment id.
    int32_t onMap[2][EquipmentCount];     // items held by the force's units on the map
    int32_t assigned[2][EquipmentCount];  // items held by all the force's units
    int32_t lacking[2][EquipmentCount];   // items the force's units lack of their full numbers
    // The equipment ids found in a slot of CurrentForce's units (divided and eliminated units
    // left out), ascending, then 2018; the list's count and its largest first row.
    uint32_t rows[EquipmentCount];
    int32_t rowCount;
    int32_t scrollLimit;
};

// Fills the table from the units of both forces (the rows for CurrentForce).
void ComputeRequiredEquipment(InventoryCounts& counts);
// The count the screen's last column and the default levels use: in the game the items the
// force's units lack ("Lost"), in the editors the items assigned to the force ("Assigned").
int32_t InventoryCount(const InventoryCounts& counts, int force, uint32_t item);

// The game's "Turns" column of a pool entry: "--" when the replacements never come (the rate is
// below 1, the first turn is after the scenario's last turn or after the entry's own last turn);
// else the first turn, the range "first-last", or "first+" when the last turn lies beyond the
// scenario's end (turns counted from 1).
std::string InventoryTurnsText(int force, uint32_t item);

// The game's help row over an entry: "<equipment> - Begins <date>." while its first turn is still
// to come, else "<equipment> - Ends <date>." of its last turn (the scenario's last when the entry
// runs past it). Empty for another force or item.
std::string InventoryRowHelpText(int force, uint32_t item);

// The editors' entry of a pool value: column 0 on hand, 1 rate, 2 first turn, 3 last turn. The
// number is asked titled "<equipment> - <column>"; on hand and rate are kept at 0 or more, turns
// are typed from 1 and kept from 0. Nothing for another column, force or item.
void AskInventoryEntry(int force, uint32_t item, int column);

// The "Default N% Force Replacements" commands (N 1 or 2): asked first; on "Yes" the counts are
// taken anew and, for both forces and every equipment id with a the count, the rate becomes
// a x N / 100 plus 1 when a draw of 1..100 is below (a x N) mod 100, and on hand a draw of
// 0..rate; the turns are kept. Whether it was done (the screen then opens).
bool PromptDefaultReplacementLevel(int32_t n, InventoryCounts& counts);
