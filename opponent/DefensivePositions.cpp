// Where the units of a holding or falling-back formation stand.
#include "opponent/DefensivePositions.h"

#include <algorithm>
#include <cstdlib>

#include "core/Random.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/movement/ReachFlood.h"
#include "engine/turn/Supply.h"
#include "opponent/AssaultDeployment.h"
#include "opponent/DefensiveLine.h"
#include "opponent/InterruptPump.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "opponent/TrackObjectives.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/HexQueries.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/PathSteps.h"
#include "state/SupplyPoints.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Picks where CurrentUnit should stand when its formation holds, falls back, spreads out or
// commits a reserve. DefensivePositionForFormation takes the formation's line point, works out
// which rear point that line ran toward, and hands both to a local retreat or an assembly search.
// The searches share one pattern: scan a map-clipped square, score each playable land hex, settle
// ties by a die roll and route-check the choice. They read the globals CurrentUnit,
// SelectedFormation and POLocalPosture, so these must be set first. Two of them open a reach flood
// around the search centre before scanning.
bool IsPlayableLand(int32_t x, int32_t y) {
    return IsHexPlayable(x, y) && !IsDeepWaterHex(x, y) && !IsShallowWaterHex(x, y);
}

// Gives false when there is no current unit or it stands off the map. The coordinates may already
// be written in the second case, so callers must test the result before using them.
bool UnitHex(int32_t& x, int32_t& y) {
    if (CurrentUnit >= NoUnit) return false;
    x = UnitTable[CurrentUnit].X;
    y = UnitTable[CurrentUnit].Y;
    return IsHexOnMap(x, y);
}

// The square cx +- r, cy +- r held to the map.
struct Square {
    // All four bounds are inclusive, which is why the loops over a Square run with <=.
    int32_t x0, x1, y0, y1;
};
// Clamping the radius first turns a negative one into 0 and keeps the sums small. With cx 2 and r
// 5, x0 is held at 0 instead of -3, while x1 is 7 on a map that wide.
Square ClippedSquare(int32_t cx, int32_t cy, int32_t r) {
    r = std::clamp(r, 0, MapGridSize);
    return {std::max(cx - r, 0), std::min(cx + r, MapMaxX), std::max(cy - r, 0), std::min(cy + r, MapMaxY)};
}

// Traces into the shared PathStepList, so whatever line a caller had there is overwritten. The
// traced line ends at the first step whose x is NoHex.
bool HexOnTracedLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const POHex& h) {
    TraceHexLine(x0, y0, x1, y1);
    for (int i = 0; i < PathStepScanLimit && PathStepList[i].x != NoHex; ++i)
        if (PathStepList[i].x == h.x && PathStepList[i].y == h.y) return true;
    return false;
}

// The rear point the line point was found toward: the last secure track point, else the first
// usable supply point the force holds, else the first it lost; the centre when none applies.
POHex RearPointFor(uint32_t formation, const POHex& line) {
    // The tests follow the order in which DefensiveLinePoint tries its targets, so the first
    // traced line that contains the point names the target it was found toward. Keep the two in
    // step: a changed order or filter there would yield the wrong rear here.
    const ObjectiveTrack* track = POTrack(formation);
    const POHex centre = FormationCentre(formation);
    POHex rear = centre;
    const int force = CurrentForceIndex();
    const int secure = LastSecureTrackPointOf(formation);
    if (track && secure < 39) {
        rear = {track->points[secure].x, track->points[secure].y, 0};
        // The secure point is taken only if the line point lies on the way to it. Otherwise it
        // stays in rear as a provisional answer while the supply points are tried.
        if (HexOnTracedLine(centre.x, centre.y, rear.x, rear.y, line)) return rear;
    }
    // Pass 0 looks at supply points the force holds and can reach by land from the centre, pass 1
    // at those it does not hold.
    for (int pass = 0; pass < 2; ++pass) {
        for (const SupplyPoint& s : SupplyPointList[force]) {
            const int32_t x = static_cast<int32_t>(s.x), y = static_cast<int32_t>(s.y);
            // Empty entries (x 999) are no supply points.
            if (!IsHexOnMap(x, y)) continue;
            if (pass == 0 && (HexOwner(x, y) != force || LacksLandPath(centre.x, centre.y, x, y) ||
                              (x == centre.x && y == centre.y)))
                continue;
            if (pass == 1 && HexOwner(x, y) == force) continue;
            rear = {x, y, 0};
            if (HexOnTracedLine(centre.x, centre.y, x, y, line)) return rear;
            // Each pass tries just its first usable supply point, as the line search does. If that
            // trace misses the line point, rear still keeps this supply point, and pass 1 may
            // replace it.
            break;
        }
    }
    return rear;
}

