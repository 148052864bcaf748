// Combat report lines to the situation-report log.
#include "engine/combat/CombatReportSitrep.h"

#include <algorithm>

#include "core/SitrepLog.h"
#include "engine/combat/CombatInventory.h"
#include "state/CombatReport.h"
#include "state/ScenarioValues.h"

void WriteCombatReportToSitrep(bool full) {
    const int count = std::clamp<int32_t>(CombatReportCount, 0, CombatReportMax);
    // Lines are numbered from 1; the short form starts at the second-to-last one, but never
    // before the first (a report of 0 or 1 lines has no line before it).
    const int start = full ? 1 : std::max(1, count - 1);
    for (int line = start; line <= count; ++line) AppendSitrepLog(CombatReportList[line - 1].text);
    if (!full) return;
    const int attacker = CurrentForce == 1 ? 1 : 0;
    AppendSitrepLog("  Attackers");
    AppendForceLossesToSitrep(attacker);
    AppendSitrepLog("  Defenders");
    AppendForceLossesToSitrep(1 - attacker);
}
