// The combat inventory and the battle loss counts.
#include "engine/combat/CombatInventory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/IntegerRange.h"
#include "core/ProgramLog.h"
#include "core/SitrepLog.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/FireResolution.h"
#include "state/Formations.h"
#include "state/ReplacementPool.h"
#include "state/UnitTable.h"

// Keeps, per force and item, the shots and targets brought to a battle and the items engaged and
// disabled in it. AddToCombatInventory fills the first pair from a unit's slots, while attrition
// reports the second through AddEngagedItems and AddDisabledItems. The pairs are cleared
// separately, by ClearCombatInventory and ResetBattleLossCounts. GatherCombatInventory condenses
// one force's losses into the shared LossList, which the situation report then prints.
CombatInventoryEntry CombatInventory[2 * EquipmentCount];
LossListRow LossList[EquipmentCount];
int32_t LossListCount = 0;
int32_t LossListScrollLimit = 0;

namespace {

// Shots per item by the item's flags, first matching row: {role 0, role 1}.
uint64_t ShotFactor(uint32_t item, int role) {
    const uint32_t w1 = EquipmentFlags1(item), w2 = EquipmentFlags2(item);
    // The order of the tests matters, since an item with flags from several rows takes the first:
    // this row gives 3 in both roles, even if a later one would give 1.
    if (w1 & 0xC0002C00u) return 3;
    if (w1 & 0x90u) return role == 0 ? 2 : 1;
    if (w2 & 0x0A000000u) return role == 0 ? 2 : 1;
    return role == 0 ? 3 : 2;
}

}  // namespace

CombatInventoryEntry* InventoryEntry(int force, uint32_t item) {
    if ((force != 0 && force != 1) || item >= static_cast<uint32_t>(EquipmentCount)) return nullptr;
    return &CombatInventory[force * EquipmentCount + item];
}

void AddEngagedItems(int force, uint32_t item, uint64_t count) {
    if (!IsUsableItem(item)) return;
    if (CombatInventoryEntry* e = InventoryEntry(force, item)) AddSaturating(e->Engaged, count);
}

void AddDisabledItems(int force, uint32_t item, uint64_t count) {
    if (!IsUsableItem(item)) return;
    if (CombatInventoryEntry* e = InventoryEntry(force, item)) AddSaturating(e->Disabled, count);
}

void ResetBattleLossCounts() {
    // Shots and Targets are left alone, so loss counts can be reset without gathering the units
    // again.
    for (CombatInventoryEntry& e : CombatInventory) e.Engaged = e.Disabled = e.Third = 0;
    std::memset(LossList, 0, sizeof LossList);
    LossListCount = 0;
    LossListScrollLimit = 0;
}

void ClearCombatInventory() {
    LogLine("Removing available equipment from combat inventory.");
    for (CombatInventoryEntry& e : CombatInventory) e.Shots = e.Targets = 0;
    MaxShotsDirty = 1;
}

void AddToCombatInventory(uint32_t unit, int role) {
    if (!IsUnitIndexValid(unit)) return;
    const int force = UnitForce(unit);
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        if (!IsUsableItem(s.ItemId)) continue;
        CombatInventoryEntry* e = InventoryEntry(force, s.ItemId);
        // Roles 0 and 1 add shots, 2 and above add targets. Ten items matching none of the flag
        // rows add 30 shots in role 0 and 20 in role 1.
        if (role >= 2)
            AddSaturating(e->Targets, s.NUMBER);
        else
            AddSaturating(e->Shots, uint64_t{s.NUMBER} * ShotFactor(s.ItemId, role));
    }
    char line[320];
    FormatClipped(line, sizeof line, "%s equipment added to combat inventory.", FullUnitName(unit).c_str());
    LogLine(line);
}

void GatherCombatInventory(int force) {
    // Each call replaces the list, so it holds one force at a time; a force other than 0 or 1
    // leaves it empty.
    std::memset(LossList, 0, sizeof LossList);
    LossListCount = 0;
    if (force == 0 || force == 1) {
        for (uint32_t item = 0; item < static_cast<uint32_t>(EquipmentCount); ++item) {
            const CombatInventoryEntry& e = CombatInventory[force * EquipmentCount + item];
            // An item disabled without being counted as engaged still gets a row. Rows stay in
            // item order, one per item at most, so the list cannot overflow.
            if (e.Engaged == 0 && e.Disabled == 0) continue;
            LossList[LossListCount++] = {e.Engaged, e.Disabled, item};
        }
    }
    // A list shorter than the visible rows would give a negative limit, which is raised to 0.
    LossListScrollLimit = std::clamp(LossListCount - LossReportRows, 0, 2001);
}

void AppendForceLossesToSitrep(int force) {
    // Refills LossList as a side effect. For an invalid force no rows result, so the pool is not
    // indexed with it.
    GatherCombatInventory(force);
    const int rows = std::min(LossListCount, LossReportRows);
    for (int i = 0; i < rows; ++i) {
        const LossListRow& row = LossList[i];
        if (!IsUsableItem(row.ItemId)) continue;
        char line[LineBytes];
        std::snprintf(line, sizeof line, "   %3u/%3u ", row.Disabled, row.Engaged);
        AppendClipped(line, EquipmentName(row.ItemId));
        AppendClipped(line, " ");
        const ReplacementPoolEntry& pool = ReplacementPool[force * EquipmentCount + row.ItemId];
        AppendClipped(line, Text(pool.available != 0 || pool.rate != 0 ? TextId::ReplacementsAreAvailable
                                                                       : TextId::NoReplacementsAreAvailable));
        AppendSitrepLog(line);
    }
}

int32_t BattleLossPercent(int force) {
    if (force != 0 && force != 1) return 0;
    // Sums are 64-bit so that neither the totals nor the multiplication by 100 overflows. With 240
    // engaged and 30 disabled the result is 12.
    uint64_t engaged = 0, disabled = 0;
    for (int item = 0; item < EquipmentCount; ++item) {
        engaged += CombatInventory[force * EquipmentCount + item].Engaged;
        disabled += CombatInventory[force * EquipmentCount + item].Disabled;
    }
    // With nothing engaged the percentage is 0, which also avoids dividing by zero.
    if (engaged == 0) return 0;
    return static_cast<int32_t>(std::min<uint64_t>(disabled * 100 / engaged, INT32_MAX));
}
