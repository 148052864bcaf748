// Assault deployment and the support-forward objective of the computer opponent.
#include "opponent/AssaultDeployment.h"

#include <algorithm>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/combat/StackDensity.h"
#include "engine/movement/MoveSupport.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/ReachFlood.h"
#include "engine/movement/RouteCost.h"
#include "engine/movement/UnitRoutes.h"
#include "engine/turn/Supply.h"
#include "opponent/DefensivePositions.h"
#include "opponent/InterruptPump.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "opponent/TrackObjectives.h"
#include "state/AdjacentEnemyHexes.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/HexQueries.h"
#include "state/MapGrid.h"
#include "state/ObjectiveTracks.h"
#include "state/SupportRelation.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// Chooses where CurrentUnit should stand for an attack, and which harbour or airfield it should
// head for when land routes fail. Candidate hexes are scored from route cost, terrain and
// stacking, ties are settled by dice, and the winner's path is checked again before it is
// returned. Results travel two ways: through the hex parameter and through the shared POChosenHex,
// which nested calls overwrite, so callers save it or put it back. The route functions also share
// state, so a cost has to be read before the next route is searched.
bool IsPlayableLand(int32_t x, int32_t y) {
    return IsHexPlayable(x, y) && !IsDeepWaterHex(x, y) && !IsShallowWaterHex(x, y);
}

// The density penalty of the advanced rules for a unit joining a stack.
int32_t DensityPenalty(int32_t density) {
    const int32_t limit = POLocalPosture == 16 ? 200 : 100;
    // At limit 100, a density of 100 costs nothing, 101 costs 1 and 150 costs 50 / 25 + 1 = 3.
    return density > limit ? (density - limit) / 25 + 1 : 0;
}

// Nearest own hex with the flag that the unit reaches this turn, over x - P .. x + P - 1 and
// y - P .. y + P - 1 held to the map.
POHex NearestOwnFlagged(uint8_t flag) {
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit) return {};
    const UnitRecord& u = UnitTable[unit];
    if (!IsHexOnMap(u.X, u.Y)) return {};
    const int force = UnitForce(unit);
    // Keeps a negative or oversized radius from spoiling the bounds. A radius of 0 gives an empty
    // range, so nothing is found.
    const int32_t p = std::clamp(POSearchRadius, 0, MapGridSize);
    const int32_t x0 = std::max(u.X - p, 0), x1 = std::min(u.X + p - 1, MapMaxX);
    const int32_t y0 = std::max(u.Y - p, 0), y1 = std::min(u.Y + p - 1, MapMaxY);
    // The starting value doubles as a distance limit: hexes farther than 260 away are never taken.
    POHex best{NoHex, NoHex, 260};
    for (int32_t x = x0; x <= x1; ++x) {
        for (int32_t y = y0; y <= y1; ++y) {
            if (!IsHexPlayable(x, y) || !(Hex(x, y).HexFlags & flag) || HexOwner(x, y) != force) continue;
            const int32_t d = HexDistance(u.X, u.Y, x, y);
            if (d > best.value) continue;
            // Asked after the cheap distance test, so that hexes already beaten cost no reach
            // check.
            if (!CanUnitReachHex(unit, x, y, 1)) continue;
            if (d == best.value && RandomInRange(1, 100) > 50) continue;
            best = {x, y, d};
        }
    }
    return best.x == NoHex ? POHex{} : best;
}

}  // namespace