// The two bonuses add up: with 2 and 3, a hex that passes both road tests earns 5.
int32_t RoadBonus(int32_t x, int32_t y, int32_t road, int32_t improved) {
    return (HexHasPassableRoad(x, y) ? road : 0) + (HexHasPassableImprovedRoad(x, y) ? improved : 0);
}

}  // namespace

POHex DefensivePositionForFormation(uint32_t formation, int mode) {
    const POHex line = DefensiveLinePoint(formation, mode);
    // Mode 2 hands the line point back as it is, even when it is none. The other modes need a
    // point on the map and return an empty hex without one.
    if (mode == 2 || !IsHexOnMap(line.x, line.y)) return mode == 2 ? line : POHex{};
    const POHex rear = RearPointFor(formation, line);
    if (mode == 0) {
        int32_t ux, uy;
        if (!UnitHex(ux, uy)) return {};
        // With the flank toward the rear secure the unit looks one hex around itself, otherwise
        // two.
        const int32_t rings = FlankSecure(1, ux, uy, rear.x, rear.y, 1) ? 1 : 2;
        return LocalRetreatPosition(line.x, line.y, line.value, rings);
    }
    return DefensiveAssemblyPosition(line.x, line.y, line.value, rear.x, rear.y, rear.value);
}

bool HasDefensiveLine() {
    const POHex line = DefensivePositionForFormation(SelectedFormation, 2);
    return IsHexOnMap(line.x, line.y);
}

// Scores hexes no farther from ex, ey than the unit already is, up to rings hexes away. An empty
// own hex one step out that is defensible, in supply and nearer the goal scores 1 + 1 + 2 + 1 + 1
// = 6, before any bonus for the flank or a blocked hex.
POHex LocalRetreatPosition(int32_t ex, int32_t ey, int32_t /*value*/, int32_t rings) {
    int32_t ux, uy;
    if (!UnitHex(ux, uy)) return {};
    const int force = CurrentForceIndex();
    const int32_t unitToE = HexDistance(ux, uy, ex, ey);
    // The search starts from the unit's own hex at value 0, so staying put is the answer unless
    // something scores above 0.
    POHex best{ux, uy, 0};
    // The candidates (within the square, so within twice its half-width in hexes) are only
    // looked at: one reach flood answers most of their route checks.
    const ReachFloodScope reach(ux, uy, 2 * rings);
    const Square sq = ClippedSquare(ux, uy, rings);
    for (int32_t r = 0; r <= rings; ++r) {
        for (int32_t x = sq.x0; x <= sq.x1; ++x) {
            for (int32_t y = sq.y0; y <= sq.y1; ++y) {
                // The distance test gives each hex of the square to a single ring. Corners farther
                // away than rings are never looked at.
                if (HexDistance(ux, uy, x, y) != r || !IsPlayableLand(x, y)) continue;
                if (HexDistance(x, y, ex, ey) > unitToE) continue;
                POHex h{x, y, 0};
                // The check takes h by reference, so the scoring below reads the position back
                // from h rather than from x and y. The ring number r still belongs to the scanned
                // hex.
                if (!CheckObjectivePath(h)) continue;
                int32_t score = r;
                if (IsDefensibleHex(h.x, h.y)) ++score;
                if (HexOccupant(h.x, h.y) != NoUnit) --score;
                if (FlankSecure(1, h.x, h.y, ex, ey, 1)) ++score;
                if (HexDistance(h.x, h.y, ex, ey) < unitToE) ++score;
                if (IsHexInSupply(h.x, h.y, force)) score += 2;
                if (IsHexBlocked(h.x, h.y)) score += 3;
                if (HexOwner(h.x, h.y) == force) ++score;
                bool wins = score > best.value;
                // On a tie a candidate replaces the starting hex outright, but needs a 50 percent
                // roll against any other hex. The die is thrown only in that second case, so
                // reordering the test would change the random sequence.
                if (score == best.value)
                    wins = (best.x == ux && best.y == uy) || RandomInRange(1, 100) <= 50;
                if (wins) best = {h.x, h.y, score};
            }
        }
    }
    // A candidate that tied at 0 may sit in best here, but 0 is not worth a move and the unit's
    // own hex is returned.
    if (best.value == 0) {
        POUnitLog("PO unit %s local retreat position location is set to current position.", POUnitName(CurrentUnit).c_str());
        return {ux, uy, 0};
    }
    CheckObjectivePath(best);
    POUnitLog("PO unit %s local retreat position location is set to:%d,%d.", POUnitName(CurrentUnit).c_str(), best.x, best.y);
    return best;
}

