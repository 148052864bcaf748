// Unit objectives by role and posture.
#include "opponent/UnitObjectives.h"

#include "core/Random.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/UnitRoutes.h"
#include "engine/moves/UnitOnMap.h"
#include "opponent/AssaultDeployment.h"
#include "opponent/DefensivePositions.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "opponent/RiverCrossings.h"
#include "opponent/SeaborneObjectives.h"
#include "opponent/TrackObjectives.h"
#include "state/AirmobileLift.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ObjectiveTracks.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

// Chooses where a ground unit should go, according to its role and the formation's posture.
// SetUnitObjectives serves the forward postures, ChooseConsolidationObjective the holding ones and
// ChooseExpansionObjective the spreading one. All three first let RoleSteps claim specialists such
// as rail repair and bridging units, and only then turn to the objective track or the formation's
// centre. The path checks and route searches leave results in shared route state and POChosenHex,
// so their order matters.
constexpr uint32_t CharLunges = 1u << 3;

POHex UnitHexOf(uint32_t unit) { return {UnitTable[unit].X, UnitTable[unit].Y, 0}; }
bool IsOwnHexOf(uint32_t unit, const POHex& h) { return h.x == UnitTable[unit].X && h.y == UnitTable[unit].Y; }
bool OnMap(const POHex& h) { return IsHexOnMap(h.x, h.y); }

bool HasBrokenRail(int32_t x, int32_t y) {
    // The playable test comes first, so the hex is not looked up for coordinates off the map.
    return IsHexPlayable(x, y) && Hex(x, y).TerrainLayers[LayerBrokenRail] != 0;
}

// The outcome of the role steps: an objective, or how the unit goes on.
enum class Role { Done, Ordinary, Engineer };

// Looks for work close by first. A unit standing on broken rail stays there; one on sound rail
// searches again with 10, and without a usable path it goes on as an engineer.
Role RailRepairStep(uint32_t unit, POHex& out) {
    POHex r = FindRailRepairObjective(1);
    if (IsOwnHexOf(unit, r) && HasBrokenRail(r.x, r.y)) {
        POUnitLog("      PO unit %s railroad repair objective is set to not move:%d,%d.", POUnitName(unit).c_str(), r.x, r.y);
        out = r;
        return Role::Done;
    }
    if (IsOwnHexOf(unit, r)) r = FindRailRepairObjective(10);
    if (OnMap(r) && !IsOwnHexOf(unit, r) && CheckObjectivePath(r)) {
        POUnitLog("      PO unit %s railroad repair objective is set to:%d,%d.", POUnitName(unit).c_str(), r.x, r.y);
        out = r;
        return Role::Done;
    }
    return Role::Engineer;
}

// The ford search with the near radius, then the far one when the near one gives nothing else
// than where the unit stands.
POHex FordFor(uint32_t unit, int mode, bool allowMajor) {
    POHex f = SeekFord(mode, allowMajor, 2);
    if (!OnMap(f) || IsOwnHexOf(unit, f)) f = SeekFord(mode, allowMajor, 10);
    return f;
}

// Writes out only on success, so after a refusal the caller still holds its earlier objective and
// can try another search.
bool AcceptFord(uint32_t unit, POHex f, POHex& out) {
    if (!OnMap(f) || IsOwnHexOf(unit, f) || !CheckObjectivePath(f)) return false;
    out = f;
    return true;
}

// Mode 1 is tried before mode 0, each with the near and then the far radius, so up to four
// searches are made. Unlike rail repair, a failure here sends the unit on as an ordinary one.
Role FerryEngineerStep(uint32_t unit, POHex& out) {
    if (AcceptFord(unit, FordFor(unit, 1, true), out)) {
        POUnitLog("     PO unit %s bridging engineer primary objective is set to:%d,%d.", POUnitName(unit).c_str(), out.x, out.y);
        return Role::Done;
    }
    if (AcceptFord(unit, FordFor(unit, 0, true), out)) {
        POUnitLog("     PO unit %s bridging engineer secondary objective is set to:%d,%d.", POUnitName(unit).c_str(), out.x,
                  out.y);
        return Role::Done;
    }
    return Role::Ordinary;
}