int32_t SpecificAssaultPosition(POHex& hex) {
    const uint32_t unit = CurrentUnit;
    POUnitLog("     Deploy PO unit %s for specific assault on %d,%d.", POUnitName(unit).c_str(), hex.x, hex.y);
    if (unit >= NoUnit) return 0;
    const UnitRecord& u = UnitTable[unit];
    const int force = CurrentForceIndex();
    const int enemy = POEnemyForce();
    // A unit already next to the target stays and attacks, unless the advanced rules apply, turn 3
    // has come and its stack is too dense. POChosenHex then holds the target itself, not a place
    // to stand, and hex is left alone.
    if (AreHexesAdjacent(u.X, u.Y, hex.x, hex.y)) {
        const int32_t crowded = POLocalPosture == 16 ? 250 : 150;
        const bool tooCrowded =
            !StandardRules && Calendar.currentTurn >= 3 && HexDensityPercent(u.X, u.Y, NoUnit, 100, 0) >= crowded;
        if (!tooCrowded) {
            POChosenHex = {hex.x, hex.y, 100000};
            POUnitLog("     PO unit %s will assault adjacent %d,%d.", POUnitName(unit).c_str(), hex.x, hex.y);
            return 100000;
        }
    }
    POHex best{NoHex, NoHex, 0};
    // The neighbours are only looked at: one reach flood answers most of their route checks.
    const ReachFloodScope reach(hex.x, hex.y, 1);
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(hex.x, hex.y, side, nx, ny);
        if (!IsPlayableLand(nx, ny)) continue;
        if (POMessagePump()) return 0;
        POHex n{nx, ny, 0};
        // CheckObjectivePath may move the hex it is given; a neighbour that comes back changed
        // cannot be used as it stands and is skipped.
        if (!CheckObjectivePath(n) || n.x != nx || n.y != ny) continue;
        // Two points of route cost take off one point of value, so a cost of 40 gives 578. The
        // cost is read here because CanSurroundAssaultHex below searches a route of its own.
        int32_t v = 598 - RouteCost(unit, 0) / 2;
        if (HexHasPassableRoad(nx, ny)) v += 1;
        if (HexHasPassableImprovedRoad(nx, ny)) v += 2;
        if (IsDefensibleHex(nx, ny)) ++v;
        if (HexHasRiverOrCanal(nx, ny)) --v;
        const bool ownHex = nx == u.X && ny == u.Y;
        if (ownHex) ++v;
        if (IsHexBlocked(nx, ny)) v += 3;
        if (CanSurroundAssaultHex(nx, ny)) {
            // Far more than the other terms can add up to, so a surrounding hex beats an ordinary
            // one.
            v += 10000;
            POUnitLog("      Surrounding specific assault location %d,%d.", nx, ny);
        }
        if (IsHexHeldBySide(nx, ny, force)) {
            if (SupportRelation(unit, HexOccupant(nx, ny)) != 0) v -= 5;
            if (!ownHex) v -= StackHeight(nx, ny, force);
            if (!StandardRules) v -= DensityPenalty(HexDensityPercent(nx, ny, unit, 100, 0));
        } else if (IsHexHeldBySide(nx, ny, enemy)) {
            // Overrides even the surrounding bonus, so a hex held by the enemy is never picked.
            v = 0;
        }
        POUnitLog("      Value for specific assault location %d,%d is %d.", nx, ny, v);
        // A hex worth nothing (the enemy's) is no position at all.
        if (v <= 0) continue;
        bool wins = v > best.value;
        if (v == best.value) wins = RandomInRange(1, 100) < 51;
        if (wins) best = {nx, ny, v};
    }
    if (best.value <= 0) {
        POUnitLog("Could not deploy for specific assault.");
        return 0;
    }
    POChosenHex = best;
    POUnitLog("      Final Value for selected specific assault location %d,%d is %d.", best.x, best.y, best.value);
    // The winner need not be the last neighbour checked, so its path is worked out once more. If
    // that fails the result is 0 although POChosenHex is already set; callers must go by the
    // return value.
    POHex checked = best;
    if (!CheckObjectivePath(checked)) return 0;
    hex.x = checked.x;
    hex.y = checked.y;
    return best.value;
}

