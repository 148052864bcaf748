// General orders and bridge repair of the computer opponent.
#include "opponent/GeneralOrders.h"

#include <algorithm>

#include "core/Random.h"
#include "engine/combat/MapDamage.h"
#include "engine/turn/VictoryPoints.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/StrengthTotals.h"
#include "state/Calendar.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/UnitActions.h"
#include "state/UnitTable.h"

namespace {

// Derives the force-wide stance from the ratio of the two sides' strength and records it through
// Adopt. The order of the steps matters: the strength test comes first, the end-game push may
// replace its result, and the external bias then shifts whatever stands. The bridge pass shares
// nothing with this but the current force, whose slice of the unit table it walks.
void Adopt(int orders, int emphasis, int assault, const char* ordersLine, const char* emphasisLine) {
    POGeneralOrders = orders;
    POGeneralEmphasis = emphasis;
    // Zero keeps the earlier status: StandByDefault passes it, so POAssaultStatus then carries
    // over from before.
    if (assault) POAssaultStatus = assault;
    POLog("%s", ordersLine);
    POLog("%s", emphasisLine);
}

void Advance() { Adopt(3, 1, 10, " PO general orders: Advance.", " PO general emphasis: Limit losses."); }
void StandByDefault() {
    Adopt(2, 1, 0, " PO general orders: Stand (by default).", " PO general emphasis: Limit losses (by default).");
}

}  // namespace

void SetGeneralOrders() {
    const int force = CurrentForceIndex();
    POGeneralOrders = 2;
    POGeneralEmphasis = 1;
    const int64_t p = SideStrengthForOrders(force);
    const int64_t e = SideStrengthForOrders(1 - force);
    POLog(" PO strength %d, enemy strength %d.", static_cast<int>(p), static_cast<int>(e));
    // With e = 100, p below 33 flees, 33 to 49 retreats, 101 to 300 advances and above 300 is
    // Banzai; 50 to 100 falls through to the later tests.
    if (p < e / 3) {
        Adopt(0, 0, 11, " PO general orders: Flee.", " PO general emphasis: Minimize losses.");
    } else if (p < e / 2) {
        Adopt(1, 1, 11, " PO general orders: Retreat.", " PO general emphasis: Limit losses.");
    } else if (p > 3 * e) {
        Adopt(4, 1, 10, " PO general orders: Banzai.", " PO general emphasis: Limit losses.");
    } else if (p > e) {
        Advance();
    } else if (VictoryLevel() == force) {
        StandByDefault();
    } else if (static_cast<int64_t>(Calendar.currentTurn) * 8 >= 7 * static_cast<int64_t>(Calendar.lastTurn)) {
        // Reached in the last eighth of the calendar: with lastTurn 40, from turn 35.
        Advance();
    } else if (RandomInRange(1, 100) <= 2) {
        Advance();
    } else {
        StandByDefault();
    }

    // The end-game push of a force the victory margin does not favour.
    const int64_t total = static_cast<int64_t>(SideHexVictoryPoints(0)) + SideHexVictoryPoints(1) + 1;
    // The 1 added to total keeps the division defined. Truncation sets the threshold at a fifth:
    // margin 19 of total 100 gives 0, so favoured is 2 and either force may push.
    const int64_t q = 5 * static_cast<int64_t>(VictoryPointMargin()) / total;
    const int favoured = q < 0 ? 0 : q > 0 ? 1 : 2;
    if (favoured != force && Calendar.currentTurn > Calendar.lastTurn - 3)
        Adopt(4, 2, 10, " PO general orders: Banzai.", " PO general emphasis: Ignore losses.");

    const int bias = POBiasOf(force);
    if (bias != 2) {
        // Bias 2 is neutral. Bias 4 on orders 3 gives 5, clamped to 4; status and emphasis are
        // then derived anew, replacing those adopted above.
        POGeneralOrders = std::clamp(bias + POGeneralOrders - 2, 0, 4);
        POAssaultStatus = POGeneralOrders < 3 ? StatusLimitedAttack : StatusAttack;
        POGeneralEmphasis = POGeneralOrders == 0 ? 0 : POGeneralOrders == 4 ? 2 : 1;
        POLog(" External PO bias %s adjusts PO general orders to %s.", POBiasWord(bias), POOrdersWord(POGeneralOrders));
    }
}

void RepairPOBridges() {
    const int force = CurrentForceIndex();
    for (uint32_t unit = force * UnitsPerForce; unit < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++unit) {
        if (!IsOnMapWithEquipment(unit)) continue;
        const int32_t x = UnitTable[unit].X, y = UnitTable[unit].Y;
        if (!IsHexPlayable(x, y) || !HexHasBridge(x, y, 1)) continue;
        // The short circuit matters: the second call runs only if the first succeeded, and the
        // rail only after both.
        if (TryRepairBridge(unit, true) && TryRepairBridge(unit, false)) RepairRailHex(y, x, true);  // row first
    }
}