// Looks for a hex on the rear side of ax, ay, at about the same distance from the rear as that
// point, so that the formation's units form a line. When the unit is off the map or nothing
// qualifies, the assembly point itself is returned with its value.
POHex DefensiveAssemblyPosition(int32_t ax, int32_t ay, int32_t value, int32_t rx, int32_t ry, int32_t /*rvalue*/) {
    POUnitLog("PO unit %s defensive assembly point is:%d,%d (rear is:%d,%d).", POUnitName(CurrentUnit).c_str(), ax, ay, rx, ry);
    const POHex fallback{ax, ay, value};
    int32_t ux, uy;
    if (!UnitHex(ux, uy)) return fallback;
    // The rear point mirrored through the assembly point: with a at 10,10 and the rear at 6,10 it
    // is 14,10. It may lie off the map, as it serves only for measuring distances.
    const int32_t mx = 2 * ax - rx, my = 2 * ay - ry;
    const int32_t radius = SecurityRadius(SelectedFormation);
    const int enemy = POEnemyForce();
    const bool sameAsRear = ax == rx && ay == ry;
    const int32_t lineToRear = HexDistance(ax, ay, rx, ry);
    const uint32_t status = UnitTable[CurrentUnit].STATUS;
    POHex best{NoHex, NoHex, 0};
    // The candidates (within the square, so within twice its half-width in hexes) are only
    // looked at: one reach flood answers most of their route checks.
    const ReachFloodScope reach(ax, ay, 2 * radius);
    const Square sq = ClippedSquare(ax, ay, radius);
    for (int32_t x = sq.x0; x <= sq.x1; ++x) {
        for (int32_t y = sq.y0; y <= sq.y1; ++y) {
            if (!IsPlayableLand(x, y)) continue;
            const int32_t toRear = HexDistance(x, y, rx, ry);
            // Drops hexes nearer the mirrored point than the rear, which is the half facing away
            // from the rear. If assembly point and rear coincide, so does the mirror, and nothing
            // is dropped.
            if (toRear > HexDistance(x, y, mx, my)) continue;
            // When the pump asks to stop, the best hex so far is returned without the closing
            // route check.
            if (POMessagePump()) return best.value > 0 ? best : fallback;
            // Without a direction to the rear there is no depth to compare, so a search for an
            // enemy unit near the hex supplies the deviation instead.
            const int32_t deviation = sameAsRear ? FindUnitNear(x, y, enemy, 2 * POSearchRadius, false, true)
                                                 : std::abs(toRear - lineToRear);
            // The large base keeps scores positive, so that 0 can mean nothing found. A hex 4 from
            // the unit and 2 off the line's depth gets 2990 - 4 - 6 = 2980; an improved road there
            // adds 1 + 2.
            int32_t score = 2990 - HexDistance(ux, uy, x, y) - 3 * deviation;
            if (HexHasPassableRoad(x, y) || HexHasPassableImprovedRoad(x, y)) ++score;
            if (HexHasPassableImprovedRoad(x, y)) score += 2;
            if (IsDefensibleHex(x, y)) ++score;
            if (HexHasRiverOrCanal(x, y)) --score;
            if (IsHexBlocked(x, y)) score += 3;
            // Outweighs the small terrain bonuses by far, so an occupied hex is chosen only when
            // free ones are much farther away or off the line.
            if (HexOccupant(x, y) != NoUnit) score -= 100 + radius;
            if (x == ux && y == uy) {
                if (status == StatusDefending) score += 1;
                if (status == StatusEntrenched) score += 2;
                if (status == StatusFortified) score += 3;
            }
            bool wins = score > best.value;
            // Once the unit's own hex is best, an equal hex cannot displace it, which spares a
            // pointless move.
            if (score == best.value && best.x != NoHex)
                wins = !(best.x == ux && best.y == uy) && RandomInRange(1, 100) <= 50;
            if (!wins) continue;
            // The route is checked only for a hex that would win, and on a copy, so that best
            // keeps the scanned coordinates. A failed check leaves the previous best standing.
            POHex trial{x, y, score};
            if (CheckObjectivePath(trial)) best = {x, y, score};
        }
    }
    if (best.value > 0 && CheckObjectivePath(best)) {
        POUnitLog("PO unit %s defensive position location is set to:%d,%d.", POUnitName(CurrentUnit).c_str(), best.x, best.y);
        return best;
    }
    return fallback;
}

