// Pulling a unit's objective back to where its route actually ends.
#include "opponent/TrackObjectives.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/UnitRoutes.h"
#include "opponent/OpponentQueries.h"
#include "state/Formations.h"
#include "state/Deployment.h"
#include "state/FogOfWar.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/HexQueries.h"
#include "state/MapGrid.h"
#include "state/ObjectiveTracks.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

// The purpose word holds for one request; 0 goes back even when the caller returns early.
class PurposeScope {
public:
    explicit PurposeScope(int32_t purpose) { RoutePurpose = purpose; }
    ~PurposeScope() { RoutePurpose = 0; }
    PurposeScope(const PurposeScope&) = delete;
    PurposeScope& operator=(const PurposeScope&) = delete;
};

bool RequestRoute(const POHex& hex, uint8_t flag) {
    const UnitRecord& u = UnitTable[CurrentUnit];
    return FindUnitRoute(CurrentUnit, u.X, u.Y, hex.x, hex.y, flag);
}

bool Same(const POHex& a, const POHex& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

bool AdjustObjectiveToRoute(POHex& hex, int mode) {
    if (CurrentUnit >= NoUnit) return false;
    {
        PurposeScope purpose(mode);
        RequestRoute(hex, 1);
    }
    const POHex end = RouteReachPoint(mode);
    if (Same(end, hex)) return true;
    if (!CanTakeFirstRouteStep(mode)) return false;
    hex.x = end.x;
    hex.y = end.y;
    return true;
}

bool CheckObjectivePath(POHex& hex) {
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit) return false;
    if (!IsNavalUnit(unit) && IsNonAssaultUnit(unit) && AdjustObjectiveToRoute(hex, 5)) return true;
    {
        PurposeScope purpose(3);
        RequestRoute(hex, 1);
    }
    {
        PurposeScope purpose(4);
        const POHex end = RouteReachPoint(3);
        if (Same(end, hex)) return true;
    }
    if (!CanUnitReachHex(unit, hex.x, hex.y, 1)) {
        const POHex end = RouteReachPoint(0);
        if (Same(end, hex)) return true;
        if (!CanTakeFirstRouteStep(0)) return false;
        hex.x = end.x;
        hex.y = end.y;
    }
    return true;
}

bool AdjustObjectiveToEnemyContact(POHex& hex) {
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit) return false;
    if (CanUnitReachHex(unit, hex.x, hex.y, 1)) return true;
    return PullObjectiveToEnemyContact(hex);
}

bool PullObjectiveToEnemyContact(POHex& hex) {
    if (CurrentUnit >= NoUnit) return false;
    POHex end = RouteReachPoint(2);
    if (Same(end, hex)) return true;
    if (!CanTakeFirstRouteStep(2)) {
        RequestRoute(hex, 0);
        if (!CanTakeFirstRouteStep(2)) return false;
        end = RouteReachPoint(2);
    }
    hex.x = end.x;
    hex.y = end.y;
    return true;
}

