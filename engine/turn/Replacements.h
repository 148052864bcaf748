// The replacement pool at work: each new turn the pool grows by its scheduled rates, units in
// supply ask for what they lack, the pool is shared out by chance weighted by each unit's
// replacement priority, units that absorb many new items may lose their veteran status, and
// eliminated units may be rebuilt and scheduled to return. (The inventory screen's counts are
// engine/turn/Inventory.h.)
#pragma once
#include <cstdint>
#include <vector>

#include "state/EquipmentTable.h"
#include "state/ReplacementPool.h"

// FindUnitNear(x, y, force, radius, skipWater, any unit) of every hex of the map at once, index
// x * 300 + y (what the choice of a return hex asks of every candidate).
void NearestUnitField(int force, bool skipWater, int32_t radius, std::vector<int32_t>& out);

// The new-turn replacement step (nothing on turn 0).
void ProcessTurnReplacements();
// Percent of the pool's share a unit gets by its priority code: 0 Normal 60, 1 High 80, 2 Very
// High 100, 3 None 0, 4 Very Low 20, 5 Low 40; 0 for any other code or a unit without items.
int32_t ReplacementPriorityPercent(uint32_t unit);
// On the map with items, in supply and not embarked by rail or sea.
bool CanReceiveReplacements(uint32_t unit);
// Rebuilds an eliminated unit from the pool when its first item is there in strength and a hex to
// return to is found; the unit is then ready to be scheduled.
bool TryReconstitute(uint32_t unit, int32_t delay, bool strong);
// Where a rebuilt unit comes back; x = 999 when nowhere.
void ChooseReconstitutionHex(int32_t delay, uint32_t unit, int32_t& x, int32_t& y, bool strong);
// The unit is due to arrive delay turns from now.
void ScheduleReinforcement(uint32_t unit, int32_t delay);
// Every entry empty: nothing available, no rate, window 0 .. 999, no losses.
void ClearReplacementPool();