// Moves hex to a less crowded place within the formation's security radius. On false with no
// candidate hex is untouched; if a candidate was found, hex has already been replaced, even when
// the last route check fails.
bool DeployAgainstConcentration(POHex& hex) {
    POUnitLog("     Deploy PO unit %s to avoid concentration near %d,%d.", POUnitName(CurrentUnit).c_str(), hex.x, hex.y);
    int32_t ux, uy;
    if (!UnitHex(ux, uy)) return false;
    // Already there and alone in the stack: nothing to spread out, so hex is kept.
    if (ux == hex.x && uy == hex.y && StackCountAt(ux, uy) == 1) return true;
    const int force = CurrentForceIndex();
    const int enemy = POEnemyForce();
    const int32_t radius = SecurityRadius(SelectedFormation);
    POHex best{NoHex, NoHex, 0};
    const Square sq = ClippedSquare(hex.x, hex.y, radius);
    // The candidates (within the square, so within twice its half-width in hexes) are only
    // looked at: one reach flood answers most of their route checks.
    const ReachFloodScope reach(hex.x, hex.y, 2 * radius);
    bool stopped = false;
    for (int32_t x = sq.x0; x <= sq.x1 && !stopped; ++x) {
        for (int32_t y = sq.y0; y <= sq.y1; ++y) {
            if (!IsPlayableLand(x, y)) continue;
            // A stop ends both loops through the flag, yet the best hex found so far is still
            // used.
            if (POMessagePump()) {
                stopped = true;
                break;
            }
            // An enemy-held hex is no place to spread out to.
            if (IsHexHeldBySide(x, y, enemy)) continue;
            int32_t score = 598 - HexDistance(hex.x, hex.y, x, y) + RoadBonus(x, y, 2, 3);
            if (IsDefensibleHex(x, y)) ++score;
            if (HexHasRiverOrCanal(x, y)) --score;
            // Each level of an own stack costs a point, but the unit's own hex is exempt, since
            // the unit would count itself.
            if (IsHexHeldBySide(x, y, force) && !(x == ux && y == uy)) score -= StackHeight(x, y, force);
            // Contact with the enemy is worth 2, or 12 under posture 14 and 9 under posture 16.
            // Under 14 such a hex 5 away gets 598 - 5 + 12 = 605 and beats a plain hex at the
            // centre with 598.
            if (IsSideUnitAdjacent(x, y, enemy)) {
                score += 2;
                if (POLocalPosture == 14) score += 10;
                if (POLocalPosture == 16) score += 7;
            }
            if (IsHexBlocked(x, y)) score += 4;
            bool wins = score > best.value;
            if (score == best.value && best.x != NoHex) wins = RandomInRange(1, 100) <= 50;
            if (!wins) continue;
            POHex trial{x, y, score};
            if (CheckObjectivePath(trial)) best = {x, y, score};
        }
    }
    if (best.x == NoHex) return false;
    hex = best;
    return CheckObjectivePath(hex);
}

// Adds up the own units in the neighbouring hexes that can move into x, y and asks whether they
// have at least twice the defending strength there.
bool IsReserveStrongEnough(int32_t x, int32_t y) {
    const int force = CurrentForceIndex();
    // Only units next to the hex can step into it now: their stacks hold every candidate.
    int64_t strength = 0;
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        if (!IsHexOnMap(nx, ny)) continue;
        uint32_t unit = HexOccupant(nx, ny);
        // Follows the NextInStack chain from the top unit, at most nine deep.
        for (int n = 0; n < 9 && unit < NoUnit; ++n, unit = UnitTable[unit].NextInStack)
            if (UnitForce(unit) == force && CanUnitMoveTo(unit, x, y, 0))
                strength +=
                    DisplayedUnitStrength(unit, StrengthDefense) + DisplayedUnitStrength(unit, StrengthAntiPersonnel);
    }
    const uint32_t formation = CurrentUnit < NoUnit ? FormationOfUnit(CurrentUnit) : NoFormation;
    const bool atSea = formation < NoFormation && FormationHQAtSea(formation);
    const int64_t defence = HexStackStrength(x, y, atSea ? StackNavalDefending : StackGroundDefending);
    // An undefended hex passes first, which also avoids dividing by zero. Both divisions drop
    // fractions: against defence 40, strength 79 gives 1 and then 0, so false, while 80 gives 2
    // and then 1, so true.
    return defence == 0 || strength / defence / 2 != 0;
}