namespace {

// A unit record put aside for a trial and written back unchanged, whatever the trial did.
class UnitTrial {
public:
    explicit UnitTrial(uint32_t unit) : unit_(unit), saved_(UnitTable[unit]) {}
    ~UnitTrial() { UnitTable[unit_] = saved_; }
    UnitTrial(const UnitTrial&) = delete;
    UnitTrial& operator=(const UnitTrial&) = delete;
    void Set(uint32_t status, int32_t left, int32_t full) {
        UnitTable[unit_].STATUS = status;
        UnitTable[unit_].MovementLeft = left;
        UnitTable[unit_].MovementFull = full;
    }

private:
    uint32_t unit_;
    UnitRecord saved_;
};

bool OnMap(const ObjectivePoint& p) { return IsHexOnMap(p.x, p.y); }

bool IsAirfieldInPlay(int32_t x, int32_t y) { return IsHexPlayable(x, y) && (Hex(x, y).HexFlags & HexAirfield); }

// The point of a fully held track worth landing on: the last own point when the next one does
// not lie closer ahead, it is at least 6 hexes away, reachable and an airfield.
POHex HeldTrackLanding(uint32_t unit, uint32_t formation, const ObjectiveTrack* track) {
    const int k = LastOwnObjective(formation);
    if (k >= 38) return {};
    const UnitRecord& u = UnitTable[unit];
    const ObjectivePoint& c = track->points[k];
    const ObjectivePoint& next = track->points[k + 1];
    if (!OnMap(c)) return {};
    const int32_t toCandidate = HexDistance(u.X, u.Y, c.x, c.y);
    if (IsLandHex(next.x, next.y) && HexDistance(u.X, u.Y, next.x, next.y) <= toCandidate) return {};
    if (toCandidate < 6) return {};
    if (!CanUnitReachHex(unit, c.x, c.y, 1) || !IsAirfieldInPlay(c.x, c.y)) return {};
    return {c.x, c.y, 0};
}

// Step 3 of both landing searches: off the map becomes the unit's hex, a reachable hex the end of
// the route there.
POHex SettleLanding(uint32_t unit, POHex result) {
    const UnitRecord& u = UnitTable[unit];
    if (!IsHexOnMap(result.x, result.y)) return {u.X, u.Y, 0};
    if (CanUnitReachHex(unit, result.x, result.y, 1)) {
        const POHex end = RouteReachPoint(0);
        result.x = end.x;
        result.y = end.y;
    }
    return result;
}

int32_t TerrainPenalty(int32_t x, int32_t y) {
    if (IsDenseForestHex(x, y)) return 2;
    if (IsDenseUrbanHex(x, y) || (IsHexPlayable(x, y) && Hex(x, y).TerrainLayers[LayerDenseUrbanRuin]) || IsMarshHex(x, y) || IsDunesHex(x, y) ||
        IsBadlandsHex(x, y))
        return 2;
    if (IsMountainHex(x, y) || IsBocageHex(x, y)) return 2;
    if (IsUrbanHex(x, y)) return 1;
    return 0;
}

// The square of radius r around (x, y) held to the map, hexes at distance exactly r in column
// then row order.
template <class Visit>
void ForRing(int32_t x, int32_t y, int32_t r, Visit visit) {
    const int32_t x0 = std::max(x - r, 0), x1 = std::min(x + r, MapMaxX);
    const int32_t y0 = std::max(y - r, 0), y1 = std::min(y + r, MapMaxY);
    for (int32_t cx = x0; cx <= x1; ++cx)
        for (int32_t cy = y0; cy <= y1; ++cy)
            if (HexDistance(x, y, cx, cy) == r) visit(cx, cy);
}

}  // namespace

POHex TrackObjectiveWithPathCheck(int mode) {
    const uint32_t unit = CurrentUnit;
    if (POIntelligenceLevel() < 1 || RailDamageChance[POEnemyForce()] >= 5) return {};
    if (!IsOnMapWithEquipment(unit)) return {};
    const int force = CurrentForceIndex();
    const uint32_t formation = SelectedFormation;
    const ObjectiveTrack* track = POTrack(formation);
    int i = LastSecureTrackPoint();
    const int last = LastObjectivePoint(force, formation);
    // Point 39 is "none", for the secure point and the last point alike.
    if (!track || i >= 39 || last >= 39) return {};
    const ObjectivePoint& pl = track->points[last];
    const int32_t allowance = UnitTable[unit].MovementFull;
    int32_t far = 1, near = 1;
    if (mode == 0) {
        far = allowance;
        near = allowance / 2;
    } else if (mode == 1) {
        far = near = allowance;
    }
    UnitTrial trial(unit);
    if (mode == 0 || mode == 1) trial.Set(StatusEmbarkedRail, 255, 255);
    const UnitRecord& u = UnitTable[unit];
    for (; i >= 0; --i) {
        const ObjectivePoint& p = track->points[i];
        if (i < last) {
            const ObjectivePoint& next = track->points[i + 1];
            if (HexDistance(u.X, u.Y, next.x, next.y) <= HexDistance(p.x, p.y, next.x, next.y)) continue;
            if (HexDistance(u.X, u.Y, pl.x, pl.y) <= HexDistance(p.x, p.y, pl.x, pl.y)) continue;
        }
        if (!OnMap(p)) return {};
        if (HexDistance(u.X, u.Y, p.x, p.y) <= far) continue;
        POHex candidate{p.x, p.y, p.value};
        if (!AdjustObjectiveToRoute(candidate, 5)) continue;
        if (HexDistance(u.X, u.Y, candidate.x, candidate.y) < near) continue;
        if (!IsTrackPointSecure(i)) continue;
        return candidate;
    }
    return {};
}

namespace {

// The winner of a landing search: the highest score; an equal score takes over on a die of 50 or
// less (no die before the first winner or for a lower score).
struct LandingBest {
    POHex hex{NoHex, NoHex, 0};
    bool found = false;