// Rail repair and bridging engineers (and, forward, other engineers).
Role RoleSteps(uint32_t unit, bool forward, POHex& out) {
    if (UnitType(unit) == TypeRailroadRepair) return RailRepairStep(unit, out);
    if (UnitType(unit) == TypeFerryEngineer) return FerryEngineerStep(unit, out);
    // Other engineers look for fords only when going forward; under consolidation and expansion
    // they count as ordinary units.
    if (forward && IsEngineerUnit(unit)) {
        if (AcceptFord(unit, FordFor(unit, 0, false), out)) {
            POUnitLog("     PO unit %s engineer objective is set to:%d,%d.", POUnitName(unit).c_str(), out.x, out.y);
            return Role::Done;
        }
        return Role::Engineer;
    }
    return Role::Ordinary;
}

// Sends a part of a divided unit to where it can recombine. The path is tested only on request:
// consolidation asks for it, the forward choice does not. On failure out is left as it was.
bool SubUnitStep(uint32_t unit, bool check, POHex& out) {
    const HexCoord h = FindRecombineHex();
    POHex target{h.x, h.y, 0};
    if (!IsHexOnMap(target.x, target.y)) return false;
    if (check && !CheckObjectivePath(target)) return false;
    POUnitLog("     PO unit %s integration objective is set to:%d,%d.", POUnitName(unit).c_str(), target.x, target.y);
    out = target;
    return true;
}

// Step 6: intermediate objectives along the track toward the base objective.
POHex DefaultPath(uint32_t unit, int32_t mode, const ObjectiveTrack* track, int from, const POHex& base) {
    POUnitLog("     PO unit %s searches for default path.", POUnitName(unit).c_str());
    const UnitRecord& u = UnitTable[unit];
    const bool support = mode == 20 || mode == 21 || mode == 22;
    const int32_t unitToBase = HexDistanceWithEndCosts(u.X, u.Y, base.x, base.y);
    for (int pass = 0; pass < 2 && track; ++pass) {
        // The second pass accepts routes that need an assault, so mode 15 and the support modes do
        // without it.
        if (pass == 1 && (mode == 15 || support)) break;
        // Walks back from the most advanced point, so the first usable one is also the farthest
        // along. A from of -1 skips the loop and leaves base as the answer.
        for (int i = std::min(from, 38); i >= 0; --i) {
            const ObjectivePoint& p = track->points[i];
            // Only points nearer to the base than the unit are of use: for a unit 10 away, a point
            // at 12 is passed over and one at 6 is tried.
            if (!IsHexOnMap(p.x, p.y) || HexDistanceWithEndCosts(p.x, p.y, base.x, base.y) >= unitToBase) continue;
            if (support && pass == 0) RoutePurpose = 3;
            FindUnitRoute(unit, u.X, u.Y, p.x, p.y, pass == 0 ? 1 : 0);
            // Reset right after the search, so that the support setting does not carry over into
            // later route searches.
            RoutePurpose = 0;
            // The number of the route to follow: support modes prefer their own and fall back to
            // 1, while the assault pass accepts only 2. -1 means the first step is barred on all
            // those tried.
            int walk = -1;
            if (pass == 1) {
                if (CanTakeFirstRouteStep(2)) walk = 2;
            } else if (mode == 20 && CanTakeFirstRouteStep(5)) {
                walk = 5;
            } else if ((mode == 21 || mode == 22) && CanTakeFirstRouteStep(3)) {
                walk = 3;
            } else if (CanTakeFirstRouteStep(1)) {
                walk = 1;
            }
            if (walk < 0) continue;
            const POHex end = RouteReachPoint(walk);
            if (pass == 0)
                POUnitLog("      PO unit %s intermediate free objective is set to:%d,%d.", POUnitName(unit).c_str(), end.x, end.y);
            else
                POUnitLog("      PO unit %s intermediate assault objective is set to:%d,%d.", POUnitName(unit).c_str(), end.x,
                          end.y);
            return end;
        }
    }
    return base;
}

}  // namespace

