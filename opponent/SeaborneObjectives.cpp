// Seaborne objectives and ship boarding of the computer opponent.
#include "opponent/SeaborneObjectives.h"

#include <algorithm>
#include <cstdio>

#include "core/ProgramState.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/ReachFlood.h"
#include "engine/movement/UnitRoutes.h"
#include "engine/turn/Supply.h"
#include "opponent/GeneralOrders.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "opponent/TrackObjectives.h"
#include "state/Environment.h"
#include "core/Random.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/ObjectiveTracks.h"
#include "state/Ownership.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// The unit as if embarked by sea, for the length of one question.
class SeaTrial {
public:
    // Copies the whole record first, then sets the sea status before asking for the allowance, so
    // that the question is put for an embarked unit. Movement left keeps its share in whole
    // percent: 5 of 12 gives 41, and with a sea allowance of 40 the unit has 16 left. A full
    // allowance of 0 counts as 100 percent, which avoids the division by zero.
    explicit SeaTrial(uint32_t unit) : unit_(unit), saved_(UnitTable[unit]) {
        UnitRecord& u = UnitTable[unit];
        const int32_t old = u.MovementFull;
        const int32_t share = old == 0 ? 100 : static_cast<int32_t>(static_cast<int64_t>(u.MovementLeft) * 100 / old);
        u.STATUS = StatusEmbarkedSea;
        const int32_t allowance = UnitMovementAllowance(unit, 1);
        u.MovementFull = allowance;
        u.MovementLeft = static_cast<int32_t>(static_cast<int64_t>(share) * allowance / 100);
    }
    // Writes the whole record back, so any change made to this unit's record during the trial is
    // lost. Copying is deleted because a second object would restore the record a second time.
    ~SeaTrial() { UnitTable[unit_] = saved_; }
    SeaTrial(const SeaTrial&) = delete;
    SeaTrial& operator=(const SeaTrial&) = delete;

private:
    uint32_t unit_;
    UnitRecord saved_;
};

bool IsAnchorageInPlay(int32_t x, int32_t y) { return IsHexPlayable(x, y) && (Hex(x, y).HexFlags & HexAnchorage); }
bool IsSeaOrPort(int32_t x, int32_t y) { return IsDeepWaterHex(x, y) || IsAnchorageInPlay(x, y); }

// The map test comes first, so the reach question is put only for real hexes. A true answer leaves
// the route that RouteEnd reads.
bool Reaches(uint32_t unit, int32_t x, int32_t y) { return IsHexOnMap(x, y) && CanUnitReachHex(unit, x, y, 1); }

// The end of the route walk after a reach question or a route request.
POHex RouteEnd() {
    // Reads what the latest reach question or route request left behind, so it must be called
    // before the next one is made.
    const POHex end = RouteReachPoint(0);
    return {end.x, end.y, 0};
}

// The first open point, else the last point on the map; 39 when neither.
int OpenOrLastPoint(int force, uint32_t formation) {
    const int f = FirstOpenObjective(formation);
    return f < 39 ? f : LastObjectivePoint(force, formation);
}

// The unit's formation: the track its sea move follows.
struct TrackOf {
    uint32_t formation;
    const ObjectiveTrack* track;
};

