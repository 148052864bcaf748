/*
 * Resets the global combat state before each test and reads back what a battle left in the report
 * list, unit slots and replacement pool. The readers change nothing, so tests can call them at any
 * point.
 */
#include "tests/engine/combat/CombatTestSupport.h"

#include <cstring>

#include "engine/combat/AirMissions.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/FireResolution.h"
#include "engine/combat/Morale.h"
#include "state/CombatReport.h"
#include "state/ReplacementPool.h"
#include "state/UnitTable.h"

void CombatTest::SetUp() {
    GameTest::SetUp();
    std::memset(CombatInventory, 0, sizeof CombatInventory);
    ResetBattleLossCounts();
    MaxShotsDirty = 1;
    std::memset(BattleList, 0, sizeof BattleList);
    BattleCount = 0;
    BattlesInProgress = 0;
    // 999 lies off the map, so no real hex passes for the battle hex.
    BattleHexX = BattleHexY = 999;
    ClearAnnouncedFlags();
    ClearCombatReport();
    NavalCombatSeen = 0;
    std::memset(AirCoverTable, 0, sizeof AirCoverTable);
}

std::vector<std::string> ReportLines() {
    std::vector<std::string> lines;
    // The second bound keeps the read inside the list should the count exceed its capacity.
    for (int i = 0; i < CombatReportCount && i < CombatReportMax; ++i) lines.emplace_back(CombatReportList[i].text);
    return lines;
}

int64_t ItemCount(uint32_t unit) {
    int64_t n = 0;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) n += s.NUMBER;
    return n;
}

// The pool is one flat array, a block of EquipmentCount entries per force: item 5 of force 1 sits
// at EquipmentCount + 5.
uint32_t PoolDamaged(int force, uint32_t item) { return ReplacementPool[force * EquipmentCount + item].available; }
uint32_t PoolDestroyed(int force, uint32_t item) { return ReplacementPool[force * EquipmentCount + item].losses; }