// Seeks an enemy-owned hex near the centre for a reserve to react toward, first across the front,
// then anywhere in the square. The centre is returned when neither scan finds one, or when the
// unit or centre is off the map.
POHex ReserveReactionLocation(int32_t cx, int32_t cy, int32_t value, int32_t rx, int32_t ry, int32_t /*rvalue*/,
                              bool secondary) {
    const uint32_t unit = CurrentUnit;
    POUnitLog("Seeking PO unit %s primary reserve reaction location near:%d,%d.", POUnitName(unit).c_str(), cx, cy);
    const POHex centre{cx, cy, value};
    int32_t ux, uy;
    if (!UnitHex(ux, uy) || !IsHexOnMap(cx, cy)) return centre;
    const int force = CurrentForceIndex();
    const int enemy = POEnemyForce();
    const int32_t mx = 2 * cx - rx, my = 2 * cy - ry;
    const int32_t radius = SecurityRadius(SelectedFormation);
    const Square sq = ClippedSquare(cx, cy, radius);
    // Scores of zero are no candidates: they neither win nor draw a tie die.
    POHex best{NoHex, NoHex, 0};
    bool stopped = false;
    for (int32_t x = sq.x0; x <= sq.x1 && !stopped; ++x) {
        for (int32_t y = sq.y0; y <= sq.y1; ++y) {
            if (!IsPlayableLand(x, y) || HexOwner(x, y) != enemy) continue;
            // Keeps hexes equally far from the rear and from its mirror image, a band through the
            // centre lying across the direction to the rear. With centre and rear equal, every hex
            // passes.
            if (HexDistance(x, y, rx, ry) != HexDistance(x, y, mx, my)) continue;
            if (POMessagePump()) {
                stopped = true;
                break;
            }
            int32_t score = 598 - HexDistance(cx, cy, x, y) + RoadBonus(x, y, 1, 2);
            if (!secondary) {
                const bool enemyThere = IsHexHeldBySide(x, y, enemy);
                // The order matters: a hex next to the unit gets its point here and skips the
                // tests below, including the costlier strength count.
                if (AreHexesAdjacent(ux, uy, x, y))
                    ++score;
                else if (!enemyThere && IsSideUnitAdjacent(x, y, force))
                    score = 0;
                else if (enemyThere)
                    score = IsReserveStrongEnough(x, y) ? 0 : score + 1;
            } else {
                score -= 3 * StackHeight(x, y, 3);
            }
            if (score <= 0) continue;
            bool wins = score > best.value;
            if (score == best.value) wins = RandomInRange(1, 100) <= 50;
            if (wins) best = {x, y, score};
        }
    }
    if (best.value >= 1) {
        // The chosen hex is passed by reference, so the hex logged and returned is whatever the
        // path step leaves in it.
        AssaultMovePath(best);
        POUnitLog("PO unit %s primary reserve reaction location is set to:%d,%d.", POUnitName(unit).c_str(), best.x, best.y);
        return best;
    }
    // With centre and rear equal, the first scan was not narrowed by the band, so the wider scan
    // is skipped. It is also skipped after a stop request.
    if (stopped || (cx == rx && cy == ry)) return centre;
    best = {NoHex, NoHex, 0};
    for (int32_t x = sq.x0; x <= sq.x1; ++x) {
        for (int32_t y = sq.y0; y <= sq.y1; ++y) {
            if (!IsPlayableLand(x, y) || HexOwner(x, y) != enemy) continue;
            // The band test is gone here and stack height costs a single point per level, where
            // the secondary form of the first scan takes three.
            const int32_t score = 598 - HexDistance(cx, cy, x, y) + RoadBonus(x, y, 1, 2) - StackHeight(x, y, 3);
            if (score <= 0) continue;
            bool wins = score > best.value;
            if (score == best.value) wins = RandomInRange(1, 100) < 51;
            if (wins) best = {x, y, score};
        }
    }
    if (best.value > 0) {
        AssaultMovePath(best);
        POUnitLog("PO unit %s secondary reserve assembly location is set to:%d,%d.", POUnitName(unit).c_str(), best.x, best.y);
        return best;
    }
    return centre;
}