// Looks for a sea destination in stages: back along the track from the open point, then up the
// track for a point on the objective's side of the water, and last, for postures 14 and 16 only, a
// forward objective. A result of x 999 means none. The caller must have the SeaTrial in force,
// since the reach questions are meant for the unit at sea.
POHex Search(uint32_t unit, bool lastChance) {
    const UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    const auto name = POUnitName(unit);
    const uint32_t formation = FormationOfUnit(unit);
    // A unit in no formation has no track to follow.
    if (formation >= NoFormation || force > 1) return {};
    const ObjectiveTrack* track = TrackInUse(force, formation);
    if (!track) return {};
    const auto at = [track](int i) { return track->points[i]; };

    const int f = OpenOrLastPoint(force, formation);
    if (f < 39) {
        bool found = false;
        // Goes from the open point back to point 0, so the reachable point furthest along the
        // track wins.
        for (int i = f; i >= 0; --i) {
            const ObjectivePoint p = at(i);
            // Coming to the unit's own hex ends this walk, as earlier points lie behind it. It
            // does not end the search: control goes on to the landmass test.
            if (p.x == u.X && p.y == u.Y) {
                POUnitLog("          PO unit %s found no seaborne objective 1.", name.c_str());
                found = true;
                break;
            }
            POUnitLog("          PO unit %s seeking transit seaborne objective at %d,%d.", name.c_str(), p.x, p.y);
            if (!Reaches(unit, p.x, p.y)) continue;
            POHex result = RouteEnd();
            POUnitLog("            PO unit %s found transit seaborne objective at %d,%d.", name.c_str(), result.x, result.y);
            // An anchorage already owned is kept as it is. Otherwise FindLandingHex may move the
            // result to a better hex nearby; when it finds none, the result stays unchanged and is
            // still returned.
            if (!(IsAnchorageInPlay(result.x, result.y) && HexOwner(result.x, result.y) == force))
                FindLandingHex(unit, result);
            return result;
        }
        if (!found) POUnitLog("          PO unit %s found no seaborne objective.", name.c_str());
    }

    const int e = OpenOrLastPoint(force, formation);
    const ObjectivePoint pe = e < 39 ? at(e) : ObjectivePoint{NoHex, NoHex, 0};
    // Also stops here when the unit or the objective is off the map, which covers the case of no
    // objective at all. Past this line e is therefore a real track index, and the loop below stays
    // within the points.
    if (!IsHexOnMap(u.X, u.Y) || !IsHexOnMap(pe.x, pe.y) || FindLandPath(u.X, u.Y, pe.x, pe.y)) {
        POUnitLog("PO unit %s on same landmass as eventual objective.", name.c_str());
        return {};
    }
    POUnitLog("PO unit %s is isolated by water from %d,%d.", name.c_str(), pe.x, pe.y);
    // Counts up from 0, so it also tries points behind the unit's own hex, which the first walk
    // left out.
    for (int i = 0; i <= e; ++i) {
        const ObjectivePoint p = at(i);
        POUnitLog("          PO unit %s seeking transit seaborne objective at %d,%d.", name.c_str(), p.x, p.y);
        if (!IsSeaOrPort(p.x, p.y)) continue;
        // The point must have no land path to the unit but must have one to the eventual
        // objective: a port on the objective's island passes, a port on the unit's own shore does
        // not.
        if (!LacksLandPath(p.x, p.y, u.X, u.Y) || LacksLandPath(p.x, p.y, pe.x, pe.y)) continue;
        POUnitLog("            PO unit %s examining potential transit seaborne objective at %d,%d.", name.c_str(), p.x, p.y);
        if (!Reaches(unit, p.x, p.y)) continue;
        const POHex result = RouteEnd();
        POUnitLog("        PO unit %s found transit seaborne objective at %d,%d.", name.c_str(), result.x, result.y);
        return result;
    }
    POUnitLog("        PO unit %s found no seaborne objective.", name.c_str());

    if (POLocalPosture != 14 && POLocalPosture != 16) return {};
    // Aims at the first unheld point, or at the last one when all are held; 39 from both means
    // there is nothing to aim at.
    int k = FirstUnheldObjective(formation);
    if (k >= 39) k = LastObjectivePoint(force, formation);
    if (k >= 39) return {};
    // With general orders below 3 only point 0 is tried. If k is 4, orders 2 give no result, while
    // orders 3 try point 4 and then the points from 4 down to 0.
    const bool onlyFirst = POGeneralOrders < 3;
    if (!onlyFirst || k == 0) {
        const ObjectivePoint p = at(k);
        POUnitLog("        PO unit %s seeking forward seaborne objective at %d,%d.", name.c_str(), p.x, p.y);
        if (IsHexPlayable(p.x, p.y) && IsSeaOrPort(p.x, p.y) && Reaches(unit, p.x, p.y)) return RouteEnd();
        // Point 0 may also be a coastal hex that is neither deep water nor an anchorage.
        if (k == 0 && IsCoastalHex(p.x, p.y)) {
            if (lastChance) {
                if (!AreHexesAdjacent(u.X, u.Y, p.x, p.y)) {
                    // On the last chance an unreachable hex still gets a route request, and the
                    // end of that route is returned, so the result can fall short of the point.
                    // Whichever call comes last leaves the route that RouteEnd reads.
                    if (!CanUnitReachHex(unit, p.x, p.y, 1)) FindUnitRoute(unit, u.X, u.Y, p.x, p.y, 1);
                    return RouteEnd();
                }
            } else if (Reaches(unit, p.x, p.y)) {
                return RouteEnd();
            }
        }
    }
    if (onlyFirst && k != 0) return {};
    for (int i = k; i >= 0; --i) {
        const ObjectivePoint p = at(i);
        POUnitLog("          Last Chance PO unit %s seeking forward seaborne objective at %d,%d.", name.c_str(), p.x, p.y);
        if (!IsHexPlayable(p.x, p.y) || !IsSeaOrPort(p.x, p.y) || !Reaches(unit, p.x, p.y)) continue;
        const POHex result = RouteEnd();
        POUnitLog("            Last Chance PO unit %s found forward seaborne objective at %d,%d.", name.c_str(), result.x,
                  result.y);
        return result;
    }
    return {};
}

}  // namespace