bool CanSurroundAssaultHex(int32_t x, int32_t y) {
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit || !IsHexOnMap(x, y)) return false;
    const UnitRecord& u = UnitTable[unit];
    // A unit that stands alone next to the hex does not leave its place for this.
    if (AreHexesAdjacent(u.X, u.Y, x, y) && StackCountAt(u.X, u.Y) < 2) return false;
    if (IsHexHeldBySide(x, y, CurrentForceIndex()) || CountAdjacentEnemyHexes(x, y, POEnemyForce()) != 5) return false;
    // The purpose applies to this one search and is set back to 0 at once, so that later routes
    // are not searched under it.
    RoutePurpose = 4;
    FindUnitRoute(unit, u.X, u.Y, x, y, 1);
    RoutePurpose = 0;
    return RouteReachEndsAt(2, x, y) && RouteCost(unit, 0) <= u.MovementLeft;
}

bool DeployForAssault(POHex& hex) {
    const uint32_t unit = CurrentUnit;
    POUnitLog("      Attempt to deploy PO unit %s for assault near %d,%d.", POUnitName(unit).c_str(), hex.x, hex.y);
    if (unit >= NoUnit) return false;
    const UnitRecord& u = UnitTable[unit];
    const int enemy = POEnemyForce();
    const uint32_t formation = FormationOfUnit(unit);
    const bool atSea = formation < NoFormation && FormationHQAtSea(formation);
    const bool strong = POIntelligenceLevel() >= 2;
    int32_t bestValue = 0;
    POHex bestChosen;
    // Every position looked at lies next to a neighbour of the hex.
    const ReachFloodScope reach(hex.x, hex.y, 2);
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(hex.x, hex.y, side, nx, ny);
        if (!IsPlayableLand(nx, ny) || !IsHexHeldBySide(nx, ny, enemy)) continue;
        if (POMessagePump()) return false;
        POHex n{nx, ny, 0};
        // Looks for a standing place next to the enemy neighbour n; the place is left in
        // POChosenHex and has to be copied before the next side overwrites it.
        int32_t v = SpecificAssaultPosition(n);
        if (v == 0) continue;
        const POHex chosen = POChosenHex;
        if (strong) {
            // At least 1, so that an enemy hex without strength still gives the dice a valid
            // range.
            const int32_t d = std::max(HexStackStrength(nx, ny, atSea ? StackNavalDefending : StackGroundDefending), 1);
            int32_t dice = RandomInRange(1, d);
            dice += RandomInRange(1, d);
            dice += RandomInRange(1, d);
            // From level 2 the position's own value is replaced: nearness plus the mean of three
            // dice. With d = 30 the dice add 1 to 30.
            v = 598 - HexDistance(u.X, u.Y, nx, ny) + dice / 3;
            if (IsHexBlocked(nx, ny)) {
                int32_t blocked = RandomInRange(1, 100);
                blocked += RandomInRange(1, 100);
                blocked += RandomInRange(1, 100);
                // A blocked target gets just 1 to 100, against a base of 598 for the others, so it
                // is seldom more than a last resort.
                v = blocked / 3;
            }
        }
        bool wins = v > bestValue;
        if (v == bestValue && bestValue > 0) wins = RandomInRange(1, 100) >= 50;
        if (wins) {
            bestValue = v;
            bestChosen = chosen;
        } else if (bestValue > 0) {
            // The losing try has overwritten POChosenHex, so the best choice so far is put back.
            POChosenHex = bestChosen;
        }
    }
    if (bestValue > 0) {
        POHex target = bestChosen;
        POChosenHex = bestChosen;
        if (CheckObjectivePath(target)) {
            hex = {target.x, target.y, hex.value};
            POUnitLog("    Will deploy PO unit %s for assault near %d,%d (%d).", POUnitName(unit).c_str(), target.x, target.y,
                      bestValue);
            return true;
        }
    }
    POUnitLog("    Unable to deploy PO unit %s for assault.", POUnitName(unit).c_str());
    return false;
}