// Runs through rail transport, recombining and role steps, any of which may settle the objective.
// Otherwise it takes a base point from the track and lets the role's mode turn it into a reachable
// objective, with DefaultPath for the cases that fail.
POHex SetUnitObjectives(int32_t mode) {
    const uint32_t unit = CurrentUnit;
    if (!IsOnMapWithEquipment(unit)) return {};
    POHex out = UnitHexOf(unit);
    if (UnitTable[unit].STATUS == StatusEmbarkedRail) {
        const POHex rail = TrackObjectiveWithPathCheck(2);
        if (OnMap(rail)) return rail;
        if (CanUnitDisembark(unit)) RefreshUnitOnMap(unit, true);
        // Read again, because leaving the train may have changed the unit's hex.
        out = UnitHexOf(unit);
    }
    bool roles = true;
    if (IsSubUnit(unit) && UnitType(unit) != TypeSpecialForces) {
        if (POIntelligenceLevel() == 2 && SubUnitStep(unit, false, out)) return out;
        // Parts of divided units skip the role steps and keep the posture's own mode.
        roles = false;
    }
    int32_t roleMode = mode;
    if (roles) {
        const Role role = RoleSteps(unit, true, out);
        if (role == Role::Done) return out;
        if (role == Role::Engineer) {
            // Mode 21 is the engineers' way forward, used when no rail or ford work was found.
            roleMode = 21;
        } else {
            const FormationRecord* f = Formation(CurrentForceIndex(), SelectedFormation);
            if (f && f->orders == OrdersIndependent && IsAirfieldGuard()) return UnitHexOf(unit);
            if (f && f->orders == OrdersIndependent && IsNavalUnit(unit)) return NavalSupportObjective();
            if (UnitType(unit) == TypeSpecialForces && !IsDefensiveUnitType(unit))
                roleMode = 16;
            else if (IsDefensiveUnitType(unit))
                roleMode = IsNonAssaultUnit(unit) ? 20 : 22;
        }
    }
    const uint32_t formation = FollowedFormation();
    const int force = CurrentForceIndex();
    const ObjectiveTrack* track = POTrack(formation);
    const UnitRecord& u = UnitTable[unit];
    POHex base = UnitHexOf(unit);
    // 39 means that no open point is left; the track's last point on the map then becomes the
    // base.
    const int open = FirstOpenObjective(formation);
    int from = open;
    if (track && open < 39) {
        const ObjectivePoint& p = track->points[open];
        base = {p.x, p.y, p.value};
    } else if (track) {
        const int n = LastObjectivePoint(force, formation);
        from = n;
        if (n < 39) {
            const ObjectivePoint& t = track->points[n];
            base = {t.x, t.y, t.value};
            const int32_t unitToT = HexDistanceWithEndCosts(u.X, u.Y, t.x, t.y);
            // Goes from the start of the track and returns the first point that is nearer to the
            // last one than the unit is and that a route can serve.
            for (int i = 0; i < n; ++i) {
                const ObjectivePoint& p = track->points[i];
                if (!IsHexOnMap(p.x, p.y) || HexDistanceWithEndCosts(p.x, p.y, t.x, t.y) >= unitToT) continue;
                POHex candidate{p.x, p.y, p.value};
                if (!AdjustObjectiveToRoute(candidate, 5)) continue;
                POUnitLog("     PO unit %s intermediate direct objective (from %d,%d to %d,%d) is set to:%d,%d.",
                          POUnitName(unit).c_str(), u.X, u.Y, t.x, t.y, candidate.x, candidate.y);
                return candidate;
            }
        }
    }
    // No usable point on the track: -1 keeps DefaultPath from trying any.
    if (from >= 39) from = -1;
    POHex obj = base;
    bool needDefault = false;
    // Only armour or cavalry class units with the lunge flag keep mode 16. Others push forward as
    // 14, including special forces that were given 16 above.
    if (roleMode == 16 && !(IsArmorCavalryClassUnit(unit) && (u.CHARACTERISTICS & CharLunges))) roleMode = 14;
    switch (roleMode) {
        case 20:
        case 22: {
            const char* kind = roleMode == 20 ? "support" : "combat support";
            if (!AdjustObjectiveToRoute(obj, 5)) {
                needDefault = true;
                break;
            }
            POUnitLog("      PO unit %s %s forward objective is set to:%d,%d.", POUnitName(unit).c_str(), kind, obj.x, obj.y);
            if (POIntelligenceLevel() == 2) {
                const POHex before = obj;
                // Logged only when the spot really changed; a success that returns the same hex is
                // not news.
                if (DeployAgainstConcentration(obj) && !(obj.x == before.x && obj.y == before.y))
                    POUnitLog("      PO unit %s new %s forward objective is set to:%d,%d.", POUnitName(unit).c_str(), kind, obj.x,
                              obj.y);
            }
            break;
        }
        case 21:
            if (CheckObjectivePath(obj))
                POUnitLog("     PO unit %s engineer forward objective is set to:%d,%d.", POUnitName(unit).c_str(), obj.x, obj.y);
            else
                needDefault = true;
            break;
        case 16: {
            if (POIntelligenceLevel() >= 1 && UnitType(unit) == TypeSpecialForces && u.PARENT != unit) {
                // Shifts the goal by up to one hex each way so that the parts spread out: rolls of
                // 0, 1 and 2 give 1, 0 and -1. A shift to an unplayable hex is dropped.
                const int32_t dx = 1 - RandomInRange(0, 2);
                const int32_t dy = 1 - RandomInRange(0, 2);
                if (IsHexPlayable(obj.x + dx, obj.y + dy)) {
                    obj.x += dx;
                    obj.y += dy;
                }
            }
            if (!AdjustObjectiveToEnemyContact(obj)) {
                needDefault = true;
                break;
            }
            if (AssaultMovePath(obj)) {
                // Takes the hex to attack from the route just found, so it must follow
                // AssaultMovePath directly.
                TakeRouteAttackHex();
                POUnitLog("      PO unit %s lunge forward assault objective is set to:%d,%d/%d,%d.", POUnitName(unit).c_str(),
                          obj.x, obj.y, POChosenHex.x, POChosenHex.y);
            } else {
                POUnitLog("     PO unit %s lunge forward objective is set to:%d,%d,%d,%d.", POUnitName(unit).c_str(), obj.x,
                          obj.y, POChosenHex.x, POChosenHex.y);
            }
            break;
        }
        // Mode 15 heads for the base point as it stands, with no path test and no default path.
        case 15:
            break;
        default:  // 14 and any other posture
            POUnitLog("      Seek PO unit %s push forward objective near:%d,%d.", POUnitName(unit).c_str(), obj.x, obj.y);
            if (AssaultMovePath(obj)) {
                TakeRouteAttackHex();
                POUnitLog("      PO unit %s push forward objective is set to:%d,%d.", POUnitName(unit).c_str(), obj.x, obj.y);
            } else {
                // Goes back to the base, so that a failed path search leaves no altered goal
                // behind.
                obj = base;
                needDefault = true;
            }
            break;
    }
    if (needDefault) obj = DefaultPath(unit, roleMode, track, from, base);
    if (ExperimentalAssaultsApply() && obj.x != base.x && obj.y != base.y) SupportForwardObjective(obj, obj.x, obj.y);
    return obj;
}