POHex SeaborneObjective(uint32_t unit, bool lastChance) {
    if (!IsOnMapWithEquipment(unit)) return {};
    CurrentUnitScope scope(unit);
    // Declared after the scope, so it is undone first: the record is restored, then the current
    // unit. The search result is computed before either happens.
    SeaTrial trial(unit);
    POUnitLog("        PO unit %s at %s seeks seaborne objective.", POUnitName(unit).c_str(),
              FormatLocation(UnitTable[unit].X, UnitTable[unit].Y).c_str());
    return Search(unit, lastChance);
}

bool HasSeaborneObjective(uint32_t unit) {
    if (!IsOnMapWithEquipment(unit)) return false;
    // The trial is over when this returns, so the position compared below comes from the restored
    // record.
    const POHex h = SeaborneObjective(unit, true);
    const UnitRecord& u = UnitTable[unit];
    // A last-chance route may end on land or where the unit already stands; neither is a reason to
    // board a ship.
    return IsHexOnMap(h.x, h.y) && !(h.x == u.X && h.y == u.Y) && (IsAnchorageInPlay(h.x, h.y) || IsDeepWaterHex(h.x, h.y));
}

// Replaces hex with a better one close by and returns true, or leaves it alone and returns false.
// The order of preference is a non-deep-water hex beside the unit without own units, then an owned
// anchorage, then any anchorage without own units.
bool FindLandingHex(uint32_t unit, POHex& hex) {
    if (unit >= NoUnit || !IsHexOnMap(hex.x, hex.y)) return false;
    const UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    // The blocks only look, within a few hexes of the hex: one reach flood answers most of them.
    const ReachFloodScope reach(hex.x, hex.y, 6);
    // The blocks are held to the map; each is read column by column, then row.
    const auto first = [&](int32_t lo, int32_t hi, auto test) -> bool {
        // For hex 10,10 the bounds -1 and 0 cover 9 to 10 both ways, four hexes; -3 and 2 cover 7
        // to 12, thirty-six hexes.
        for (int32_t x = std::max(hex.x + lo, 0); x <= std::min(hex.x + hi, MapMaxX); ++x)
            for (int32_t y = std::max(hex.y + lo, 0); y <= std::min(hex.y + hi, MapMaxY); ++y)
                if (test(x, y)) {
                    // The loop bounds read hex too, so the return must follow at once after it is
                    // overwritten.
                    hex.x = x;
                    hex.y = y;
                    return true;
                }
        return false;
    };
    if (first(-1, 0, [&](int32_t x, int32_t y) {
            return IsHexPlayable(x, y) && !IsDeepWaterHex(x, y) && AreHexesAdjacent(u.X, u.Y, x, y) &&
                   !StackHasForce(x, y, force) && CanUnitReachHex(unit, x, y, 1);
        }))
        return true;
    if (first(-3, 2, [&](int32_t x, int32_t y) {
            return IsAnchorageInPlay(x, y) && HexOwner(x, y) == force && CanUnitReachHex(unit, x, y, 1);
        }))
        return true;
    return first(-3, 2, [&](int32_t x, int32_t y) {
        return IsAnchorageInPlay(x, y) && !StackHasForce(x, y, force) && CanUnitReachHex(unit, x, y, 1);
    });
}

