// Which units the list reports show and how far their lists scroll: the order of battle and the
// replacement priorities, the air units, the recent reinforcements and withdrawals, and the stack
// of one hex that the group composition screen shows.
#pragma once
#include <cstdint>

#include "state/UnitTable.h"

constexpr int ReportListCapacity = UnitsPerForce;  // 2,000 entries, 4000 = empty

// The largest first row of a list of count entries showing rows at a time: count - rows, never
// below 0 (a short list does not scroll) and at most cap.
int32_t ListScrollLimit(int32_t count, int32_t rows, int32_t cap);

// The force's units for the order of battle and the replacement priorities. In the game those on
// the map with equipment, formation by formation in list order (a unit in no formation is left
// out); in the editors every unit of the force with equipment, in number order. The rest of the
// list is 4000; the count.
int CollectForceReportUnits(int force, uint32_t units[ReportListCapacity]);
// The force's air units on the map with equipment, in number order; the count.
int CollectAirReportUnits(int force, uint32_t units[ReportListCapacity]);
// The force's units with an item that carry either recent-change mark (CHARACTERISTICS bit 19 or
// 20), in number order; the count.
int CollectRecentReinforcements(int force, uint32_t units[ReportListCapacity]);
// The recent reinforcements list opens on its last 18 rows; its first row stays within
// 0..count - 18 and at most 1982, so the last row shown is always an entry of the list.
constexpr int RecentReinforcementRows = 18;
int32_t RecentReinforcementsScrollLimit(int32_t count);
// A row of the recent reinforcements list has a name button (and takes a click on it) unless the
// unit carries CHARACTERISTICS bit 20.
bool RecentReinforcementHasNameButton(uint32_t unit);

// The combat report shows 16 of its lines and opens on its last page: its first line stays within
// 0..count - 16 and at most 184 (the last line shown is always one of the 200). With 16 lines or
// fewer it has no scroll buttons: 3 buttons, else 5.
constexpr int CombatReportRows = 16;
int32_t CombatReportScrollLimit();
int CombatReportButtonCount();

// The stack the group composition screen shows: 4000 in all nine entries, then, when the hex is
// on the map and its top unit is on the map with equipment, the stack from the top (at most 9
// units, ending at the first link that names no unit); the count.
int CollectHexStack(int32_t x, int32_t y, uint32_t stack[StackLimit]);