// Chooses between going back to the formation's centre, falling back toward the rear and taking a
// reserve position. What decides is whether the flank is secure, how far off the unit is, and the
// mode.
POHex ChooseConsolidationObjective(int32_t mode) {
    const uint32_t unit = CurrentUnit;
    POLog("PO unit %s seeks consolidation objective.", POUnitName(unit).c_str());
    if (!IsOnMapWithEquipment(unit)) return {};
    const uint32_t formation = FollowedFormation();
    POHex centre = FormationCentre(formation);
    // A supported formation with no unit on the map has no centre: use the unit's own.
    if (centre.value == 0) centre = FormationCentre(SelectedFormation);
    // A centre value of 0 marks "no centre". The followed formation is asked first, then the
    // selected one, and the unit's own hex comes last.
    if (centre.value == 0) centre = UnitHexOf(unit);
    POHex rear = DefensivePositionForFormation(formation, 2);
    if (!OnMap(rear)) rear = centre;
    const int32_t radius = SecurityRadius(formation);
    POLog("PO unit %s rear area location:%d,%d.", POUnitName(unit).c_str(), rear.x, rear.y);
    POHex out = UnitHexOf(unit);
    if (POLocalPosture != 17 && POIntelligenceLevel() == 2 && IsSubUnit(unit) && UnitType(unit) != TypeSpecialForces &&
        SubUnitStep(unit, true, out))
        return out;
    if (RoleSteps(unit, false, out) == Role::Done) return out;
    const UnitRecord& u = UnitTable[unit];
    // Stays when the rear area is secure, else looks for a fallback position near it. It runs only
    // in the branches that need it.
    const auto retreat = [&]() {
        if (FlankSecure(1, rear.x, rear.y, rear.x, rear.y, 1)) return UnitHexOf(unit);
        return LocalRetreatPosition(rear.x, rear.y, rear.value, 1);
    };
    const bool far = HexDistance(u.X, u.Y, centre.x, centre.y) > POSearchRadius;
    // Mode 18 judges security around the unit's own hex with radius 1, not around the formation's
    // centre.
    if (mode == 18) {
        out = FlankSecure(1, u.X, u.Y, rear.x, rear.y, 1) ? UnitHexOf(unit)
                                                          : LocalRetreatPosition(rear.x, rear.y, rear.value, 1);
        POLog("PO unit %s consolidate/local security objective is set to:%d,%d.", POUnitName(unit).c_str(), out.x, out.y);
    } else if (FlankSecure(1, centre.x, centre.y, rear.x, rear.y, radius)) {
        if (far) {
            // The path check works on a copy, so centre itself keeps its value.
            POHex c = centre;
            out = CheckObjectivePath(c) ? c : UnitHexOf(unit);
        } else if (mode == 12) {
            out = retreat();
        } else {
            out = ReserveReactionLocation(centre.x, centre.y, centre.value, rear.x, rear.y, rear.value, false);
        }
        POLog("PO unit %s consolidate/secure rear area objective is set to:%d,%d.", POUnitName(unit).c_str(), out.x, out.y);
    } else {
        // With an insecure flank a unit far off does not go to the centre as it would above; it
        // takes a reserve position. Only a nearby unit in mode 12 that is not a third unit falls
        // back.
        if (far || IsThirdUnit() || mode != 12)
            out = ReserveReactionLocation(centre.x, centre.y, centre.value, rear.x, rear.y, rear.value, false);
        else
            out = retreat();
        POLog("PO unit %s consolidate/insecure rear area objective is set to:%d,%d.", POUnitName(unit).c_str(), out.x, out.y);
    }
    return out;
}

// Units gather at the formation's centre unless it holds a track point on the map; in that case
// they take reserve positions between the centre and the point before the held one.
POHex ChooseExpansionObjective() {
    const uint32_t unit = CurrentUnit;
    if (!IsOnMapWithEquipment(unit)) return {};
    POHex out = UnitHexOf(unit);
    if (RoleSteps(unit, false, out) == Role::Done) return out;
    const POHex centre = POFormationCentre;
    out = centre;
    const int k = LastOwnObjective(SelectedFormation);
    const ObjectiveTrack* track = POTrack(SelectedFormation);
    if (track && k < 39 && IsTrackPointOnMap(SelectedFormation, k)) {
        POHex from = centre;
        // The first track point has none before it, so with k at 0 the centre serves for both
        // ends.
        if (k > 0) from = {track->points[k - 1].x, track->points[k - 1].y, track->points[k - 1].value};
        out = ReserveReactionLocation(centre.x, centre.y, centre.value, from.x, from.y, from.value, true);
    }
    return out;
}