// Counts naval units of the current force that have used part of their movement: 12 left of 30
// counts, 0 or 30 does not. The top unit alone decides whose stack it is.
int32_t CountMovedNavalUnits(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return 0;
    uint32_t unit = HexOccupant(x, y);
    if (unit >= NoUnit || UnitForce(unit) != CurrentForceIndex() || !UnitHasEquipment(unit, true)) return 0;
    int32_t count = 0;
    // Follows the stack links for at most nine units.
    for (int n = 0; n < 9 && unit < NoUnit; ++n, unit = UnitTable[unit].NextInStack) {
        if (!IsNavalUnit(unit)) continue;
        const int32_t left = UnitMovementAllowance(unit, 2);
        const int32_t full = AppMode == ModeGame ? UnitMovementAllowance(unit, 3) : UnitMovementAllowance(unit, 1);
        if (left > 0 && left != full) ++count;
    }
    return count;
}

void BoardShipsForFormation() {
    // One list serves all three passes, so a unit that pass 0 did not board comes up again in pass
    // 1 or 2, according to its type.
    const auto members = SelectedFormationMembers();
    const int enemy = POEnemyForce();
    for (int pass = 0; pass < 3; ++pass) {
        for (uint32_t unit : members) {
            if (!IsOnMapWithEquipment(unit)) continue;
            const UnitRecord& u = UnitTable[unit];
            // An enemy 3 hexes away or nearer keeps the unit ashore; at 4 it may board.
            if (FindUnitNear(u.X, u.Y, enemy, 4, false, true) < 4) continue;
            const int type = UnitType(unit);
            // Special forces and marines ask first, then the non-defensive types, then the
            // defensive ones.
            if (pass == 0 && type != TypeSpecialForces && type != TypeMarineInfantry) continue;
            if (pass == 1 && IsDefensiveUnitType(unit)) continue;
            if (pass == 2 && !IsDefensiveUnitType(unit)) continue;
            if (u.STATUS == StatusEmbarkedAir || !CanBoardShip(unit) || type == TypeAttackHelicopter ||
                type == TypeTransportHelicopter || IsReconHelicopter(unit))
                continue;
            // Only asks: the unit's record is restored by now, so BoardShip starts from its real
            // state.
            if (HasSeaborneObjective(unit)) {
                BoardShip(unit);
            } else {
                POUnitLog("          PO unit %s at %s sees no seaborne objective.", POUnitName(unit).c_str(),
                          FormatLocation(u.X, u.Y).c_str());
            }
        }
    }
}

namespace {

// The winner of one scored scan: highest score, equal scores on a die of 50 or less.
struct ScanBest {
    POHex hex;
    int64_t score = 0;
    void Offer(int32_t x, int32_t y, int64_t s) {
        // The first offer is taken whatever its score, even a negative one. The die is thrown only
        // on a tie, so scan order matters: of three equal hexes the last wins half the time, the
        // other two a quarter each.
        if (hex.x == NoHex || s > score || (s == score && RandomInRange(1, 100) <= 50)) {
            hex = {x, y, 0};
            score = s;
        }
    }
};

// The ring of the nearest unit within close + 1 of the hex, -1 when it is farther than close.
int32_t EnemyRing(int32_t x, int32_t y, int32_t close) {
    // Searching one ring further tells "just outside" from "inside": with close 4, an enemy at 4
    // gives 4 and one at 5 gives -1.
    const int32_t e = FindUnitNear(x, y, POEnemyForce(), close + 1, false, false);
    return e <= close ? e : -1;
}

}  // namespace