    bool Beats(int32_t score) const {
        if (!found || score > hex.value) return true;
        return score == hex.value && RandomInRange(1, 100) <= 50;
    }
    void Take(int32_t x, int32_t y, int32_t score) {
        hex = {x, y, score};
        found = true;
    }
    POHex Result() const { return found ? hex : POHex{}; }
};

// The frame of both landing searches, for the unit as the current one: search(target, formation,
// force) scores the rings around the formation's first open objective; with none open, a held
// point worth landing on stands in. Either result is settled the same way.
template <class Search>
POHex LandingObjective(uint32_t unit, Search search) {
    if (!IsOnMapWithEquipment(unit)) return {};
    CurrentUnitScope scope(unit);
    const uint32_t formation = SelectedFormation;
    const ObjectiveTrack* track = POTrack(formation);
    if (!track) return {};
    const int f = FirstOpenObjective(formation);
    const int force = CurrentForceIndex();
    if (f >= 39) return SettleLanding(unit, HeldTrackLanding(unit, formation, track));
    return SettleLanding(unit, search(track->points[f], formation, force));
}

}  // namespace

POHex AirLandingObjective(uint32_t unit) {
    return LandingObjective(unit, [unit](const ObjectivePoint& target, uint32_t formation, int force) {
        const int32_t radius = std::max(SecurityRadius(formation), 3);
        const bool defensive = IsDefensiveUnitType(unit);
        LandingBest best;
        for (int32_t r = 0; r <= radius; ++r) {
            ForRing(target.x, target.y, r, [&](int32_t x, int32_t y) {
                if (!IsHexPlayable(x, y) || IsWaterHex(x, y) || !CanUnitReachHex(unit, x, y, 1)) return;
                int32_t score = radius - r + 20;
                const bool unseen = AppMode == ModeGame && !IsHexVisibleToSide(x, y, force);
                if (unseen) {
                    score -= 10;
                } else if (HexOccupant(x, y) != NoUnit) {
                    if (HexOwner(x, y) != force)
                        score -= 15;
                    else if (defensive)
                        score += FormationOfUnit(HexOccupant(x, y)) == formation ? 5 : 1;
                    else
                        score -= 2;
                }
                score -= TerrainPenalty(x, y);
                if (best.Beats(score)) best.Take(x, y, score);
            });
        }
        return best.Result();
    });
}

POHex AirmobileObjective(uint32_t unit) {
    return LandingObjective(unit, [unit](const ObjectivePoint& target, uint32_t formation, int force) {
        const int32_t radius = std::clamp(POSearchRadius, 0, MapGridSize);
        const bool defensive = IsDefensiveUnitType(unit);
        const bool headquarters = IsHeadquarters(unit);
        const int32_t allowance = UnitMovementAllowance(unit, 1);
        LandingBest best;
        for (int32_t r = 0; r <= radius; ++r) {
            const int32_t base = radius + 5 - r;
            ForRing(target.x, target.y, r, [&](int32_t x, int32_t y) {
                if (!CanUnitReachHex(unit, x, y, 1)) return;
                const bool own = HexOwner(x, y) == force;
                if (headquarters && !own) return;
                int32_t score = base + 15;
                if (AppMode == ModeGame && !IsHexVisibleToSide(x, y, force))
                    score = base + 5;
                else if (HexOccupant(x, y) != NoUnit && !own)
                    score = base;
                else if (HexOccupant(x, y) != NoUnit && !defensive)
                    score = base + 13;
                else if (HexOccupant(x, y) != NoUnit)
                    score = base + (FormationOfUnit(HexOccupant(x, y)) == formation ? 20 : 16);
                if (!best.Beats(score)) return;
                // Only a hex the unit could not walk to is worth a lift.
                bool walkable;
                {
                    UnitTrial trial(unit);
                    trial.Set(StatusMobile, allowance, allowance);
                    walkable = CanUnitReachHex(unit, x, y, 1);
                }
                if (!walkable) best.Take(x, y, score);
            });
        }
        return best.Result();
    });
}

namespace {

// Whether the unit, tried in the given status with a full move, would get an objective off its
// own hex; the unit is put back as it was after.
bool WouldMoveInStatus(uint32_t unit, uint32_t status, POHex (*objective)(uint32_t)) {
    if (!IsOnMapWithEquipment(unit)) return false;
    const int32_t x = UnitTable[unit].X, y = UnitTable[unit].Y;
    POHex result;
    {
        UnitTrial trial(unit);
        const int32_t allowance = UnitMovementAllowance(unit, 1);
        trial.Set(status, allowance, allowance);
        result = objective(unit);
    }
    return IsHexOnMap(result.x, result.y) && !(result.x == x && result.y == y);
}

}  // namespace

