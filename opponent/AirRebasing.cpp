// Air unit re-basing of the computer opponent.
#include "opponent/AirRebasing.h"

#include <algorithm>
#include <vector>

#include "engine/combat/AirBases.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "services/MapView.h"
#include "state/Deployment.h"
#include "state/FogOfWar.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// Moves the computer's current air unit to a better base. AirBaseTargetCount rates a hex by the
// known enemy stacks it could strike, RebaseForward looks for the best-rated base within reach,
// and RebaseAirUnitForMissions decides whether to go forward, to fall back, or both in turn. The
// last two work on CurrentUnit, which must be set before the call, and pass the result on through
// the unit's own record.
constexpr uint32_t CharRebased = 1u << 2;

// A hex off the map gives false, which also skips the flank tests that depend on this.
bool HasNoExtraDistance(int32_t x, int32_t y) { return IsHexOnMap(x, y) && Hex(x, y).ExtraDistance == 0; }

}  // namespace

// Zero means either that the hex is no usable base or that it has no targets; callers treat both
// alike.
int32_t AirBaseTargetCount(uint32_t unit, int32_t x, int32_t y) {
    if (unit >= NoUnit || !IsHexOnMap(x, y) || !CanAirUnitBaseAt(x, y, unit)) return 0;
    const int force = UnitForce(unit), other = 1 - force;
    if (HexOwner(x, y) != force) return 0;
    const int32_t range = UnitFireRange(unit);
    // The flank is searched to half the strike range at most: with range 9 and POSearchRadius 6
    // the radius is 4. Hexes with an extra distance skip this test.
    if (HasNoExtraDistance(x, y) && !FlankSecure(2, x, y, x, y, std::min(POSearchRadius, range / 2))) return 0;
    if (IsSideUnitAdjacent(x, y, other)) return 0;
    const int32_t nearest = StandardMoveInHexes(true);
    int32_t count = 0;
    // A hex step moves at most one column and one row: the square of the range holds every hex in it.
    for (int32_t hx = std::max<int32_t>(0, x - range); hx <= std::min<int32_t>(MapMaxX, x + range); ++hx)
        for (int32_t hy = std::max<int32_t>(0, y - range); hy <= std::min<int32_t>(MapMaxY, y + range); ++hy) {
            const uint32_t top = HexTopUnit(hx, hy);
            if (top >= NoUnit || UnitForce(top) != other) continue;
            const int32_t d = HexDistanceWithEndCosts(x, y, hx, hy);
            // Enemies nearer than the standard move are left out as well as those out of range.
            if (d > range || d < nearest) continue;
            // Counts hexes, not units: a stack adds one however large it is, and only if this
            // force knows of the hex.
            if (IsHexKnownToSide(hx, hy, force)) ++count;
        }
    return count;
}

void RebaseForward() {
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit || !IsAirUnit(unit) || !IsOnMapWithEquipment(unit)) return;
    UnitRecord& u = UnitTable[unit];
    const int32_t standard = StandardMoveInHexes(true);
    const int32_t reach = UnitMovementAllowance(unit, 2);
    if (reach < 1) return;
    // Only hexes the unit may be based at can score: collect them once, column by column, and
    // take them ring by ring in that order.
    struct Base {
        int32_t ring, x, y;
    };
    std::vector<Base> bases;
    for (int32_t x = std::max<int32_t>(0, u.X - reach); x <= std::min<int32_t>(MapMaxX, u.X + reach); ++x)
        for (int32_t y = std::max<int32_t>(0, u.Y - reach); y <= std::min<int32_t>(MapMaxY, u.Y + reach); ++y) {
            // Ring 0 is the unit's present hex, so staying put is never a candidate.
            const int32_t r = HexDistance(u.X, u.Y, x, y);
            if (r < 1 || r > reach || !CanAirUnitBaseAt(x, y, unit)) continue;
            bases.push_back({r, x, y});
        }
    // The sort must be stable: it keeps the column order within a ring, which settles equal
    // scores.
    std::stable_sort(bases.begin(), bases.end(), [](const Base& a, const Base& b) { return a.ring < b.ring; });
    int32_t best = 0, bx = NoHex, by = NoHex, bestRing = 0;
    size_t i = 0;
    for (int32_t r = 1; r <= reach && i <= bases.size(); ++r) {
        for (; i < bases.size() && bases[i].ring == r; ++i) {
            const int32_t score = AirBaseTargetCount(unit, bases[i].x, bases[i].y);
            // Strictly greater, so a tie stays with the nearer or earlier base and a hex without
            // targets is never chosen.
            if (score > best) {
                best = score;
                bx = bases[i].x;
                by = bases[i].y;
                bestRing = r;
            }
        }
        // With standard 4, a base found in ring 2 still competes with rings 3 and 4; if the first
        // turns up in ring 6, the search ends after that ring.
        if (bx != NoHex && r >= standard) break;
        if (i == bases.size()) break;
    }
    if (bx == NoHex) return;
    // Kept from before the move, because the hex left behind must be redrawn too.
    const int32_t fromX = u.X, fromY = u.Y;
    if (!PutUnitOnHex(bx, by, unit)) return;
    u.STATUS = StatusMoving;
    // The move costs its ring distance, held at zero: 3 left and ring 5 leaves 0.
    u.MovementLeft = std::max<int32_t>(0, u.MovementLeft - bestRing);
    u.CHARACTERISTICS |= CharRebased;
    RedrawHex(fromX, fromY, false, false);
    RedrawHex(bx, by, false, false);
}

POHex RebaseAirUnitForMissions() {
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit || !IsOnMapWithEquipment(unit)) return {};
    UnitRecord& u = UnitTable[unit];
    const int32_t startX = u.X, startY = u.Y;
    if (POIntelligenceLevel() >= 1 && AirBaseTargetCount(unit, u.X, u.Y) == 0) {
        RebaseForward();
        if (u.X != startX || u.Y != startY)
            POLog("PO unit %s has re-based forward from %d,%d to %d,%d.", POUnitName(unit).c_str(), startX, startY, u.X, u.Y);
    }
    // Tests the position after any forward move, so a unit just sent forward can be pulled back in
    // the same call.
    if (HasNoExtraDistance(u.X, u.Y)) {
        const int32_t fromX = u.X, fromY = u.Y;
        if (!FlankSecure(1, u.X, u.Y, u.X, u.Y, POSearchRadius) || !FlankSecure(3, u.X, u.Y, u.X, u.Y, 2)) {
            RebaseAirUnit(unit, 0);
            if (u.X != fromX || u.Y != fromY)
                POLog("PO unit %s has re-based backward from %d,%d to %d,%d.", POUnitName(unit).c_str(), fromX, fromY, u.X, u.Y);
        }
    }
    // Compared with the very first position: going forward and then back to the start counts as
    // not moved and returns 1.
    const bool moved = u.X != startX || u.Y != startY;
    return {u.X, u.Y, moved ? 0 : 1};
}