// Picks a water hex from which CurrentUnit can support the track. Ships other than carriers first
// try a direct target; after that the track points are taken in order, and the first one with a
// usable hex decides. The unit's own hex is returned when nothing fits, and x 999 only for a unit
// off the map or without equipment.
POHex NavalSupportObjective() {
    const uint32_t unit = CurrentUnit;
    if (!IsOnMapWithEquipment(unit)) return {};
    const UnitRecord& u = UnitTable[unit];
    const POHex own{u.X, u.Y, 0};
    const auto name = POUnitName(unit);
    POUnitLog("Try to find %s naval support objective.", name.c_str());
    int32_t bandMin = 0, bandMax = 0, close = 0;
    const bool carrier = CanNavalUnitBaseAircraft(unit);
    if (carrier) {
        const double km = HexesToKilometers(1);
        // A map without a scale has no carrier band; the carrier holds its place.
        if (!(km > 0)) return own;
        // The band is 100 to 200 km from the track point, cut to whole hexes: at 15 km a hex it
        // runs from 6 to 13, and close is 13.
        bandMin = static_cast<int32_t>(100.0 / km);
        bandMax = static_cast<int32_t>(200.0 / km);
        close = bandMax;
    } else {
        const int32_t range = UnitFireRange(unit);
        bandMax = std::max(range, POSearchRadius);
        // One hex less than the fire range, but at least 2: range 6 gives 5, range 3 or less gives
        // 2.
        close = range - 1 < 3 ? 2 : range - 1;
        const POHex target = FindNavalSupportTarget();
        if (IsHexOnMap(target.x, target.y) && CanUnitReachHex(unit, target.x, target.y, 1)) return target;
    }
    const ObjectiveTrack* track = POTrack(SelectedFormation);
    const auto candidate = [&](int32_t x, int32_t y) {
        return IsHexPlayable(x, y) && IsSeaOrPort(x, y);
    };
    POHex objective;
    for (int i = 0; track && i < 39 && objective.x == NoHex; ++i) {
        const ObjectivePoint p = track->points[i];
        // Points that FlankSecure reports as secure are passed over.
        if (!IsHexOnMap(p.x, p.y) || FlankSecure(4, p.x, p.y, p.x, p.y, POSearchRadius)) continue;
        // Both scans only look, and ask the reach of hexes within bandMax of the point: one reach
        // flood answers most of them.
        const ReachFloodScope reach(p.x, p.y, bandMax);
        ScanBest first;
        for (int32_t x = std::max(p.x - bandMax, 0); x <= std::min(p.x + bandMax, MapMaxX); ++x)
            for (int32_t y = std::max(p.y - bandMax, 0); y <= std::min(p.y + bandMax, MapMaxY); ++y) {
                if (!candidate(x, y)) continue;
                const int32_t d = HexDistance(p.x, p.y, x, y);
                if (d < bandMin || d > bandMax) continue;
                const int32_t e = EnemyRing(x, y, close);
                // Without an enemy inside close the hex is of no use, and the reach question is
                // spared.
                if (e < 0 || !Reaches(unit, x, y)) continue;
                const int32_t n = NearestDryHexDistance(x, y, close);
                // Favours distance from dry land and from the enemy, and nearness to the track
                // point. With n 3, bandMax 20, e 15 and d 12 the score is 27 + 20 + 60 - 12 + 850
                // = 945. The 850 is the same for each hex and does not affect the choice.
                first.Offer(x, y, 9LL * n + bandMax + 4LL * e - d + 850);
            }
        if (first.hex.x == NoHex) continue;
        // A carrier takes the first winner; other ships look again around it.
        if (carrier) {
            objective = first.hex;
            break;
        }
        const POHex w = first.hex;
        ScanBest refined;
        for (int32_t x = std::max(w.x - close, 0); x <= std::min(w.x + close, MapMaxX); ++x)
            for (int32_t y = std::max(w.y - close, 0); y <= std::min(w.y + close, MapMaxY); ++y) {
                if (!candidate(x, y)) continue;
                const int32_t d = HexDistance(p.x, p.y, x, y);
                // Still measured from the track point, so the second scan cannot drift out of the
                // band.
                if (d < bandMin || d > bandMax) continue;
                const int32_t e2 = EnemyRing(x, y, close);
                if (e2 < 0 || !Reaches(unit, x, y)) continue;
                const int32_t n = NearestDryHexDistance(x, y, close);
                // More than 8 units in the hex make it a last resort. With close 5 and e2 4 the
                // value is 4 - 275 = -271, or -1084 once multiplied by 4 below.
                const int64_t crowd = StackCountAt(x, y) > 8 ? e2 - 55LL * close : e2;
                // Each partly moved ship adds 7 times close, so ships tend to gather: two ships at
                // close 5 add 70. Even nine add only 315, too little to make up for the crowding
                // cut.
                refined.Offer(x, y,
                              7LL * close * CountMovedNavalUnits(x, y) + 4 * crowd + 1000000 + 9LL * n + bandMax - d);
            }
        objective = refined.hex;
    }
    // Also reached when the formation has no track, since the loop then never runs.
    if (objective.x == NoHex) return own;
    CheckObjectivePath(objective);
    POUnitLog("PO unit %s naval support objective:%d,%d.", name.c_str(), objective.x, objective.y);
    return objective;
}