bool WouldAirLandingMove(uint32_t unit) { return WouldMoveInStatus(unit, StatusEmbarkedAir, AirLandingObjective); }

bool WouldAirmobileMove(uint32_t unit) { return WouldMoveInStatus(unit, StatusEmbarkedAirmobile, AirmobileObjective); }

namespace {

// The square of radius POSearchRadius around (x, y): enemy-owned land hexes in play passing the
// test, nearest first; an equal distance is skipped when skipTie says so.
template <class Test, class SkipTie>
POHex NearestEnemyHex(int32_t x, int32_t y, Test test, SkipTie skipTie) {
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit || !IsHexOnMap(x, y)) return {};
    const UnitRecord& u = UnitTable[unit];
    const int enemy = POEnemyForce();
    const int32_t p = std::clamp(POSearchRadius, 0, MapGridSize);
    POHex best{NoHex, NoHex, p};
    for (int32_t cx = std::max(x - p, 0); cx <= std::min(x + p, MapMaxX); ++cx) {
        for (int32_t cy = std::max(y - p, 0); cy <= std::min(y + p, MapMaxY); ++cy) {
            if (!IsHexPlayable(cx, cy) || IsWaterHex(cx, cy) || HexOwner(cx, cy) != enemy || !test(cx, cy)) continue;
            const int32_t d = HexDistance(x, y, cx, cy);
            if (d > best.value) continue;
            if (d == best.value && skipTie()) continue;
            {
                PurposeScope purpose(1);
                FindUnitRoute(unit, u.X, u.Y, cx, cy, 1);
            }
            if (!RouteReachEndsAt(1, cx, cy)) continue;
            best = {cx, cy, d};
        }
    }
    return best.x == NoHex ? POHex{} : best;
}

}  // namespace

POHex NearestUndefendedEnemyHex(int32_t x, int32_t y) {
    const int enemy = POEnemyForce();
    return NearestEnemyHex(
        x, y, [enemy](int32_t cx, int32_t cy) { return !IsSideUnitAdjacent(cx, cy, enemy); },
        [] { return RandomInRange(1, 100) > 50; });
}

// An enemy hex the computer opponent would not give up (victory points, supply, airfield, port):
// the nearest whose route reaches it; an equal distance is passed over on a die of 50 or more.
POHex NearestBlockedEnemyHex(int32_t x, int32_t y) {
    return NearestEnemyHex(
        x, y, [](int32_t cx, int32_t cy) { return IsHexBlocked(cx, cy); },
        [] { return RandomInRange(1, 100) >= 50; });
}

POHex HelicopterObjective() {
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit) return {};
    const UnitRecord& u = UnitTable[unit];
    const POHex here{u.X, u.Y, 0};
    if (POIntelligenceLevel() < 1) return here;
    if (IsHexOnMap(u.X, u.Y) && CountEnemyInReach(unit, u.X, u.Y) != 0) {
        // The flank is judged toward the formation's open objective (the hex itself when none).
        POHex toward = here;
        const int f = FirstOpenObjective(SelectedFormation);
        const ObjectiveTrack* track = POTrack(SelectedFormation);
        if (track && f < 39) toward = {track->points[f].x, track->points[f].y, 0};
        if (Hex(u.X, u.Y).ExtraDistance != 0 || FlankSecure(1, u.X, u.Y, toward.x, toward.y, POSearchRadius))
            return here;
    }
    return FindHelicopterBase();
}

POHex FindHelicopterBase() {
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit) return {};
    const int type = UnitType(unit);
    if ((type != TypeAttackHelicopter && type != TypeTransportHelicopter && !IsReconHelicopter(unit)) ||
        !IsOnMapWithEquipment(unit))
        return {};
    const UnitRecord& u = UnitTable[unit];
    // The rings stop at the map's extent, however much movement is left.
    const int32_t rings = std::min(UnitMovementAllowance(unit, 2), std::max(MapMaxX, MapMaxY) + 1);
    const int32_t standard = StandardMoveInHexes(true);
    POHex best{NoHex, NoHex, 0};
    for (int32_t r = 1; r <= rings; ++r) {
        ForRing(u.X, u.Y, r, [&](int32_t x, int32_t y) {
            if (!IsHexLandPassable(x, y)) return;
            const int32_t score = CountEnemyInReach(unit, x, y);
            if (score <= best.value) return;
            FindUnitRoute(unit, u.X, u.Y, x, y, 1);
            if (!CanTakeFirstRouteStep(0)) return;
            best = {x, y, score};
        });
        if (best.value > 0 && r >= standard) break;
    }
    return best;
}