bool AssaultMovePath(POHex& hex) {
    const uint32_t unit = CurrentUnit;
    POUnitLog("      Determine PO unit %s assault move path to:%d,%d.", POUnitName(unit).c_str(), hex.x, hex.y);
    if (unit >= NoUnit) return false;
    const UnitRecord& u = UnitTable[unit];
    FindUnitRoute(unit, u.X, u.Y, hex.x, hex.y, 0);
    if (POIntelligenceLevel() >= 2) {
        bool outgunned;
        if (POLocalPosture == 16)
            outgunned = RandomInRange(1, 100) >= 26 && IsUnitOutgunned(unit);
        else
            outgunned = IsUnitOutgunned(unit);
        bool engage = outgunned;
        if (!engage && IsEnemyAdjacent(u.X, u.Y))
            engage = RandomInRange(1, 100) < 98 && POLocalPosture != 10 && POLocalPosture != 11 &&
                     !IsArmorCavalryClassUnit(unit);
        if (engage) {
            // Starts from the unit's own hex: if a place to attack a neighbouring enemy is found
            // the unit goes there, otherwise it stays where it is. Either way the distant
            // objective is given up and the result is true.
            POHex own{u.X, u.Y, hex.value};
            if (DeployForAssault(own)) own = {POChosenHex.x, POChosenHex.y, hex.value};
            hex = own;
            return true;
        }
    }
    if (!PullObjectiveToEnemyContact(hex)) return false;
    const int enemy = POEnemyForce();
    // With the enemy in the objective, a place beside it is sought; with no enemy even next to it,
    // DeployAgainstConcentration may adjust it. An objective that merely touches the enemy is
    // kept.
    if (StackHasForce(hex.x, hex.y, enemy)) {
        POHex attack = hex;
        if (SpecificAssaultPosition(attack) > 0) hex = attack;
    } else if (!IsEnemyAdjacent(hex.x, hex.y)) {
        DeployAgainstConcentration(hex);
    }
    return true;
}

bool SupportForwardObjective(POHex& hex, int32_t x, int32_t y) {
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit) return false;
    const UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    // The force indexes per-force arrays below, so other values must stop here.
    if (force > 1) return false;
    const uint32_t formation = FormationOfUnit(unit);
    if (formation >= NoFormation) return false;
    const int last = LastObjectivePoint(force, formation);
    if (last >= 39) return false;
    const ObjectivePoint& l = TrackInUse(force, formation)->points[last];
    // Sea or air lift is considered only if the last objective point cannot be reached by land and
    // the force has sea capacity; without it, even the airfield is not tried.
    if (!LacksLandPath(u.X, u.Y, l.x, l.y) || SeaTransportCapacity[force].capacity <= 0) return false;
    RoutePurpose = 0;
    FindUnitRoute(unit, u.X, u.Y, hex.x, hex.y, 1);
    // If the route gets to (x, y) no lift is needed. The result is false, but hex may have been
    // adjusted all the same.
    if (RouteEndsAt(x, y)) {
        AdjustObjectiveToRoute(hex, 5);
        return false;
    }
    POHex port = NearestOwnAnchorage();
    if (port.x != NoHex) {
        hex = {port.x, port.y, hex.value};
        POUnitLog("      PO unit %s boat's support forward objective is set to:%d,%d.", POUnitName(unit).c_str(), hex.x, hex.y);
        return true;
    }
    if (IsAirborneCapableUnit(unit) && !IsHeadquarters(unit) && AirTransportCapacity[force].capacity > 0) {
        const POHex field = NearestOwnAirfield();
        if (field.x != NoHex) {
            hex = {field.x, field.y, hex.value};
            POUnitLog("      PO unit %s plane's support forward objective is set to:%d,%d.", POUnitName(unit).c_str(), hex.x,
                      hex.y);
            return true;
        }
        AdjustObjectiveToRoute(hex, 5);
    }
    return false;
}

POHex NearestOwnAirfield() { return NearestOwnFlagged(HexAirfield); }
POHex NearestOwnAnchorage() { return NearestOwnFlagged(HexAnchorage); }
