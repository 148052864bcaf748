// The combat inventory: per force and equipment type, the shots each weapon type still has and
// the items exposed as targets in the current engagement, and the items engaged and disabled in
// the current battle, which the loss report and the situation-report log show.
#pragma once
#include <cstdint>

#include "state/EquipmentTable.h"

struct CombatInventoryEntry {
    uint32_t Engaged;   // items of the type that took part in the current battle
    uint32_t Disabled;  // items of the type destroyed or damaged in it
    uint32_t Third;     // cleared with the two above; nothing else uses it
    uint32_t Shots;     // shots the weapon type still has in this engagement
    uint32_t Targets;   // items of the type exposed as targets in it
};
static_assert(sizeof(CombatInventoryEntry) == 20);

// Entry force * 2018 + equipment id. Not saved.
extern CombatInventoryEntry CombatInventory[2 * EquipmentCount];

// The rows of one force's inventory with engaged or disabled items, in id order.
struct LossListRow {
    uint32_t Engaged;
    uint32_t Disabled;
    uint32_t ItemId;
};
constexpr int LossReportRows = 17;  // rows on the loss report page
extern LossListRow LossList[EquipmentCount];
extern int32_t LossListCount;
extern int32_t LossListScrollLimit;  // rows - 17 within 0..2001

// The entry of a force and item; nullptr for a force other than 0 and 1 or an id of 2018 or more.
CombatInventoryEntry* InventoryEntry(int force, uint32_t item);
// Engaged and Disabled counting for a usable item (both saturate at the 32-bit maximum).
void AddEngagedItems(int force, uint32_t item, uint64_t count);
void AddDisabledItems(int force, uint32_t item, uint64_t count);

// Engaged, Disabled and the third word of both forces, and the loss list, zeroed; every battle
// starts with it.
void ResetBattleLossCounts();
// Shots and Targets of both forces zeroed and the shot caps marked for recomputing.
void ClearCombatInventory();
// The unit's usable items: roles 0 and 1 add shots (by the table of the item's flags), role 2 and
// above add targets.
void AddToCombatInventory(uint32_t unit, int role);
// LossList and LossListScrollLimit from the force's inventory.
void GatherCombatInventory(int force);
// One situation-report line for each of the first 17 rows of the force's loss list.
void AppendForceLossesToSitrep(int force);
// Disabled x 100 / engaged over all types of the force; 0 when nothing was engaged.
int32_t BattleLossPercent(int force);
